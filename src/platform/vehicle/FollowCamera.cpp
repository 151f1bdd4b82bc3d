/*
 * Moves the camera's object late in each frame. It picks a vehicle, works out the place behind and
 * above it, eases or jumps there, pulls the result clear of scenery and turns to face a point
 * above the vehicle. The cleared position is what the Transform keeps, so the next frame eases on
 * from it.
 */
#include "platform/vehicle/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Angles.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/VehicleController.h"

namespace engine {
namespace {

// Every layer but these two. The rays start over the vehicle itself, so its own colliders would
// otherwise be hit first.
constexpr int kSceneryMask = ~((1 << Layers::kVehicle) | (1 << Layers::kIgnoreRaycast));

// Pitch is negated because a positive one looks down: d.y = -1 gives +90 degrees. The clamp keeps
// rounding just past 1 from making asin return NaN.
Quaternion lookRotation(Vector3 direction) {
  const Vector3 d = direction.normalized();
  if (d == Vector3::zero()) return Quaternion::identity();
  const float yaw = std::atan2(d.x, d.z) * kRadToDeg;
  const float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f)) * kRadToDeg;
  return Quaternion::euler(pitch, yaw, 0.0f);
}

}  // namespace

GameObject* FollowCamera::followed() const {
  if (target_ && target_->activeInHierarchy()) return target_.get();
  VehicleController* vehicle = VehicleController::firstActive();
  return vehicle ? &vehicle->gameObject() : nullptr;
}

void FollowCamera::lateUpdate() {
  GameObject* vehicle = followed();
  if (!vehicle) return;
  const Vector3 focus = vehicle->transform().position() + Vector3::up() * lookHeight;
  const Vector3 place = placeFor(vehicle->transform());
  Vector3 position = transform().position();
  if (!placed_ || Vector3::distance(position, place) > snapDistance) {
    position = place;
    placed_ = true;
  } else {
    // The exponent makes the easing independent of frame rate: with sharpness 5, a 0.02 s frame
    // closes 1 - e^-0.1, about 9.5% of the gap.
    position = Vector3::lerp(position, place, 1.0f - std::exp(-sharpness * Time::deltaTime()));
  }
  // Clearing follows the easing, since a point on the way may lie inside scenery even when the
  // final place does not.
  position = keptClear(position, focus);
  transform().setPositionAndRotation(position, lookRotation(focus - position));
}

Vector3 FollowCamera::placeFor(const Transform& vehicle) {
  Vector3 flat = vehicle.forward();
  flat.y = 0.0f;
  // Below a flat length of 0.01 the direction is mostly noise, so the last heading stands.
  if (flat.sqrMagnitude() > 1e-4f) heading_ = flat.normalized();
  return vehicle.position() - heading_ * distance + Vector3::up() * height;
}

Vector3 FollowCamera::keptClear(Vector3 place, Vector3 focus) const {
  // A wall or slope between the vehicle and the camera pulls the camera in front of it.
  const Vector3 back = place - focus;
  const float reach = back.magnitude();
  RaycastHit hit;
  if (reach > 1e-3f && Physics::raycast(focus, back, reach + clearance, hit, kSceneryMask)) {
    // A wall nearer than the clearance gives 0, which puts the camera at the focus instead of
    // beyond it.
    place = focus + back.normalized() * std::max(0.0f, hit.distance - clearance);
  }
  // Then the ground below it, probed from above so a camera already under it is found too.
  const Vector3 probe{place.x, std::max(place.y, focus.y) + 1.0f, place.z};
  // With place.y 2, focus.y 3 and clearance 0.5, the ray starts at 4 and runs 2.5 down to 1.5,
  // just the clearance below the camera.
  if (Physics::raycast(probe, -Vector3::up(), probe.y - place.y + clearance, hit, kSceneryMask)) {
    place.y = std::max(place.y, hit.point.y + clearance);
  }
  return place;
}

}  // namespace engine
