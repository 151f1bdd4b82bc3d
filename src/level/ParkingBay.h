#pragma once

#include <vector>

#include "level/BayEntry.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"
#include "platform/core/Vector3.h"

namespace engine {
class VehicleController;
}

/// A parking bay's rule, on the bay's object, whose origin is the bay's centre on the ground and
/// whose forward (+z) is the bay's axis: a car parked nose-in faces along it. A car stands in the
/// bay when every wheel touches the ground inside the painted lines' inner rectangle (`width`
/// across the axis, `length` along it) and it faces along the axis within `maxHeadingError`
/// degrees the way `entry` asks. Speed is no part of it: the car's ParkingSensor judges that.
/// The bay's object must not be scaled.
class ParkingBay : public engine::Component {
 public:
  float width = 3.2f;             // metres across the axis, between the side lines
  float length = 6.0f;            // metres along it, between the end lines
  BayEntry entry = BayEntry::Any;
  float maxHeadingError = 15.0f;  // degrees

  /// Returns whether `car` stands in the bay (its last step's wheel contacts and its heading now).
  bool holds(const engine::VehicleController& car) const;
  /// Returns whether the world point `point` lies over the inner rectangle (height ignored).
  bool covers(engine::Vector3 point) const;
  /// Returns whether a car facing `forward` (world direction) faces the way the bay asks.
  bool facesRightWay(engine::Vector3 forward) const;

  /// Records whether a car stands in the bay, as its sensor judged this step; the markings show it.
  void setCarStanding(bool standing) { carStanding_ = standing; }
  /// Returns what the last judgement recorded; false once the bay is disabled.
  bool carStanding() const { return carStanding_; }

  /// Returns the bays that are active and enabled, by enable order.
  static const std::vector<ParkingBay*>& enabled() { return *enabled_; }

  void onEnable() override;
  void onDisable() override;

 private:
  static engine::RunStatic<std::vector<ParkingBay*>> enabled_;
  bool carStanding_ = false;
};
