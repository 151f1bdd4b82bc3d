#include "app/ParkingManoeuvre.h"

#include <algorithm>
#include <cmath>

#include "app/GroundPlane.h"
#include "app/PedalControl.h"
#include "app/Pursuit.h"
#include "platform/core/Angles.h"

using engine::Vector3;

namespace {

constexpr float kStoppedSpeed = 0.3f;  // m/s: still enough to judge the pose
constexpr float kStopShort = 0.2f;     // metres before the centre where the car is told to stop

}  // namespace

ParkingManoeuvre::Pose ParkingManoeuvre::poseOf(const DriveObservation& seen) const {
  const Vector3 entry = started_ ? entry_ : bay_.axis;
  const Vector3 offset = flat(bay_.centre) - flat(seen.position);
  const Vector3 side{entry.z, 0.0f, -entry.x};
  const Vector3 wanted = backwards_ ? entry * -1.0f : entry;
  Pose pose;
  pose.along = Vector3::dot(offset, entry);
  pose.across = -Vector3::dot(offset, side);
  pose.heading = std::abs(Autopilot::headingError(wanted, flat(seen.forward)));
  return pose;
}

bool ParkingManoeuvre::lined(const Pose& pose) {
  return std::abs(pose.across) <= kAcrossTolerance && pose.heading <= kHeadingTolerance;
}

bool ParkingManoeuvre::parked(const Pose& pose) { return lined(pose) && std::abs(pose.along) <= kAlongTolerance; }

float ParkingManoeuvre::shuffleDistance() const {
  const float carLength = car_.wheelbase + 1.4f;  // overhangs included
  return std::max(0.8f, (bay_.length - carLength) * 0.5f);
}

DriveInputs ParkingManoeuvre::alongEntry(const DriveObservation& seen, float speed) const {
  // The car rolls backwards when it enters backwards, or when it backs out after entering nose first.
  const bool carBackwards = backwards_ != (speed < 0.0f);
  const Vector3 travel = speed < 0.0f ? entry_ * -1.0f : entry_;
  // Short corrections steer harder: they have only the bay's free room to straighten in.
  const float shortest = std::abs(speed) <= kCreepSpeed ? 2.0f : 3.0f;
  const float lookahead = std::clamp(0.8f * std::abs(seen.forwardSpeed), shortest, 12.0f);
  DriveInputs in = PedalControl::toward(carBackwards ? -std::abs(speed) : std::abs(speed), seen.forwardSpeed);
  in.steer = Pursuit::alongLine(car_, seen, bay_.centre, travel, carBackwards, lookahead);
  return in;
}

DriveInputs ParkingManoeuvre::decide(const DriveObservation& seen) {
  if (!started_) {
    // An either-way bay is entered along whichever end of its axis the car already heads for.
    const Vector3 travel = backwards_ ? flat(seen.forward) * -1.0f : flat(seen.forward);
    const bool demanded = bay_.entry != BayEntry::Any;
    entry_ = demanded || Vector3::dot(travel, bay_.axis) >= 0.0f ? bay_.axis : bay_.axis * -1.0f;
    started_ = true;
  }
  const Pose pose = poseOf(seen);
  const bool still = std::abs(seen.forwardSpeed) < kStoppedSpeed;
  switch (phase_) {
    case Phase::Hold: {
      if (!parked(pose)) {
        phase_ = Phase::Approach;
        break;
      }
      // A bay that does not fill under a car that looks parked wants it straighter.
      if (seen.bayFill && *seen.bayFill > fillWhenStill_ + 1e-3f) {
        fillWhenStill_ = *seen.bayFill;
        stillSince_ = seen.time;
      } else if (seen.bayFill && seen.time - stillSince_ > kUnfilledSeconds) {
        phase_ = Phase::Shuffle;
        break;
      }
      return PedalControl::hold(seen.forwardSpeed);
    }
    case Phase::Shuffle:
      if (pose.along < shuffleDistance()) return alongEntry(seen, -kCreepSpeed);
      if (!still) return PedalControl::hold(seen.forwardSpeed);
      phase_ = Phase::Approach;
      break;
    case Phase::Approach: break;
  }
  if (pose.along > kStopShort) {
    const float top = backwards_ ? pace_.reverse : pose.heading > 45.0f ? pace_.cornering : pace_.cruise;
    const float planned = std::sqrt(2.0f * pace_.stopping * (pose.along - kStopShort));
    return alongEntry(seen, std::clamp(planned, kCreepSpeed, top));
  }
  // Still crooked at the centre: go on straightening into the room the bay leaves beyond it.
  if (!lined(pose) && pose.along > -shuffleDistance()) return alongEntry(seen, kCreepSpeed);
  if (pose.along < -shuffleDistance() - kAlongTolerance) return alongEntry(seen, -kCreepSpeed);
  if (!still) return PedalControl::hold(seen.forwardSpeed);
  if (parked(pose)) {
    phase_ = Phase::Hold;
    stillSince_ = seen.time;
    fillWhenStill_ = seen.bayFill.value_or(0.0f);
    return PedalControl::hold(seen.forwardSpeed);
  }
  phase_ = Phase::Shuffle;
  return alongEntry(seen, -kCreepSpeed);
}
