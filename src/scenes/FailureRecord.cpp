/*
 * Measures how far the vehicle is from its current target when the component starts, and words
 * that miss for the screen.
 */
#include "scenes/FailureRecord.h"

#include <cmath>

#include "level/GameController.h"
#include "scenes/ShownObjective.h"

engine::RunStatic<std::optional<FailureRecord::Miss>> FailureRecord::last_;

// Clears the old miss first, so an early return leaves none rather than an earlier attempt's.
void FailureRecord::start() {
  *last_ = std::nullopt;
  const engine::Ref<GameController> controller = GameController::Instance();
  const engine::GameObject* vehicle = controller ? controller->currentVehicle.get() : nullptr;
  if (!vehicle) return;
  const std::optional<ShownObjective::Target> target = ShownObjective(*controller).now();
  if (!target) return;
  const engine::Vector3 at = vehicle->transform().position();
  const float metres = engine::Vector3{target->position.x - at.x, 0.0f, target->position.z - at.z}.magnitude();
  *last_ = Miss{metres, target->parking};
}

std::string FailureRecord::line(const std::optional<Miss>& miss) {
  if (!miss) return "";
  // Rounds to whole metres: 12.5 reads 13, and 0.4 reads 0.
  const long metres = std::lround(miss->metres);
  return "You were " + std::to_string(metres) + " m from the " + (miss->parking ? "bay." : "next gate.");
}
