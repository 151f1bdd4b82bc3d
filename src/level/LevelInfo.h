#pragma once

#include <vector>

#include "level/Environment_Type.h"
#include "level/ObjectiveInfo.h"
#include "level/StarTimes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// One level of the gameplay scene; its index in GameController::levelInfo is its level number.
struct LevelInfo {
  engine::Ref<engine::GameObject> vehiclePosition;    // marker: start position and orientation
  float levelTime = 0.0f;                             // seconds on the countdown
  StarTimes stars;                                    // what two and three stars ask
  engine::Ref<engine::GameObject> parentLevelObject;  // root of this level's own objects
  Environment_Type environmentType = Environment_Type::Green_Track;
  ObjectiveInfo objectiveInfo;
  std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
  std::vector<engine::Ref<engine::GameObject>> objectsToDisable;
};
