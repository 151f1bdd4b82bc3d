#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Angles.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletAccess.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Simulation.h"
#include "platform/physics/WorldObjectTag.h"
#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/VehicleRaycaster.h"

namespace engine {
namespace {

using physics_detail::fromBt;
using physics_detail::toBt;

// Below this speed (m/s) the brake pedal reverses and the throttle stops braking a reversing car.
constexpr float kReverseSwitchSpeed = 1.0f;
// Each wheel carries at most this many times the vehicle's weight, which cushions hard landings.
constexpr float kMaxWheelLoad = 3.0f;
// The share of a moving ground's speed under a wheel that its friction takes up each step, as
// Bullet's own wheel friction does against fixed ground.
constexpr float kGroundDrag = 0.2f;
// How far the Transform may be from the simulated body before it counts as moved by game code.
constexpr float kMoveTolerance = 1e-3f;  // m
constexpr float kTurnTolerance = 0.05f;  // degrees

// The wheel hangs along the object's down axis and rolls about its left axis, which makes +Z
// the driving direction and a positive steering angle a right turn.
const btVector3 kWheelDirection(0, -1, 0);
const btVector3 kWheelAxle(-1, 0, 0);

// The centre-of-mass frame in the object frame; Bullet's chassis space.
btTransform principalOf(const btRigidBody& body) {
  const physics_detail::BodyRecord* record = physics_detail::bodyOf(&body);
  return record ? record->principal : btTransform::getIdentity();
}

float moveTowards(float current, float target, float maxStep) {
  if (std::fabs(target - current) <= maxStep) return target;
  return current + (target > current ? maxStep : -maxStep);
}

}  // namespace

RunStatic<std::vector<VehicleController*>> VehicleController::enabled_;

VehicleController::VehicleController()
    : raycaster_(std::make_unique<vehicle_detail::VehicleRaycaster>()) {}

VehicleController::~VehicleController() = default;

void VehicleController::addWheel(Vector3 connection, bool steered, Ref<GameObject> visual) {
  wheels_.push_back({connection, steered, visual});
  if (!steered) ++rearWheelCount_;
  unbind();  // rebuilt with the new wheel at the next step
}

float VehicleController::forwardSpeed() const {
  if (!rigidbody_) return 0.0f;
  return Vector3::dot(rigidbody_->velocity(), transform().forward());
}

std::optional<Vector3> VehicleController::wheelContact(int i) const {
  if (i < 0 || i >= static_cast<int>(contacts_.size())) return std::nullopt;
  return contacts_[static_cast<std::size_t>(i)];
}

VehicleController* VehicleController::firstActive() {
  return enabled_->empty() ? nullptr : enabled_->front();
}

void VehicleController::onEnable() { enabled_->push_back(this); }

void VehicleController::onDisable() {
  std::erase(*enabled_, this);
  unbind();
  wheelsOnGround_ = 0;
  contacts_.assign(wheels_.size(), std::nullopt);
}

btRigidBody* VehicleController::chassis() const {
  if (!rigidbody_ || !rigidbody_->isActiveAndEnabled()) return nullptr;
  return bulletBody(*rigidbody_);
}

void VehicleController::bind(btRigidBody& body) {
  btRaycastVehicle::btVehicleTuning defaults;
  vehicle_ = std::make_unique<btRaycastVehicle>(defaults, &body, raycaster_.get());
  vehicle_->setCoordinateSystem(0, 1, 2);
  for (const Wheel& wheel : wheels_) {
    vehicle_->addWheel(toBt(wheel.connection), kWheelDirection, kWheelAxle,
                       tuning.suspensionRestLength, tuning.wheelRadius, defaults, wheel.steered);
  }
  boundBody_ = &body;
}

void VehicleController::unbind() {
  vehicle_.reset();
  boundBody_ = nullptr;
}

bool VehicleController::awaitingMove() const {
  // Game code moved the Transform; the body follows when this step starts.
  return Vector3::distance(rigidbody_->position(), transform().position()) > kMoveTolerance ||
         Quaternion::angle(rigidbody_->rotation(), transform().rotation()) > kTurnTolerance;
}

void VehicleController::fixedUpdate() {
  if (!rigidbody_) rigidbody_ = gameObject().getComponent<Rigidbody>();
  btRigidBody* body = chassis();
  wheelsOnGround_ = 0;
  contacts_.assign(wheels_.size(), std::nullopt);
  if (!body || wheels_.empty()) {  // nothing to drive, or nothing to drive on
    unbind();
    return;
  }
  if (!vehicle_ || body != boundBody_) bind(*body);
  // A parked vehicle must still answer the pedals, so its body never sleeps.
  if (body->getActivationState() != DISABLE_DEACTIVATION) body->forceActivationState(DISABLE_DEACTIVATION);

  const float dt = Time::fixedDeltaTime();
  input_ = DriverInput::read();
  applyTuning(rigidbody_->mass());
  const float speed = forwardSpeed();
  steer(dt, speed);
  drive(dt, speed);
  if (awaitingMove()) return;  // the wheels act from the next step, at the new place
  raycaster_->aim(simulationOf(Engine::current()).dynamicsWorld(), transform());
  vehicle_->updateVehicle(dt);
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    const btWheelInfo::RaycastInfo& ray = vehicle_->getWheelInfo(i).m_raycastInfo;
    if (!ray.m_isInContact) continue;
    ++wheelsOnGround_;
    contacts_[static_cast<std::size_t>(i)] = fromBt(ray.m_contactPointWS);
  }
  rideMovingGround(*body);
}

void VehicleController::rideMovingGround(btRigidBody& body) {
  // Bullet's wheels take every ground as fixed, so a moving platform (a kinematic body such as a
  // turntable) would slide away beneath them. Each wheel on one pulls the body towards its motion as
  // its friction pulls towards rest, so the vehicle rides along: sideways always, along the
  // wheel too while it is not driven.
  if (wheelsOnGround_ == 0) return;
  const float share = kGroundDrag * body.getMass() / static_cast<float>(wheelsOnGround_);
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    const btWheelInfo& wheel = vehicle_->getWheelInfo(i);
    const btCollisionObject* hit = raycaster_->hit(i);
    const btRigidBody* ground = hit && hit->isKinematicObject() ? btRigidBody::upcast(hit) : nullptr;
    if (!wheel.m_raycastInfo.m_isInContact || !ground) continue;
    const btVector3 contact = wheel.m_raycastInfo.m_contactPointWS;
    btVector3 carried = ground->getVelocityInLocalPoint(contact - ground->getCenterOfMassPosition());
    const btVector3 normal = wheel.m_raycastInfo.m_contactNormalWS;
    carried -= normal * normal.dot(carried);
    if (carried.length2() < 1e-6f) continue;
    if (wheel.m_engineForce != 0) {  // a driven wheel rolls on: only the sideways part carries
      const btVector3 axle = wheel.m_worldTransform.getBasis().getColumn(0);
      carried = axle * axle.dot(carried);
    }
    btVector3 lever = contact - body.getCenterOfMassPosition();
    lever -= normal * (normal.dot(lever) * (1.0f - wheel.m_rollInfluence));
    body.applyImpulse(carried * share, lever);
  }
}

void VehicleController::applyTuning(float mass) {
  // Bullet wants the wheel frame in chassis (centre-of-mass) space, which moves when colliders
  // or the centre of mass change, so it is mapped afresh each step.
  const btTransform toChassis = principalOf(*boundBody_).inverse();
  const float handbrakeGrip = tuning.grip * (1.0f - std::clamp(input_.handbrake, 0.0f, 1.0f) *
                                                        (1.0f - tuning.handbrakeGrip));
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    btWheelInfo& w = vehicle_->getWheelInfo(i);
    w.m_chassisConnectionPointCS = toChassis * toBt(wheels_[i].connection);
    w.m_wheelDirectionCS = toChassis.getBasis() * kWheelDirection;
    w.m_wheelAxleCS = toChassis.getBasis() * kWheelAxle;
    w.m_suspensionRestLength1 = tuning.suspensionRestLength;
    w.m_maxSuspensionTravelCm = tuning.suspensionTravel * 100.0f;
    w.m_wheelsRadius = tuning.wheelRadius;
    w.m_suspensionStiffness = tuning.suspensionStiffness;
    w.m_wheelsDampingCompression = tuning.dampingCompression;
    w.m_wheelsDampingRelaxation = tuning.dampingRelaxation;
    w.m_frictionSlip = wheels_[i].steered ? tuning.grip : handbrakeGrip;
    w.m_rollInfluence = tuning.rollInfluence;
    w.m_maxSuspensionForce = mass * kVehicleGravity * kMaxWheelLoad;
  }
}

void VehicleController::steer(float dt, float speed) {
  const float speedShare = tuning.highSpeed > 0
                               ? std::clamp(std::fabs(speed) / tuning.highSpeed, 0.0f, 1.0f)
                               : 1.0f;
  const float lock = tuning.maxSteerAngle + (tuning.highSpeedSteerAngle - tuning.maxSteerAngle) * speedShare;
  const float target = std::clamp(input_.steer, -1.0f, 1.0f) * lock;
  steerAngle_ = moveTowards(steerAngle_, target, tuning.steerSpeed * dt);
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    vehicle_->setSteeringValue(wheels_[i].steered ? steerAngle_ * kDegToRad : 0.0f, i);
  }
}

void VehicleController::drive(float dt, float speed) {
  const float throttle = std::clamp(input_.throttle, 0.0f, 1.0f);
  const float pedalBrake = std::clamp(input_.brake, 0.0f, 1.0f);
  float power = 0.0f;    // share of engineForce, negative when reversing
  float braking = 0.0f;  // share of brakeForce
  if (throttle > 0) {
    if (speed < -kReverseSwitchSpeed) braking = throttle;
    else power = throttle;
  }
  if (pedalBrake > 0) {
    if (speed > kReverseSwitchSpeed) braking = std::max(braking, pedalBrake);
    else power -= pedalBrake * tuning.reverseShare;
  }
  if ((power > 0 && speed >= tuning.topSpeed) || (power < 0 && -speed >= tuning.reverseTopSpeed)) {
    power = 0.0f;
  }
  // Coasting: engine braking fades with speed, so a car at walking pace still rolls on.
  const float brakeForce = power == 0 && braking == 0
                               ? tuning.rollingResistance + tuning.engineBraking * std::fabs(speed)
                               : braking * tuning.brakeForce;

  const int count = vehicle_->getNumWheels();
  const float handbrake = std::clamp(input_.handbrake, 0.0f, 1.0f);
  for (int i = 0; i < count; ++i) {
    float engine = power * tuning.engineForce / count;
    float brake = power == 0 ? brakeForce / count : 0.0f;
    if (!wheels_[i].steered && handbrake > 0) {
      // Bullet ignores a wheel's brake while it is driven, so a locked wheel gets no drive.
      engine = 0.0f;
      brake += handbrake * tuning.handbrakeForce / rearWheelCount_;
    }
    vehicle_->applyEngineForce(engine, i);
    vehicle_->setBrake(brake * dt, i);  // Bullet takes the brake as an impulse per step
  }
}

void VehicleController::lateUpdate() {
  btRigidBody* body = chassis();
  if (!vehicle_ || !body || body != boundBody_) return;  // not stepped on this body yet
  // Placed through the object's own Transform, so a respawn this frame carries the wheels along
  // before the body follows at the next step.
  const btTransform objectToWorld = toBt(transform().position(), transform().rotation());
  const btTransform worldToObject =
      principalOf(*body) * body->getCenterOfMassTransform().inverse();
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    GameObject* visual = wheels_[i].visual.get();
    if (!visual) continue;
    vehicle_->updateWheelTransform(i, false);
    const btTransform pose = objectToWorld * worldToObject * vehicle_->getWheelInfo(i).m_worldTransform;
    visual->transform().setPositionAndRotation(fromBt(pose.getOrigin()), fromBt(pose.getRotation()));
  }
}

}  // namespace engine
