#pragma once

#include <string>

#include "platform/core/Event.h"

/// What the objective screen says for a level, and what confirming it sets off.
struct ObjectiveInfo {
  std::string objectiveText;            // empty: the screen keeps its own text
  engine::SceneEvent objectiveOkEvent;  // fired by the objective screen's OK
};
