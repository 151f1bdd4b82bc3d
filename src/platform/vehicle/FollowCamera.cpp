#include "platform/vehicle/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Angles.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/VehicleController.h"

namespace engine {
namespace {

constexpr int kSceneryMask = ~((1 << Layers::kVehicle) | (1 << Layers::kIgnoreRaycast));
constexpr float kTopDownHeight = 18.0f;  // m above the vehicle
constexpr float kTopDownBack = 3.0f;     // m behind it, so the top of the screen is ahead
constexpr float kBumperLookAhead = 20.0f;  // m of road ahead the bumper view looks at

// Just above and ahead of the front of the body box, so no part of the car is in view.
Vector3 bumperOf(const Transform& vehicle) {
  Vector3 front{0, 1.0f, 2.2f};  // a plain car's, for a vehicle without a box
  if (const auto* box = vehicle.gameObject().getComponent<BoxCollider>()) {
    front = box->center() + Vector3{0, box->size().y * 0.5f + 0.15f, box->size().z * 0.5f + 0.1f};
  }
  return vehicle.transformPoint(front);
}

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
  const Vector3 place = placeFor(vehicle->transform());
  const Vector3 focus = focusFor(vehicle->transform());
  if (view == View::Bumper) {  // fixed to the car: no easing, nothing to keep clear of
    transform().setPositionAndRotation(place, lookRotation(focus - place));
    placedView_ = view;
    placed_ = true;
    return;
  }
  Vector3 position = transform().position();
  if (!placed_ || placedView_ == View::Bumper || Vector3::distance(position, place) > snapDistance) {
    position = place;
    placed_ = true;
  } else {
    position = Vector3::lerp(position, place, 1.0f - std::exp(-sharpness * Time::deltaTime()));
  }
  placedView_ = view;
  position = keptClear(position, focus);
  transform().setPositionAndRotation(position, lookRotation(focus - position));
}

Vector3 FollowCamera::placeFor(const Transform& vehicle) {
  Vector3 flat = vehicle.forward();
  flat.y = 0.0f;
  if (flat.sqrMagnitude() > 1e-4f) heading_ = flat.normalized();
  switch (view) {
    case View::TopDown: return vehicle.position() - heading_ * kTopDownBack + Vector3::up() * kTopDownHeight;
    case View::Bumper: return bumperOf(vehicle);
    case View::Chase: break;
  }
  return vehicle.position() - heading_ * distance + Vector3::up() * height;
}

Vector3 FollowCamera::focusFor(const Transform& vehicle) const {
  if (view == View::Bumper) return bumperOf(vehicle) + vehicle.forward() * kBumperLookAhead;
  return vehicle.position() + Vector3::up() * lookHeight;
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
