/*
 * Moves the vehicle by at most the remaining distance each frame, so it can't overshoot its
 * target, and sets arrived_ before LevelCompleted so arrival is reported once.
 */
#include "app/ScriptedDriver.h"

#include <algorithm>

#include "level/GameController.h"
#include "platform/core/Time.h"

void ScriptedDriver::update() {
  if (arrived_ || !target) return;
  engine::Vector3 to = target->transform().position() - transform().position();
  float distance = to.magnitude();
  float step = std::min(distance, speed * engine::Time::deltaTime());
  transform().translate(to.normalized() * step);
  if (distance - step > arriveDistance) return;
  arrived_ = true;
  if (auto controller = GameController::Instance()) controller->LevelCompleted();
}
