#pragma once

#include <string>
#include <vector>

#include "level/Environment_Type.h"

/// What one level of the gameplay scene is made of; the scene builder turns each into objects.
struct LevelSpec {
  float levelTime;            // seconds on the countdown
  Environment_Type environment;
  std::string objective;      // shown on the objective screen
  float trackLength;          // metres from the start marker to the finish
};

/// Returns the levels in play order; index = level number.
const std::vector<LevelSpec>& levelTable();
