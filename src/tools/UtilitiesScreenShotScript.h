#pragma once

#include "tools/ScreenShotTool.h"

namespace Ravelin::Utilities {

/// The template package's screenshot and fly-camera tool, the same as the game's
/// ::ScreenShotScript (ScreenShotTool says what it does).
class ScreenShotScript : public ::ScreenShotTool {};

}  // namespace Ravelin::Utilities
