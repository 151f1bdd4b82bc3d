/*
 * Decides whether a car is parked within a bay's lines and facing the right way, and keeps the
 * list of enabled bays. holds() combines covers() for the wheels with facesRightWay() for the
 * heading.
 */
#include "level/ParkingBay.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Angles.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"

using engine::Vector3;

engine::RunStatic<std::vector<ParkingBay*>> ParkingBay::enabled_;

bool ParkingBay::holds(const engine::VehicleController& car) const {
  // Without this a car with no wheels would pass the loop untested.
  if (car.wheelCount() == 0) return false;
  for (int i = 0; i < car.wheelCount(); ++i) {
    const std::optional<Vector3> contact = car.wheelContact(i);
    if (!contact || !covers(*contact)) return false;
  }
  return facesRightWay(car.transform().forward());
}

bool ParkingBay::covers(Vector3 point) const {
  const Vector3 local = transform().inverseTransformPoint(point);
  return std::abs(local.x) <= width / 2 && std::abs(local.z) <= length / 2;
}

bool ParkingBay::facesRightWay(Vector3 forward) const {
  const Vector3 axis = transform().forward(), across = transform().right();
  // The heading's angle from the axis over the ground, in (-180, 180].
  const float off = std::atan2(Vector3::dot(forward, across), Vector3::dot(forward, axis)) * engine::kRadToDeg;
  const bool noseIn = std::abs(off) <= maxHeadingError;
  // With a limit of 15, a heading 170 degrees off is 10 from backwards and counts as backed in; 20
  // degrees off is neither.
  const bool backedIn = 180.0f - std::abs(off) <= maxHeadingError;
  switch (entry) {
    case BayEntry::NoseIn: return noseIn;
    case BayEntry::ReverseIn: return backedIn;
    case BayEntry::Any: break;
  }
  return noseIn || backedIn;
}

void ParkingBay::onEnable() { enabled_->push_back(this); }

void ParkingBay::onDisable() {
  std::erase(*enabled_, this);
  // ParkingSensor updates enabled bays only, so a disabled one would otherwise keep its last
  // answer.
  carStanding_ = false;
}
