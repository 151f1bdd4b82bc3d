#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The free-roaming set-up of the gameplay scene.
struct FreeModeInfo {
  engine::Ref<engine::GameObject> vehiclePosition;    // marker: start position and orientation
  engine::Ref<engine::GameObject> parentLevelObject;  // root of the free area
  std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
  std::vector<engine::Ref<engine::GameObject>> objectsToDisable;
  std::string objectiveText;  // shown on the objective screen
};
