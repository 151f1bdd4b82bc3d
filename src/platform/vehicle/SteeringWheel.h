#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

namespace engine {

/// An on-screen steering wheel. A press on its graphics grabs it; while that pointer (finger)
/// stays held, whatever other fingers do, moving it round the wheel's centre turns the wheel
/// (clockwise steers right), up to `maxAngle` each way. Let go, it springs back to the centre.
/// Code can hold it at a value instead (the automation's way in). Its ControlFace draws the turn.
class SteeringWheel : public Component {
 public:
  /// Degrees the wheel turns each way for full lock.
  float maxAngle = 135.0f;
  /// Degrees per second (real time) it springs back when released.
  float returnSpeed = 540.0f;

  /// Returns the steering the wheel gives, -1 (full left) to 1 (full right); 0 when inactive.
  float value() const;
  /// Returns the wheel's turn in degrees, clockwise positive.
  float angle() const { return angle_; }
  /// Returns whether the pointer has grabbed the wheel or code holds it.
  bool held() const { return isActiveAndEnabled() && (grabbedBy_ || heldByCode_.has_value()); }
  /// Holds the wheel at `steer` (-1 to 1, clamped) until release().
  void hold(float steer);
  /// Lets go of a hold from code; the wheel springs back.
  void release() { heldByCode_.reset(); }

  void update() override;
  void onDisable() override;

 private:
  float pointerAngle(Vector2 pointer) const;

  float angle_ = 0.0f;
  float grabAngle_ = 0.0f;  // pointer angle (counter-clockwise degrees) at the last update
  std::optional<int> grabbedBy_;  // the pointer that grabbed it, while it stays held
  std::optional<float> heldByCode_;
};

}  // namespace engine
