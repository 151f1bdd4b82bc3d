/*
 * Connects a collider component to the simulation. onEnable() looks up the current engine's
 * simulation and registers there; onDisable() and the destructor take the collider out. record_ is
 * the simulation's side of it, and while that is null, parameter changes are only stored, bounds()
 * is a zero-sized box and attachedRigidbody() is null.
 */
#include "platform/physics/Collider.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/CreationId.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Simulation.h"

namespace engine {

Collider::Collider() : creationId_(physics_detail::nextCreationId()) {}

Collider::~Collider() {
  if (sim_ && record_) sim_->removeCollider(*this, false);
}

void Collider::onEnable() {
  sim_ = &PhysicsWorld::of(Engine::current()).simulation();
  sim_->addCollider(*this);
}

void Collider::onDisable() {
  if (sim_) sim_->removeCollider(*this);
}

void Collider::setIsTrigger(bool trigger) {
  // Setting the same value again asks for no rebuild.
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  shapeChanged();
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
  return record_ && record_->body ? Ref<Rigidbody>(record_->body->rigidbody) : Ref<Rigidbody>();
}

Bounds Collider::bounds() const {
  Vector3 lo, hi;
  // sim_ needs no test here, because onEnable() sets it before the simulation is given the
  // collider.
  if (record_ && sim_->worldBounds(*record_, lo, hi)) return Bounds::fromMinMax(lo, hi);
  return Bounds(transform().position(), Vector3::zero());
}

bool Collider::checkNotNegative(float value, const char* type, const char* what) const {
  if (!(value < 0.0f)) return true;
  Log::error(std::string(type) + " on '" + gameObject().name() + "': " + what + " must not be negative; ignored");
  return false;
}

void Collider::shapeChanged() {
  if (record_) sim_->colliderChanged(*record_);
}

}  // namespace engine
