/*
 * Switches a small trigger box on a car according to whether the car is parked. fit() builds the
 * child object with the trigger off; each fixedUpdate() then asks every enabled ParkingBay whether
 * it holds the car, records the answer on the bay, and combines it with the car's speed to set the
 * trigger.
 */
#include "level/ParkingSensor.h"

#include "level/ParkingBay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace {

constexpr float kSize = 0.2f;  // metres a side: it only has to lie inside the bay's trigger

}  // namespace

ParkingSensor& ParkingSensor::fit(engine::VehicleController& car) {
  engine::GameObject& object = engine::GameObject::create("Parking Sensor", &car.transform());
  object.setTag(kTag);
  object.setLayer(car.gameObject().layer());
  object.transform().setLocalPosition({0, kHeight, 0});
  auto& trigger = object.addComponent<engine::BoxCollider>();
  trigger.setSize({kSize, kSize, kSize});
  trigger.setIsTrigger(true);
  trigger.setEnabled(false);
  return object.addComponent<ParkingSensor>();
}

void ParkingSensor::start() {
  if (!car()) engine::Log::error("ParkingSensor on " + gameObject().name() + " is not on a vehicle; it never parks");
  if (!gameObject().getComponent<engine::BoxCollider>()) {
    engine::Log::error("ParkingSensor on " + gameObject().name() + " has no BoxCollider; it never parks");
  }
}

engine::VehicleController* ParkingSensor::car() {
  // The lookup is repeated until it finds a vehicle, then the result is kept.
  if (!car_) car_ = engine::Ref<engine::VehicleController>(gameObject().getComponentInParent<engine::VehicleController>());
  return car_.get();
}

void ParkingSensor::fixedUpdate() {
  if (!trigger_) trigger_ = engine::Ref<engine::BoxCollider>(gameObject().getComponent<engine::BoxCollider>());
  engine::VehicleController* vehicle = car();
  if (!vehicle || !trigger_) return;
  const auto* body = vehicle->gameObject().getComponent<engine::Rigidbody>();
  // A vehicle without a Rigidbody counts as moving, so it never parks.
  const bool still = body && body->velocity().magnitude() < kParkedSpeed;
  bool parked = false;
  // The loop does not stop at the first match, because each bay needs its own flag refreshed,
  // including one the car has just left. A car rolling through at 0.5 m/s is standing in the bay
  // but not parked, the limit being about 0.28 m/s.
  for (ParkingBay* bay : ParkingBay::enabled()) {
    const bool standing = bay->holds(*vehicle);
    bay->setCarStanding(standing);
    parked = parked || (standing && still);
  }
  // Disabling ends the zone's overlap at once: it hears the car leave and its fill pauses.
  if (trigger_->enabled() != parked) trigger_->setEnabled(parked);
}

void ParkingSensor::onDisable() {
  for (ParkingBay* bay : ParkingBay::enabled()) bay->setCarStanding(false);
}

