#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"

/// Lights the tail lights of the vehicle it sits on brighter while it brakes (the brake pedal or
/// the handbrake pressed while rolling forward), as a player behind a car expects. It paints the
/// vehicle's own copy of the model's "Tail Light" material; a vehicle without one is left alone.
class BrakeLights : public engine::Component {
 public:
  engine::Color braking{1.0f, 0.32f, 0.22f, 1};  // emission while braking; the model's otherwise

  /// Takes this vehicle's copy of the tail light material.
  void start() override;
  /// Follows the vehicle's brake input.
  void update() override;

  /// Returns whether the lights show braking.
  bool lit() const { return lit_; }

 private:
  std::shared_ptr<engine::Material> light_;
  engine::Color resting_;
  bool lit_ = false;
};
