#pragma once

#include <optional>
#include <vector>

#include "platform/core/Vector3.h"
#include "scenes/ShownObjective.h"

/// What a driver sees at one moment: its car on the ground, the speedometer, what the HUD's
/// guidance arrow points at and how full the bay's indicator is.
struct DriveObservation {
  double time = 0.0;          // scaled game seconds
  engine::Vector3 position;   // the car's origin, world metres (height is ignored)
  engine::Vector3 forward{0.0f, 0.0f, 1.0f};  // the car's nose, world
  float forwardSpeed = 0.0f;  // m/s along `forward`; negative when rolling backwards
  std::optional<ShownObjective::Target> objective;  // nothing shows: the level is over or free
  std::optional<float> bayFill;  // 0 … 1 while the bay's indicator shows; see LevelReadings
  std::vector<engine::Vector3> closedBarriers;  // world centres of the timed barriers not yet open
};
