#pragma once

#include "tools/ScreenShotTool.h"

/// The game's screenshot and fly-camera tool (ScreenShotTool says what it does).
class ScreenShotScript : public ScreenShotTool {};
