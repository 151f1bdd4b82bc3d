#pragma once

#include "app/Autopilot.h"
#include "app/DriveCourse.h"
#include "app/DriveObservation.h"
#include "app/DrivePace.h"
#include "app/VehicleGeometry.h"

/// Parks in a bay: lines the car up on the bay's axis (forward, or backwards for a reverse
/// entry), slows to stop with its centre on the bay's centre, holds it there with the brakes
/// until the level ends, and shuffles back and forth to straighten up when it stopped crooked,
/// off the centre line, short or long, or when the bay does not fill.
class ParkingManoeuvre {
 public:
  /// Where a car stands in a bay, relative to the direction it enters along.
  struct Pose {
    float along = 0.0f;    // metres from the car's centre to the bay's centre along the entry; negative past it
    float across = 0.0f;   // metres of the car's centre off the axis
    float heading = 0.0f;  // degrees between the car's nose and the heading the bay wants
  };

  static constexpr float kAlongTolerance = 0.5f;   // metres short or long of the centre that still park
  static constexpr float kAcrossTolerance = 0.3f;  // metres off the axis
  static constexpr float kHeadingTolerance = 6.0f; // degrees
  static constexpr float kCreepSpeed = 1.0f;       // m/s of the last metre and of corrections
  static constexpr float kUnfilledSeconds = 1.5f;  // standing still while the bay does not fill

  /// Parks `car` in `bay`, backwards when `backwards`, at `pace`.
  ParkingManoeuvre(const DriveCourse::Bay& bay, const VehicleGeometry& car, const DrivePace& pace, bool backwards)
      : bay_(bay), car_(car), pace_(pace), backwards_(backwards) {}

  /// Returns this moment's inputs for the car seen in `seen`.
  DriveInputs decide(const DriveObservation& seen);
  /// Returns where the car seen in `seen` stands in the bay (the entry direction is chosen from
  /// it on the first call of decide and kept).
  Pose poseOf(const DriveObservation& seen) const;
  /// Returns whether `pose` is parked within the tolerances.
  static bool parked(const Pose& pose);
  /// Returns whether `pose` lies on the bay's axis facing the right way, wherever along it.
  static bool lined(const Pose& pose);

 private:
  enum class Phase { Approach, Shuffle, Hold };

  // Inputs that drive the car along the entry line at `speed` m/s (negative: back out along it).
  DriveInputs alongEntry(const DriveObservation& seen, float speed) const;
  // Metres the bay leaves free beyond a centred car at each end (at least 0.8): how far a
  // shuffle goes either side of the centre.
  float shuffleDistance() const;

  DriveCourse::Bay bay_;
  VehicleGeometry car_;
  DrivePace pace_;
  bool backwards_;
  bool started_ = false;
  engine::Vector3 entry_;  // unit: the direction the car travels into the bay
  Phase phase_ = Phase::Approach;
  double stillSince_ = 0.0;  // game seconds the car has held still in the bay
  float fillWhenStill_ = 0.0f;
};
