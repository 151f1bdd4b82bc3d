/*
 * Turns the motion of one grabbing pointer into the wheel's angle, which value() scales to a
 * steering share. Each update first settles which pointer has the wheel, then takes the angle from
 * a code hold, else from that pointer, else springs it back to the centre.
 */
#include "platform/vehicle/SteeringWheel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Angles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/TouchPointer.h"

namespace engine {
namespace {

// Wraps into -180 up to but not including 180, so a pointer crossing from 179 to -179 counts as a
// 2 degree step, not -358.
float wrap180(float degrees) {
  degrees = std::fmod(degrees + 180.0f, 360.0f);
  if (degrees < 0) degrees += 360.0f;
  return degrees - 180.0f;
}

}  // namespace

float SteeringWheel::value() const {
  if (!isActiveAndEnabled() || maxAngle <= 0) return 0.0f;
  return std::clamp(angle_ / maxAngle, -1.0f, 1.0f);
}

void SteeringWheel::hold(float steer) { heldByCode_ = std::clamp(steer, -1.0f, 1.0f); }

void SteeringWheel::update() {
  const std::vector<TouchPointer::Touch> touches = TouchPointer::held();
  auto grabbing = std::find_if(touches.begin(), touches.end(), [this](const TouchPointer::Touch& t) {
    // Once grabbed, only the pointer's id matters, not where it is. A new grab needs a press this
    // frame, so a finger sliding onto the wheel does not take it.
    return grabbedBy_ ? t.id == *grabbedBy_ : t.down && TouchPointer::isOver(t.target, gameObject());
  });
  if (grabbing == touches.end()) {
    grabbedBy_.reset();
  } else if (!grabbedBy_) {
    grabbedBy_ = grabbing->id;
    // Only the start angle is stored, so gripping the rim anywhere leaves the wheel where it is.
    grabAngle_ = pointerAngle(grabbing->position);
  }
  if (heldByCode_) {
    angle_ = *heldByCode_ * maxAngle;
  } else if (grabbedBy_) {
    const float now = pointerAngle(grabbing->position);
    // Counter-clockwise pointer motion turns the wheel left.
    angle_ = std::clamp(angle_ - wrap180(now - grabAngle_), -maxAngle, maxAngle);
    grabAngle_ = now;
  } else {
    const float step = returnSpeed * Time::unscaledDeltaTime();
    // The max and min stop the spring at exactly 0 instead of swinging past it.
    angle_ = angle_ > 0 ? std::max(0.0f, angle_ - step) : std::min(0.0f, angle_ + step);
  }
}

void SteeringWheel::onDisable() {
  grabbedBy_.reset();
  angle_ = 0.0f;
}

float SteeringWheel::pointerAngle(Vector2 pointer) const {
  const RectTransform* rect = gameObject().getComponent<RectTransform>();
  const Vector2 centre = rect ? rect->screenRect().center() : Vector2{};
  const Vector2 d = pointer - centre;
  return std::atan2(d.y, d.x) * kRadToDeg;
}

}  // namespace engine
