#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/core/Vector3.h"
#include "platform/vehicle/VehicleInput.h"
#include "platform/vehicle/VehicleTuning.h"

class btRaycastVehicle;
class btRigidBody;

namespace engine {

class GameObject;
class Rigidbody;

namespace vehicle_detail {
class VehicleRaycaster;
}

/// A drivable vehicle: raycast wheels with suspension and tyre friction pushing the Rigidbody
/// on the same object. Every physics step it reads the player's input (DriverInput), so the
/// keyboard, the Input axes, the on-screen controls and tilt all drive it. The wheels push the
/// body before the Bullet step, so velocities read between steps carry no suspension impulse.
/// Their rays skip the vehicle's own objects and triggers.
/// Hazard: the vehicle object must not be scaled (wheel mounts are in unscaled metres).
///
/// A Transform set by game code (a respawn) just moves it: the wheels pause for the step in which
/// the body jumps and keep no state a jump could upset. Zeroing the velocities is the caller's
/// choice (Rigidbody::setVelocity).
class VehicleController : public Component {
 public:
  /// Driving and suspension settings, read every step.
  VehicleTuning tuning;

  VehicleController();
  ~VehicleController() override;

  /// Adds a wheel whose suspension is fixed at `connection` (object-local metres; the wheel
  /// hangs below it along the object's down axis). Steered wheels turn with the steering, the
  /// others take the handbrake. `visual`, when set, is moved to the wheel's pose every frame.
  void addWheel(Vector3 connection, bool steered, Ref<GameObject> visual = {});
  /// Returns the number of wheels.
  int wheelCount() const { return static_cast<int>(wheels_.size()); }
  /// Returns how many wheels touched the ground in the last step.
  int wheelsOnGround() const { return wheelsOnGround_; }
  /// Returns the world point (metres) where wheel `i`'s ray met the ground in the last step;
  /// nullopt when it touched nothing, when the step cast no rays (a jump, no body) or for an `i`
  /// out of range.
  std::optional<Vector3> wheelContact(int i) const;
  /// Returns the input applied in the last step.
  const VehicleInput& input() const { return input_; }
  /// Returns the speed along the vehicle's forward axis in m/s; negative when reversing.
  float forwardSpeed() const;
  /// Returns the steered wheels' angle in degrees, right positive.
  float steerAngle() const { return steerAngle_; }
  /// Returns the Bullet vehicle simulating the wheels (read-only, for tools comparing with raw
  /// Bullet); null until the first physics step on the current body.
  const btRaycastVehicle* bulletVehicle() const { return vehicle_.get(); }

  /// Returns the first vehicle that is active and enabled, by enable order; null when none.
  static VehicleController* firstActive();

  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void lateUpdate() override;

 private:
  struct Wheel {
    Vector3 connection;
    bool steered = false;
    Ref<GameObject> visual;
  };
  static RunStatic<std::vector<VehicleController*>> enabled_;

  btRigidBody* chassis() const;
  void bind(btRigidBody& body);
  void unbind();
  bool awaitingMove() const;
  void applyTuning(float mass);
  // `speed` is forwardSpeed() at the start of the step.
  void steer(float dt, float speed);
  void drive(float dt, float speed);
  void rideMovingGround(btRigidBody& body);

  std::vector<Wheel> wheels_;
  int rearWheelCount_ = 0;  // unsteered wheels, which take the handbrake
  Ref<Rigidbody> rigidbody_;
  std::unique_ptr<vehicle_detail::VehicleRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;  // bound to the Bullet body it was built on
  btRigidBody* boundBody_ = nullptr;
  VehicleInput input_;
  float steerAngle_ = 0.0f;
  int wheelsOnGround_ = 0;
  std::vector<std::optional<Vector3>> contacts_;  // per wheel, from the last step's rays
};

}  // namespace engine
