#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// The HUD's speedometer: the driven vehicle's speed in whole km/h and a gauge ring filled up to
/// `gaugeSweep` of a turn at `topSpeed` km/h. Shows 0 without a vehicle.
class Speedometer : public engine::Component {
 public:
  engine::Ref<engine::Text> speedText;
  engine::Ref<engine::Image> gauge;
  float topSpeed = 160.0f;    // km/h at the end of the gauge
  float gaugeSweep = 0.75f;   // share of a full turn the gauge spans

  /// Reads the speed for this frame.
  void update() override;

 private:
  int shown_ = -1;
};
