/*
 * Holds the joint's settings and registers it with the Simulation on enable. While a record
 * exists, changed passes edits on to it; without one they are merely stored for later.
 */
#include "platform/physics/Joint.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Simulation.h"

namespace engine {

Joint::~Joint() {
  // A null record means nothing is registered, so there is nothing to remove.
  if (sim_ && record_) sim_->removeJoint(*this);
}

void Joint::onEnable() {
  sim_ = &PhysicsWorld::of(Engine::current()).simulation();
  sim_->addJoint(*this);
}

void Joint::onDisable() {
  if (sim_) sim_->removeJoint(*this);
}

void Joint::setConnectedBody(Ref<Rigidbody> body) {
  connectedBody_ = body;
  changed(true);
}

void Joint::setAnchor(Vector3 local) {
  anchor_ = local;
  changed(true);
}

void Joint::setBreakForce(float newtons) {
  // Written as a negated >= so that NaN fails as well; infinity passes.
  if (!(newtons >= 0.0f)) {
    Log::error("Joint on '" + gameObject().name() + "': break force must be 0 or more; ignored");
    return;
  }
  // No changed call: the Bullet constraint does not use the breaking limits.
  breakForce_ = newtons;
}

void Joint::setBreakTorque(float newtonMetres) {
  if (!(newtonMetres >= 0.0f)) {
    Log::error("Joint on '" + gameObject().name() + "': break torque must be 0 or more; ignored");
    return;
  }
  breakTorque_ = newtonMetres;
}

void Joint::setEnableCollision(bool enable) {
  enableCollision_ = enable;
  changed(false);
}

Vector3 Joint::currentForce() const { return record_ ? record_->lastForce : Vector3::zero(); }

Vector3 Joint::currentTorque() const { return record_ ? record_->lastTorque : Vector3::zero(); }

void Joint::changed(bool reanchor) {
  // Testing record_ is enough, as a record exists only after onEnable has set sim_.
  if (record_) sim_->jointChanged(*record_, reanchor);
}

}  // namespace engine
