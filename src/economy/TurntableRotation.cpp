/*
 * Scales each turn by frame time, so 0.5 s at 12 degrees per second gives 6 degrees at any frame
 * rate.
 */
#include "economy/TurntableRotation.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void TurntableRotation::update() {
  transform().rotate({0.0f, degreesPerSecond * engine::Time::deltaTime(), 0.0f});
}
