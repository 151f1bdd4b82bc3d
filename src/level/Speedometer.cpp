/*
 * Polls the driven vehicle on each update; the gauge follows the exact speed, while the text is
 * rewritten only when the rounded value changes.
 */
#include "level/Speedometer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/GameController.h"
#include "platform/vehicle/VehicleController.h"

void Speedometer::update() {
  const engine::Ref<GameController> controller = GameController::Instance();
  const engine::GameObject* vehicle = controller ? controller->currentVehicle.get() : nullptr;
  const auto* drive = vehicle ? vehicle->getComponent<engine::VehicleController>() : nullptr;
  const float kmh = drive ? std::abs(drive->forwardSpeed()) * 3.6f : 0.0f;
  // At 80 km/h with the defaults, 0.75 * 0.5 fills 0.375 of the ring.
  if (gauge) gauge->setFillAmount(gaugeSweep * std::clamp(kmh / topSpeed, 0.0f, 1.0f));
  const int whole = static_cast<int>(std::lround(kmh));
  // shown_ starts at -1, so the first update writes even a 0.
  if (whole == shown_) return;
  shown_ = whole;
  if (speedText) speedText->setText(std::to_string(whole));
}
