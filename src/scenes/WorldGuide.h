#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "scenes/ShownObjective.h"

/// The guide in the world: glowing chevrons on the ground round the driven vehicle, in a row
/// running from it towards where the level sends the player next (the next checkpoint, then the
/// bay), so they point the way whichever way the vehicle faces, behind included (then they lie
/// between the vehicle and the camera). Ahead they start further out, past the stretch of ground
/// the vehicle's body hides from the chase camera. They creep outwards in a loop, never lie past
/// the target, and hide in free mode, without a vehicle and when nothing is left to reach.
class WorldGuide : public engine::Component {
 public:
  static constexpr int kChevrons = 3;
  static constexpr float kNear = 3.6f;     // metres from the vehicle's centre to the nearest chevron, beside or behind
  static constexpr float kAhead = 14.0f;   // and straight ahead, where the chase camera sees over the roof
  static constexpr float kSpacing = 2.0f;  // metres between two chevrons
  static constexpr float kGround = 0.03f;  // metres: the height they are painted at, over the lot's markings

  engine::Ref<engine::GameObject> chevrons;  // their root: at the vehicle, its +z along the way

  /// Creates the root "WorldGuide" with the chevrons and this component.
  static WorldGuide& create();
  /// Places and turns the chevrons for this frame, after the vehicle has moved.
  void lateUpdate() override;

  /// Returns the yaw in degrees (about up, 0 along +z, 90 along +x) that points from `from` to
  /// `target` on the ground plane.
  static float yawTowards(engine::Vector3 from, engine::Vector3 target);
  /// Returns the metres from the vehicle to the nearest chevron for a target `bearingDegrees` off
  /// the vehicle's nose: kAhead straight ahead, easing to kNear at the side and beyond.
  static float firstDistance(float bearingDegrees);

 private:
  std::optional<ShownObjective> objective_;  // made once the level has started
};
