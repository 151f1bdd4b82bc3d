#include "platform/vehicle/SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Angles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/TouchPointer.h"

namespace engine {
namespace {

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
  if (!Input::getMouseButton()) {
    grabbed_ = false;
  } else if (TouchPointer::wentDownOver(gameObject())) {
    grabbed_ = true;
    grabAngle_ = pointerAngle();
  }
  if (heldByCode_) {
    angle_ = *heldByCode_ * maxAngle;
  } else if (grabbed_) {
    const float now = pointerAngle();
    // Counter-clockwise pointer motion turns the wheel left.
    angle_ = std::clamp(angle_ - wrap180(now - grabAngle_), -maxAngle, maxAngle);
    grabAngle_ = now;
  } else {
    const float step = returnSpeed * Time::unscaledDeltaTime();
    angle_ = angle_ > 0 ? std::max(0.0f, angle_ - step) : std::min(0.0f, angle_ + step);
  }
}

void SteeringWheel::onDisable() {
  grabbed_ = false;
  angle_ = 0.0f;
}

float SteeringWheel::pointerAngle() const {
  const RectTransform* rect = gameObject().getComponent<RectTransform>();
  const Vector2 centre = rect ? rect->screenRect().center() : Vector2{};
  const Vector2 d = TouchPointer::position() - centre;
  return std::atan2(d.y, d.x) * kRadToDeg;
}

}  // namespace engine
