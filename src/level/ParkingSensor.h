#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class BoxCollider;
class VehicleController;
}  // namespace engine

/// A vehicle's one collider that parking zones count: a small trigger at the car's centre, on a
/// child of the car, that is enabled only while the car is parked in a bay. Every physics step it
/// judges the enabled ParkingBays (telling each whether the car stands in it) and enables the
/// trigger when the car stands in one and moves slower than kParkedSpeed; otherwise it disables
/// it, so the zone hears the car leave. Nothing else of a vehicle carries kTag.
class ParkingSensor : public engine::Component {
 public:
  /// Tag of the sensor's object; parking zones compare with it.
  static constexpr const char* kTag = "ParkingSensor";
  static constexpr float kParkedSpeed = 1.0f / 3.6f;  // m/s: 1 km/h
  static constexpr float kHeight = 0.5f;              // metres above the car's origin (the ground)

  /// Gives `car` its sensor: a child "Parking Sensor" tagged kTag on the car's layer, with a
  /// disabled 0.2 m trigger box kHeight above the car's origin and this component. Returns it.
  static ParkingSensor& fit(engine::VehicleController& car);

  /// Reports a sensor that is not on a vehicle or has no box collider.
  void start() override;
  /// Judges the bays and enables the trigger when the car is parked in one.
  void fixedUpdate() override;
  /// Tells the bays the car no longer stands in them.
  void onDisable() override;

 private:
  engine::VehicleController* car();

  engine::Ref<engine::VehicleController> car_;
  engine::Ref<engine::BoxCollider> trigger_;
};
