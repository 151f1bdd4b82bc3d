/*
 * Keeps a body's settings in its own fields and passes them to the Simulation, while motion is
 * read from and written to the Bullet body whenever built() returns one. Without one, getters fall
 * back to the stored fields or the Transform, and forces are dropped. Setters taking numbers
 * validate first, so a rejected value changes nothing. Enabling must come before the rest has any
 * effect in the world, as it sets sim_ and registers the body.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Simulation.h"

namespace engine {

using physics_detail::BodyRecord;
using physics_detail::fromBt;
using physics_detail::toBt;

namespace {

bool isFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Acceleration and VelocityChange ignore the mass: they are scaled by it (or the inertia) here.
bool ignoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }
// These modes act as forces that Bullet integrates over the step; the others are impulses that
// change velocity at once. On a 2 kg body, Force 10 over 0.02 s adds 0.1 m/s, while an impulse of
// 10 adds 5 m/s.
bool overTheStep(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Acceleration; }

// World inertia tensor times `v`, from the local principal inertia and the body's rotation.
btVector3 inertiaTimes(const btRigidBody& body, const btVector3& v) {
  const btMatrix3x3& basis = body.getWorldTransform().getBasis();
  // Reads right to left: the transpose turns v into local axes, the component-wise product applies
  // the principal inertia, and the basis turns the result back. With local inertia (1, 2, 3) and a
  // 90 degree turn about z, v = (1, 0, 0) lies along local y and gives (2, 0, 0).
  return basis * (body.getLocalInertia() * (basis.transpose() * v));
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (sim_ && record_) sim_->removeBody(*this, false);
}

void Rigidbody::onEnable() {
  // Other methods test only record_ before dereferencing sim_, so sim_ must be set before a record
  // can exist.
  sim_ = &PhysicsWorld::of(Engine::current()).simulation();
  sim_->addBody(*this);
}

void Rigidbody::onDisable() {
  if (sim_) sim_->removeBody(*this);
}

// Callers must handle null, which is what a body without a record gives.
BodyRecord* Rigidbody::built() const { return record_ ? sim_->built(*record_) : nullptr; }

std::vector<Collision> Rigidbody::touching() const {
  std::vector<Collision> out;
  if (record_) sim_->touching(*record_, out);
  return out;
}

void Rigidbody::settingsChanged() {
  if (record_) sim_->bodySettingsChanged(*record_);
}

bool Rigidbody::checkFinite(Vector3 v, const char* what) const {
  if (isFinite(v)) return true;
  Log::error("Rigidbody on '" + gameObject().name() + "': " + what + " is not finite; ignored");
  return false;
}

bool Rigidbody::checkNonNegative(float value, const char* what) const {
  // NaN fails the comparison and infinity fails the second test; zero passes.
  if (value >= 0.0f && std::isfinite(value)) return true;
  Log::error("Rigidbody on '" + gameObject().name() + "': " + what + " must be 0 or more, got " +
             std::to_string(value) + "; ignored");
  return false;
}

void Rigidbody::setMass(float kg) {
  // Zero is refused here, unlike for drag or friction, because Bullet treats mass 0 as a static
  // body.
  if (!(kg > 0.0f) || !std::isfinite(kg)) {
    Log::error("Rigidbody on '" + gameObject().name() + "': mass must be above 0, got " + std::to_string(kg) +
               "; ignored");
    return;
  }
  mass_ = kg;
  settingsChanged();
}

void Rigidbody::setDrag(float perSecond) {
  if (!checkNonNegative(perSecond, "drag")) return;
  drag_ = perSecond;
  settingsChanged();
}

void Rigidbody::setAngularDrag(float perSecond) {
  if (!checkNonNegative(perSecond, "angular drag")) return;
  angularDrag_ = perSecond;
  settingsChanged();
}

void Rigidbody::setFriction(float coefficient) {
  if (!checkNonNegative(coefficient, "friction")) return;
  friction_ = coefficient;
  settingsChanged();
}

void Rigidbody::setUseGravity(bool use) {
  useGravity_ = use;
  settingsChanged();
}

void Rigidbody::setIsKinematic(bool kinematic) {
  // Setting the same value again returns early and so costs no rebuild.
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  settingsChanged();
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  settingsChanged();
}

Vector3 Rigidbody::velocity() const {
  if (BodyRecord* r = built()) return fromBt(r->body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::setVelocity(Vector3 metresPerSecond) {
  if (!checkFinite(metresPerSecond, "velocity")) return;
  // Stored even when no Bullet body exists, so velocity() returns it until there is one.
  velocity_ = metresPerSecond;
  if (BodyRecord* r = built()) {
    r->body->setLinearVelocity(toBt(metresPerSecond));
    // Setting a velocity doesn't wake a sleeping Bullet body, so it would stay still without this.
    r->body->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (BodyRecord* r = built()) return fromBt(r->body->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vector3 radiansPerSecond) {
  if (!checkFinite(radiansPerSecond, "angular velocity")) return;
  angularVelocity_ = radiansPerSecond;
  if (BodyRecord* r = built()) {
    r->body->setAngularVelocity(toBt(radiansPerSecond));
    r->body->activate(true);
  }
}

Vector3 Rigidbody::pointVelocity(Vector3 worldPoint) const {
  if (BodyRecord* r = built()) {
    // Bullet wants the offset from the centre of mass in world axes and adds spin x offset to the
    // linear velocity: a spin of (0, 0, 2) at offset (1, 0, 0) adds (0, 2, 0). The fallback below
    // leaves the spin out.
    return fromBt(r->body->getVelocityInLocalPoint(toBt(worldPoint) - r->body->getCenterOfMassPosition()));
  }
  return velocity_;
}

Vector3 Rigidbody::position() const {
  // Uses the object's pose, not the Bullet body's own transform, whose origin is the centre of
  // mass.
  if (BodyRecord* r = built()) return fromBt(r->objectPose().getOrigin());
  return transform().position();
}

Quaternion Rigidbody::rotation() const {
  if (BodyRecord* r = built()) return fromBt(r->objectPose().getRotation());
  return transform().rotation();
}

Vector3 Rigidbody::centerOfMass() const {
  if (BodyRecord* r = built()) return fromBt(r->principal.getOrigin());
  // Without a built body only a pinned centre is known; otherwise the object's origin stands in.
  return customCenterOfMass_ ? centerOfMass_ : Vector3::zero();
}

void Rigidbody::setCenterOfMass(Vector3 local) {
  if (!checkFinite(local, "centre of mass")) return;
  customCenterOfMass_ = true;
  centerOfMass_ = local;
  // The compound shape is centred on the centre of mass, so moving it is reported through
  // bodyChanged, not as a plain setting.
  if (record_) sim_->bodyChanged(*record_);
}

void Rigidbody::resetCenterOfMass() {
  customCenterOfMass_ = false;
  if (record_) sim_->bodyChanged(*record_);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (BodyRecord* r = built()) return fromBt(r->body->getCenterOfMassPosition());
  // Scale is not applied, in keeping with the unscaled frame of centerOfMass().
  return transform().position() + transform().rotation() * centerOfMass();
}

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
  if (!checkFinite(force, "force")) return;
  BodyRecord* r = built();
  if (!r || isKinematic_) return;
  btRigidBody& body = *r->body;
  // Bullet divides by the mass later, so multiplying here cancels it: VelocityChange 3 on a 2 kg
  // body becomes an impulse of 6 and adds 3 m/s.
  const btVector3 amount = toBt(force) * (ignoresMass(mode) ? mass_ : 1.0f);
  if (overTheStep(mode)) {
    body.applyCentralForce(amount);
  } else {
    body.applyCentralImpulse(amount);
  }
  body.activate(true);
}

void Rigidbody::addRelativeForce(Vector3 force, ForceMode mode) { addForce(rotation() * force, mode); }

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
  if (!checkFinite(torque, "torque")) return;
  BodyRecord* r = built();
  if (!r || isKinematic_) return;
  btRigidBody& body = *r->body;
  // The inertia plays the part the mass has in addForce, so the requested angular acceleration or
  // velocity change comes out whatever the body's shape.
  const btVector3 amount = ignoresMass(mode) ? inertiaTimes(body, toBt(torque)) : toBt(torque);
  if (overTheStep(mode)) {
    body.applyTorque(amount);
  } else {
    body.applyTorqueImpulse(amount);
  }
  body.activate(true);
}

void Rigidbody::addRelativeTorque(Vector3 torque, ForceMode mode) { addTorque(rotation() * torque, mode); }

void Rigidbody::addForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  if (!checkFinite(force, "force") || !checkFinite(position, "force position")) return;
  BodyRecord* r = built();
  if (!r || isKinematic_) return;
  btRigidBody& body = *r->body;
  const btVector3 amount = toBt(force) * (ignoresMass(mode) ? mass_ : 1.0f);
  // Bullet takes the lever arm from the centre of mass, in world axes. A force of (0, 10, 0) at
  // arm (1, 0, 0) also gives a torque of (0, 0, 10).
  const btVector3 arm = toBt(position) - body.getCenterOfMassPosition();
  if (overTheStep(mode)) {
    body.applyForce(amount, arm);
  } else {
    body.applyImpulse(amount, arm);
  }
  body.activate(true);
}

void Rigidbody::addExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
      !checkFinite(centre, "explosion centre")) {
    Log::error("Rigidbody on '" + gameObject().name() + "': explosion values are not finite; ignored");
    return;
  }
  const Vector3 target = worldCenterOfMass();
  const float distance = Vector3::distance(target, centre);
  if (radius > 0.0f && distance >= radius) return;
  // Distance is taken from the true centre, not the lowered one: force 100 with radius 5 at
  // distance 2 gives 60. The early return above keeps the factor above 0.
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  // The lowering changes only the direction. With the centre at the origin, the body at (3, 0, 0)
  // and a modifier of 4, the push points along (0.6, 0.8, 0).
  Vector3 direction = (target - (centre - Vector3::up() * upwardsModifier)).normalized();
  if (direction == Vector3::zero()) direction = Vector3::up();  // at the centre: straight up
  // addForce applies the mode's mass scaling, and drops the push for a kinematic or unbuilt body.
  addForce(direction * (force * falloff), mode);
}

bool Rigidbody::isSleeping() const {
  BodyRecord* r = built();
  // A body that Bullet merely wants to deactivate still counts as awake, and so does one not
  // built.
  return r && r->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
  if (BodyRecord* r = built()) r->body->activate(true);
}

void Rigidbody::sleep() {
  BodyRecord* r = built();
  if (!r || isKinematic_) return;
  // Velocities are cleared first so the body doesn't resume its old motion when something wakes
  // it.
  r->body->setLinearVelocity(btVector3(0, 0, 0));
  r->body->setAngularVelocity(btVector3(0, 0, 0));
  r->body->setActivationState(ISLAND_SLEEPING);
}

}  // namespace engine
