#pragma once

#include <array>
#include <vector>

#include "economy/GarageManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

/// The garage's four stat bars (speed, acceleration, handling, braking) for the vehicle on show:
/// every frame each bar's fill is that vehicle's figure, 0 to 1.
class VehicleStatBars : public engine::Component {
 public:
  engine::Ref<GarageManager> garage;
  std::array<engine::Ref<engine::Image>, 4> bars;
  std::vector<std::array<float, 4>> figures;  // index = vehicle number

  void lateUpdate() override;
};
