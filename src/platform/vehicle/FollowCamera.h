#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

/// The vehicle package's follow camera. Its object carries the Camera (on itself or a child) and
/// is moved every frame (late, after physics) to a point behind and above the followed vehicle,
/// looking at it. It eases towards that point, jumps there on the first frame or when the
/// vehicle was moved far (a respawn), and is kept out of the ground and from behind walls by
/// rays that ignore the vehicle layer (9) and "Ignore Raycast".
class FollowCamera : public Component {
 public:
  /// Where the camera sits: behind and above (chase), high over the vehicle looking down
  /// (top-down, for parking), or on the front bumper looking ahead (bumper).
  enum class View { Chase, TopDown, Bumper };
  /// The view; switching eases over to the new place, except to and from the bumper (cut).
  View view = View::Chase;
  /// Metres behind the vehicle, along its heading over the ground.
  float distance = 7.0f;
  /// Metres above the vehicle's origin.
  float height = 3.0f;
  /// Metres above the vehicle's origin the camera looks at.
  float lookHeight = 1.0f;
  /// How fast the camera closes in on its place, 1/s: the gap shrinks by e^(-sharpness * t).
  float sharpness = 5.0f;
  /// Metres kept between the camera and the ground or a wall.
  float clearance = 0.5f;
  /// A gap to its place beyond this many metres is jumped, not eased.
  float snapDistance = 40.0f;

  /// Returns the vehicle set to follow; null when none.
  Ref<GameObject> target() const { return target_; }
  /// Follows `target`; while it is null or inactive the first active VehicleController is followed.
  void setTarget(Ref<GameObject> target) { target_ = target; }
  /// Returns the object followed this frame; null when none.
  GameObject* followed() const;

  void lateUpdate() override;

 private:
  Vector3 placeFor(const Transform& vehicle);
  Vector3 focusFor(const Transform& vehicle) const;
  Vector3 keptClear(Vector3 place, Vector3 focus) const;

  Ref<GameObject> target_;
  Vector3 heading_ = Vector3::forward();  // last heading over the ground; kept while the vehicle points straight up or down
  bool placed_ = false;
  View placedView_ = View::Chase;  // the view the camera was placed for last frame
};

}  // namespace engine
