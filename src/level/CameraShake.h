#pragma once

#include <vector>

#include "platform/core/Component.h"

/// Shakes the camera it sits on after a hard hit: a short decaying offset in the camera's own
/// plane, added to where its parent's FollowCamera puts it (the camera is that object's child, so
/// the offset is its local position). At most kReach metres, well inside the follow camera's
/// distance and clearance, so it never moves into the car or the ground. Holds still while the
/// FollowCamera is off (photo mode's fly camera).
class CameraShake : public engine::Component {
 public:
  static constexpr float kReach = 0.18f;  // metres of offset at a full-strength hit
  static constexpr float kDecay = 7.0f;   // 1/s: the offset shrinks by e^(-kDecay * t)

  /// Starts a shake of `strength` (0..1); a weaker one than the shake still running is ignored.
  void kick(float strength);
  /// Kicks every active camera shake with `strength` (0..1).
  static void kickAll(float strength);
  /// Returns the offset applied this frame, metres in the camera's parent's space.
  float offset() const { return offset_; }

  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

 private:
  float strength_ = 0.0f;
  float time_ = 0.0f;  // seconds since the shake began
  float offset_ = 0.0f;
};
