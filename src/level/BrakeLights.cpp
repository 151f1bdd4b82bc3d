/*
 * Switches a tail light material between its resting and braking emission colours. start() fetches
 * the material and update() writes to it only when the braking state changes.
 */
#include "level/BrakeLights.h"

#include "platform/core/GameObject.h"
#include "platform/render/ModelInstance.h"
#include "platform/vehicle/VehicleController.h"

namespace {

constexpr float kRollingSpeed = 0.5f;  // m/s forward below which the brake pedal reverses

}  // namespace

void BrakeLights::start() {
  light_ = engine::ModelInstance::ownMaterial(gameObject(), "Tail Light");
  // Saved before update() can overwrite it, as this is the colour restored after braking.
  if (light_) resting_ = light_->colorProperty("_EmissionColor");
}

void BrakeLights::update() {
  const auto* vehicle = gameObject().getComponent<engine::VehicleController>();
  if (!light_ || !vehicle) return;
  const engine::VehicleInput& input = vehicle->input();
  // Braking at 0.4 m/s doesn't light them, since the pedal then means reverse.
  const bool pressed = (input.brake > 0 || input.handbrake > 0) && vehicle->forwardSpeed() > kRollingSpeed;
  if (pressed == lit_) return;
  lit_ = pressed;
  light_->setColorProperty("_EmissionColor", lit_ ? braking : resting_);
}
