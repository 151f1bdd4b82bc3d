/*
 * Mirrors the engine's colliders, bodies and joints in a Bullet world through one record per
 * registered component. Changes that need a new Bullet object or shape queue the record, and
 * flush() rebuilds colliders, then bodies, then joints. A step reads moved transforms into Bullet,
 * flushes, simulates, writes poses back to the transforms and last delivers break, trigger and
 * collision callbacks, which may change the scene freely. A collider outside any body gets its own
 * static object, a solid one under a body becomes part of that body's shape, and a trigger under a
 * body is a kinematic object placed after it.
 */
#include "platform/physics/Simulation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletCapacity.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CreationId.h"
#include "platform/physics/Joint.h"
#include "platform/physics/JointFactory.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Notifier.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeFactory.h"
#include "platform/physics/WorldObjectTag.h"

namespace engine::physics_detail {
namespace {

constexpr float kMaxRayDistance = 1.0e5f;  // an "infinite" ray still needs an end point
// All bits set, so Bullet's group and mask test lets any group through; layer rules live in the
// broadphase masks that ignoreLayerCollision edits.
constexpr int kAllGroups = -1;
// Fewer bodies than this hold too little memory to be worth a release.
constexpr int kBurstBodies = 64;

// A hash of the transforms from `t` up to (not including) `stop` and their change counters: it
// changes once any of them is moved, scaled or re-parented, which no sum of counters would catch.
std::uint64_t chainStamp(const Transform* t, const Transform* stop) {
  // An empty chain returns this seed, as happens for a collider on the body's own object when the
  // walk stops at once.
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  // Each value is mixed with the hash so far, so order counts: counters 3 and 4 swapped between
  // two transforms keep their sum but change the stamp.
  auto mix = [&h](std::uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
  for (; t && t != stop; t = t->parent()) {
    // The address is mixed in too, so a new parent shows even if its counter equals the old
    // parent's.
    mix(reinterpret_cast<std::uintptr_t>(t));
    mix(t->version());
  }
  return h;
}

// Leaves scale out, because ShapeFactory already builds it into the shape.
btTransform poseOf(const Transform& t) { return toBt(t.position(), t.rotation()); }

// Layers must be 0 to 31. Layer 5 gives 32, and layer 31 sets the sign bit of the int, which still
// works as a bit pattern.
int groupOf(int layer) { return static_cast<int>(1u << layer); }

// Bullet damping d keeps (1 - d)^dt of the velocity; choose d so a step keeps 1 - drag * dt.
btScalar dampingFor(float drag) {
  const double dt = TimeState{}.fixedDeltaTime;
  // Clamped because a negative base with a fractional exponent makes pow return NaN. Once drag *
  // dt reaches 1 nothing is kept and the damping becomes 1.
  double kept = std::max(0.0, 1.0 - drag * dt);
  // With dt = 0.02 and drag = 5, kept is 0.9 and d = 1 - 0.9^50, about 0.995; Bullet's (1 -
  // d)^0.02 then gives 0.9 back.
  return static_cast<btScalar>(1.0 - std::pow(kept, 1.0 / dt));
}

template <class T>
void eraseValue(std::vector<T*>& list, const T* value) {
  // Keeps the order of the other entries and does nothing if the value is absent, so callers need
  // not check first.
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Removes list[index] by moving the last element into its place; `position` is the member in
// which each record keeps its index in this list.
template <class Element, class Record>
void swapRemove(std::vector<Element>& list, std::size_t index, std::size_t Record::*position) {
  // Removing index 1 of 4 moves element 3 into slot 1 and sets its stored index to 1. The order of
  // the list is not kept, so code looping over it must not get here.
  if (index + 1 != list.size()) {
    list[index] = std::move(list.back());
    (*list[index]).*position = index;
  }
  // In a list of owning pointers the removed record is freed by now, so callers must have dropped
  // their other pointers to it.
  list.pop_back();
  releaseSpareCapacity(list);
}

}  // namespace

Rigidbody* Simulation::enabledBodyOn(const GameObject& go) {
  // Not getComponent: a body waiting to be destroyed still simulates until it is disabled.
  for (const auto& c : go.components()) {
    // record_ is set by addBody and cleared by removeBody, which makes it the test for a body that
    // takes part in the simulation.
    if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->record_) return rb;
  }
  return nullptr;
}

// The world keeps raw pointers to the dispatcher, broadphase, solver and configuration, so they
// are made before it.
Simulation::Simulation()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<CollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<LayeredBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                             config_.get())) {
  world_->setGravity(toBt(gravity_));
  // Static colliders are ISLAND_SLEEPING and get their boxes updated when they are moved.
  world_->setForceUpdateAllAabbs(false);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
  ignoreLayerCollision(Layers::kParticles, Layers::kParticles, true);
}

Simulation::~Simulation() {
  // Components are gone by now (the engine destroys objects before modules); free what is left
  // while the world can still take it out.
  for (auto& j : joints_) releaseConstraint(*j);
  // Bodies follow the joints because a constraint refers to the bodies it links.
  for (auto& b : bodies_) {
    if (b->inWorld) world_->removeRigidBody(b->body.get());
  }
  for (auto& c : colliders_) removeOwnObject(*c);
}

// ---- stepping ---------------------------------------------------------------------------------

void Simulation::step(double dt) {
  // Must come before flush(), since it queues the records whose layer, scale or mesh changed and
  // the flush builds them for this step.
  syncTransforms();
  flush();
  for (auto& j : joints_) {
    // Bullet only refreshes the feedback of constraints it solves; a sleeping joint reads zero.
    btJointFeedback& f = j->feedback;
    f.m_appliedForceBodyA = f.m_appliedForceBodyB = f.m_appliedTorqueBodyA = f.m_appliedTorqueBodyB =
        btVector3(0, 0, 0);
  }
  // While this is set flush() returns at once, so a query made from inside Bullet's step cannot
  // rebuild objects that Bullet is working on.
  stepping_ = true;
  // With zero substeps Bullet advances once by exactly dt, without splitting or saving up time.
  world_->stepSimulation(static_cast<btScalar>(dt), 0);
  stepping_ = false;
  // Their one awake step is over; asleep again, they are left out of Bullet's box updates.
  for (btCollisionObject* o : wokenStatics_) o->forceActivationState(ISLAND_SLEEPING);
  wokenStatics_.clear();
  // Bullet took the boxes before it moved the bodies; raycast() refreshes them when it next needs
  // them.
  aabbsStale_ = true;
  writeBack();

  // Held as Ref because the trigger and collision callbacks below may destroy a joint before its
  // turn.
  std::vector<Ref<Joint>> broken;
  breakJoints(broken);
  std::vector<TriggerEvent> triggers;
  std::vector<CollisionEvent> collisions;
  tracker_.collect(triggers, collisions);
  deliver(triggers, collisions);
  for (const Ref<Joint>& ref : broken) {
    Joint* joint = ref.get();
    if (!joint) continue;
    const float force = joint->breakForce();
    if (!muted_) notifyObject(&joint->gameObject(), [force](Component& c) { c.onJointBreak(force); });
    // Looked up again because onJointBreak may have destroyed the joint itself. A broken joint is
    // destroyed even when callbacks are muted.
    if (Joint* still = ref.get()) destroy(*still);
  }
  releaseAfterBurst();
}

void Simulation::releaseAfterBurst() {
  // Checked per step but acting only after the count fell by three quarters, so the releases
  // of a burst cost about as much as building it once.
  const int bodies = world_->getNonStaticRigidBodies().size();
  peakBodies_ = std::max(peakBodies_, bodies);
  // After a peak of 400 bodies nothing happens at 101, but at 100 spare memory goes and the peak
  // becomes 100, so the next release waits for 25. Peaks under kBurstBodies are ignored.
  if (peakBodies_ < kBurstBodies || bodies * 4 > peakBodies_) return;
  peakBodies_ = bodies;
  releaseSpareMemory();
}

void Simulation::sceneUnloading(const Scene& leaving) {
  muted_ = true;
  const auto leaves = [&leaving](const Component& c) { return &c.gameObject().scene() == &leaving; };
  // The bulk removal below empties the whole world, so it is allowed only if each body and
  // collider belongs to the leaving scene. Otherwise the components take themselves out one by
  // one.
  if (!std::all_of(bodies_.begin(), bodies_.end(), [&](const auto& b) { return leaves(*b->rigidbody); }) ||
      !std::all_of(colliders_.begin(), colliders_.end(), [&](const auto& c) { return leaves(*c->collider); })) {
    return;  // a kept object's pairs must live on
  }
  const btCollisionObjectArray& objects = world_->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    // An object that was not made here would be swept out too, so its presence also rules out the
    // bulk path.
    if (!isOurs(objects[i])) return;
  }
  // Nobody hears the exits and nothing stays to pair with: the pairs go without lookups, and the
  // manifolds the bulk removal frees are no longer known to the tracker.
  tracker_.clear();
  world_->removeAllObjects(*broadphase_);
  // Cleared so that later removal of each component does not ask the world to take out an object
  // it no longer holds.
  for (const auto& b : bodies_) b->inWorld = false;
  for (const auto& c : colliders_) c->inWorld = false;
  // These are raw pointers to objects that have just left the world, and the next step must not
  // touch them.
  wokenStatics_.clear();
}

void Simulation::releaseSpareMemory() {
  // A fresh solver: its pools are as large as the largest batch it ever solved, and it keeps
  // nothing between steps that the simulation needs (warm starting lives in the manifolds).
  auto solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  // The world has to point at the new solver before the assignment below frees the old one.
  world_->setConstraintSolver(solver.get());
  solver_ = std::move(solver);
  world_->releaseSpareMemory();
  dispatcher_->releaseSpareMemory();
  broadphase_->releaseSpareMemory();
  tracker_.releaseSpareMemory();
  releaseSpareCapacity(moved_);
}

void Simulation::syncTransforms() {
  for (auto& owned : bodies_) {
    BodyRecord& b = *owned;
    // A queued body is read afresh from its transform when it is rebuilt, so looking at it here
    // would be wasted.
    if (!b.inWorld || b.dirty) continue;
    Transform& t = b.rigidbody->transform();
    // The layer is the body's collision group, fixed when it is inserted, so a change takes a
    // rebuild.
    if (t.gameObject().layer() != b.layer) {
      queue(b);
      continue;
    }
    bool membersMoved = false;
    for (ColliderRecord* m : b.members) {
      Transform& mt = m->collider->transform();
      // A trigger has its own object and thus its own group. A solid collider shares its body's
      // group, so its own layer does not matter here.
      if (m->layer != mt.gameObject().layer() && m->trigger) queue(*m);
      // A member's stamp covers the transforms from it up to but not including the body. Moving
      // the body therefore leaves it alone, while shifting a child under the body changes the
      // body's shape.
      if (&mt != &t && chainStamp(&mt, &t) != m->stamp) membersMoved = true;
    }
    const std::uint64_t stamp = chainStamp(&t, nullptr);
    // Scale is built into the shapes, so scaling from 1 to 2 needs a rebuild, while a plain move
    // from x = 0 to x = 5 is a cheap teleport. Scale is compared only after the stamp changed.
    if (membersMoved || (stamp != b.stamp && t.lossyScale() != b.scale)) {
      queue(b);
    } else if (stamp != b.stamp) {
      teleport(b);
    }
  }

  // Attaching removes the collider from statics_ by swapping, which would upset the loop over that
  // list, so adoptions wait until it ends.
  std::vector<std::pair<ColliderRecord*, BodyRecord*>> adopted;
  for (ColliderRecord* c : statics_) {
    if (c->dirty) continue;
    Transform& t = c->collider->transform();
    if (c->layer != t.gameObject().layer()) {
      queue(*c);
      continue;
    }
    const std::uint64_t stamp = chainStamp(&t, nullptr);
    if (stamp == c->stamp) continue;
    // Stored before the cases below, so one move is handled once.
    c->stamp = stamp;
    if (BodyRecord* owner = ownerOf(t)) {
      adopted.emplace_back(c, owner);  // re-parented under a body
    } else if (t.lossyScale() != c->scale) {
      queue(*c);
    } else {
      // A move at unchanged scale keeps the shape and object and shifts only the pose and box.
      c->object->setWorldTransform(poseOf(t) * c->offset);
      world_->updateSingleAabb(c->object.get());
      // Awake for one step so its pairs are looked at even against sleeping bodies.
      c->object->forceActivationState(ACTIVE_TAG);
      wokenStatics_.push_back(c->object.get());
    }
  }
  for (auto [c, owner] : adopted) attach(*c, owner);

  // Editing a mesh changes no transform, so the stamps cannot show it; the mesh's own version is
  // compared instead.
  for (ColliderRecord* c : meshColliders_) {
    const auto& mesh = static_cast<const MeshCollider*>(c->collider)->sharedMesh();
    if (!c->dirty && mesh && mesh->version() != c->meshVersion) queue(*c);
  }
}

void Simulation::writeBack() {
  // Sorting is skipped when no body has another above it. Were a child written first, writing its
  // parent would carry it away from its simulated pose.
  if (nestedBodies_ > 0) {
    // Parents first: writing a parent moves its children's world poses.
    std::sort(moved_.begin(), moved_.end(),
              [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
  }
  for (BodyRecord* b : moved_) {
    b->moved = false;
    // The motion state holds the pose of the centre of mass along the principal axes; objectPose
    // turns that into the pose of the object's own origin.
    const btTransform pose = b->objectPose(b->motion->pose);
    Transform& t = b->rigidbody->transform();
    t.setPositionAndRotation(fromBt(pose.getOrigin()), fromBt(pose.getRotation()));
    // Taken after the write, or the next syncTransforms would mistake the simulation's own
    // movement for a user's and teleport the body.
    b->stamp = chainStamp(&t, nullptr);
    placeTriggers(*b);
  }
  moved_.clear();
}

void Simulation::breakJoints(std::vector<Ref<Joint>>& broken) {
  for (auto& owned : joints_) {
    JointRecord& j = *owned;
    // A joint without a constraint holds nothing and so has no load to test.
    if (!j.constraint || !j.a) continue;
    const btVector3 force = j.feedback.m_appliedForceBodyA;
    const btRigidBody& a = *j.a->body;
    // For a centre of mass 2 m along x from the anchor and a force of 10 along y, the cross
    // product adds 20 to the torque about z.
    const btVector3 anchor = (j.a->objectPose() * j.frameInA).getOrigin();
    // Bullet reports the torque about A's centre of mass; move it to the anchor.
    const btVector3 torque =
        j.feedback.m_appliedTorqueBodyA + (a.getCenterOfMassPosition() - anchor).cross(force);
    j.lastForce = fromBt(force);
    j.lastTorque = fromBt(torque);
    const Joint& joint = *j.joint;
    // The comparison is strict, so a joint with an infinite limit does not break.
    if (force.length() > joint.breakForce() || torque.length() > joint.breakTorque()) {
      // Stays set so that neither a rebuilt body nor jointChanged queues the joint again before
      // step() destroys it.
      j.broken = true;
      releaseConstraint(j);
      broken.emplace_back(j.joint);
    }
  }
}

void Simulation::deliver(const std::vector<TriggerEvent>& triggers,
                         const std::vector<CollisionEvent>& collisions) {
  if (muted_) return;
  for (const TriggerEvent& e : triggers) {
    for (int side = 0; side < 2; ++side) {
      // A receiver may have ended the pair (disabled a collider) since the event was made.
      if (e.kind != TriggerEvent::Exit && !tracker_.triggerTouching(e.key)) break;
      Collider* self = (side == 0 ? e.a : e.b).get();
      Collider* other = (side == 0 ? e.b : e.a).get();
      // An earlier callback may have destroyed either collider, and the hook needs both.
      if (!self || !other) break;
      auto hook = [&e, other](Component& c) {
        if (e.kind == TriggerEvent::Enter) c.onTriggerEnter(*other);
        if (e.kind == TriggerEvent::Stay) c.onTriggerStay(*other);
        if (e.kind == TriggerEvent::Exit) c.onTriggerExit(*other);
      };
      GameObject* own = &self->gameObject();
      Rigidbody* body = (side == 0 ? e.bodyA : e.bodyB).get();
      notifyObject(own, hook);
      // The body's object also hears about colliders on its children, but is not told twice when
      // the collider sits on the body's own object.
      if (body && &body->gameObject() != own) notifyObject(&body->gameObject(), hook);
    }
  }
  for (const CollisionEvent& e : collisions) {
    for (int side = 0; side < 2; ++side) {
      for (const Ref<GameObject>& receiver : e.receivers[side]) {
        // Checked before each receiver, so that once one of them ends the contact the rest of this
        // side no longer hear of its start.
        if (e.enter && !tracker_.collisionTouching(e.key)) break;
        const Collision& record = e.record[side];
        notifyObject(receiver.get(), [&e, &record](Component& c) {
          if (e.enter) {
            c.onCollisionEnter(record);
          } else {
            c.onCollisionExit(record);
          }
        });
      }
    }
  }
}

// ---- building ---------------------------------------------------------------------------------

template <class Record>
void Simulation::rebuildQueued(std::vector<Record*>& dirty, void (Simulation::*rebuild)(Record&)) {
  // Rebuilding may queue more; those wait in the emptied list for the next round.
  auto batch = std::move(dirty);
  // A moved-from vector is valid but its content is unspecified; clearing it makes it surely empty
  // for records queued during this round.
  dirty.clear();
  for (Record* r : batch) {
    if (!r) continue;  // deleted while queued
    // Reset before the rebuild, so a record queued again while it is being built is listed anew.
    r->queued = false;
    // It may have been built since it was queued: rebuildBody builds its dirty members and
    // rebuildJoint the bodies it needs.
    if (r->dirty) (this->*rebuild)(*r);
  }
}

void Simulation::flush() {
  if (stepping_) return;
  while (!dirtyColliders_.empty() || !dirtyBodies_.empty() || !dirtyJoints_.empty()) {
    // Colliders first (bodies use their shapes), then bodies, then the joints between them.
    rebuildQueued(dirtyColliders_, &Simulation::rebuildCollider);
    // Starting over keeps the order. A body that hands a collider to a new owner, for example,
    // queues that collider, which must have its shape before further bodies or joints are built.
    if (!dirtyColliders_.empty()) continue;
    rebuildQueued(dirtyBodies_, &Simulation::rebuildBody);
    if (!dirtyColliders_.empty() || !dirtyBodies_.empty()) continue;
    rebuildQueued(dirtyJoints_, &Simulation::rebuildJoint);
  }
}

BodyRecord* Simulation::built(BodyRecord& record) {
  flush();
  // Null if the body is still not in the world, as when flush() could not run during a step;
  // callers must allow for that.
  return record.body && record.inWorld ? &record : nullptr;
}

BodyRecord* Simulation::ownerOf(const Transform& t) const {
  // The search starts at the transform itself and the nearest enabled body wins, so a collider
  // under a nested body belongs to that one and not to the outer one.
  for (const Transform* p = &t; p; p = p->parent()) {
    if (Rigidbody* rb = enabledBodyOn(p->gameObject())) return rb->record_;
  }
  return nullptr;
}

void Simulation::addObject(btCollisionObject& o, int layer) {
  world_->addCollisionObject(&o, groupOf(layer), kAllGroups);
}

void Simulation::removeOwnObject(ColliderRecord& c) {
  if (c.inWorld) {
    // The world and wokenStatics_ hold raw pointers to the object, so both let go of it before it
    // is freed.
    world_->removeCollisionObject(c.object.get());
    c.inWorld = false;
    eraseValue(wokenStatics_, c.object.get());
  }
  c.object.reset();
  // SIZE_MAX means the record is not in statics_, as for triggers under a body.
  if (c.staticIndex != SIZE_MAX) {
    swapRemove(statics_, c.staticIndex, &ColliderRecord::staticIndex);
    c.staticIndex = SIZE_MAX;
  }
}

void Simulation::takeOutOfWorld(BodyRecord& b) {
  // A copy, because releaseConstraint erases each joint from b.joints. Joints that are not broken
  // are queued to be built again once the body is back.
  auto joints = b.joints;
  for (JointRecord* j : joints) {
    releaseConstraint(*j);
    if (!j->broken) queue(*j);
  }
  if (b.inWorld) {
    world_->removeRigidBody(b.body.get());
    b.inWorld = false;
  }
  // Points the body at a shape that stays before the compound is freed. The btRigidBody itself is
  // kept, so its velocities outlast a rebuild.
  if (b.body) b.body->setCollisionShape(&emptyShape_);
  b.compound.reset();
  b.children.clear();
  b.triggers.clear();
}

void Simulation::releaseShape(ColliderRecord& c) {
  removeOwnObject(c);
  BodyRecord* b = c.body;
  // Only a collider in children is part of the body's Bullet shape; a trigger can go while the
  // body stays in. The body is not queued here, so callers that take it out must do that.
  if (b && std::find(b->children.begin(), b->children.end(), &c) != b->children.end()) takeOutOfWorld(*b);
}

void Simulation::detach(ColliderRecord& c) {
  releaseShape(c);
  BodyRecord* b = c.body;
  if (!b) return;
  eraseValue(b->members, &c);
  eraseValue(b->triggers, &c);
  // Queued while c.body still names it, so that the body is rebuilt without this collider.
  queue(*b);
  c.body = nullptr;
}

void Simulation::attach(ColliderRecord& c, BodyRecord* body) {
  // Also done when the owner stays the same or is null, so the old object is gone and the collider
  // is listed in at most one body.
  detach(c);
  c.body = body;
  if (body) {
    body->members.push_back(&c);
    queue(*body);
  }
  // The collider is rebuilt too, since its owner decides whether it has an object of its own and
  // which kind, and whether a concave mesh becomes a hull.
  queue(c);
}

void Simulation::rebuildCollider(ColliderRecord& c) {
  c.dirty = false;
  releaseShape(c);  // a body's compound may still point at the old shape
  const Collider& collider = *c.collider;
  const Transform& t = collider.transform();
  c.scale = t.lossyScale();
  c.layer = t.gameObject().layer();
  c.trigger = collider.isTrigger();
  BuiltShape built = ShapeFactory::build(collider, c.scale, c.body != nullptr, c.warnedConcave);
  c.shape = std::move(built.shape);
  c.triangles = std::move(built.triangles);
  c.offset = built.offset;
  c.volume = built.volume;
  if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider); mesh && mesh->sharedMesh()) {
    c.meshVersion = mesh->sharedMesh()->version();
  }
  // The body's shape, mass centre and inertia depend on this collider. When rebuildBody is the
  // caller it clears the mark again.
  if (c.body) queue(*c.body);
  // Nothing more to make without a shape, and a solid collider on a body collides through that
  // body.
  if (!c.shape || (c.body && !c.trigger)) return;

  // Static colliders and triggers have their own Bullet object.
  c.object = std::make_unique<btCollisionObject>();
  c.object->setCollisionShape(c.shape.get());
  c.object->setUserIndex(kColliderObject);
  c.object->setUserPointer(&c);
  // A trigger on a body is kinematic because placeTriggers moves it along; without a body the
  // object is static.
  int flags = c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object->setCollisionFlags(flags);
  c.object->setWorldTransform(poseOf(t) * c.offset);
  // A moving trigger must not fall asleep. A static one starts asleep, which keeps its box out of
  // the per-step updates.
  c.object->forceActivationState(c.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  addObject(*c.object, c.layer);
  c.inWorld = true;
  if (!c.body) {
    // Covers the whole chain up to the root, so moving any ancestor is noticed. Members of a body
    // get a shorter stamp in rebuildBody.
    c.stamp = chainStamp(&t, nullptr);
    c.staticIndex = statics_.size();
    statics_.push_back(&c);
  }
}

void Simulation::rebuildBody(BodyRecord& b) {
  b.dirty = false;
  takeOutOfWorld(b);
  Rigidbody& rb = *b.rigidbody;
  Transform& t = rb.transform();

  // Colliders re-parented out of the subtree find their new owner.
  auto members = b.members;
  // Loops over a copy because attach() takes the collider out of b.members.
  for (ColliderRecord* m : members) {
    if (!m->collider->transform().isChildOf(t)) attach(*m, ownerOf(m->collider->transform()));
  }
  for (ColliderRecord* m : b.members) {
    // Built here so that the shapes exist before they are gathered below; rebuildCollider does not
    // change the member list.
    if (m->dirty) rebuildCollider(*m);
  }
  b.dirty = false;  // rebuilding members queued the body again; it is being built now

  const bool wasNested = b.nested;
  b.depth = 0;
  // The number of ancestors, by which writeBack puts parents before children.
  for (const Transform* p = t.parent(); p; p = p->parent()) ++b.depth;
  b.nested = t.parent() && ownerOf(*t.parent());
  // Adds 1, 0 or -1, so rebuilding a body that stays nested does not count it twice.
  nestedBodies_ += static_cast<int>(b.nested) - static_cast<int>(wasNested);
  b.layer = t.gameObject().layer();
  b.scale = t.lossyScale();

  const btTransform objectPose = poseOf(t);
  const btTransform toObject = objectPose.inverse();
  for (ColliderRecord* m : b.members) {
    const Transform& mt = m->collider->transform();
    // The shape's pose in the body object's frame, free of scale because poseOf leaves it out.
    m->local = toObject * poseOf(mt) * m->offset;
    m->stamp = chainStamp(&mt, &t);
    if (!m->shape) continue;
    (m->trigger ? b.triggers : b.children).push_back(m);
  }
  // Creation order, so a compound's child order (and so contact order) is deterministic.
  auto byId = [](const ColliderRecord* x, const ColliderRecord* y) { return x->id < y->id; };
  std::sort(b.children.begin(), b.children.end(), byId);

  btCollisionShape* shape = &emptyShape_;
  b.principal.setIdentity();
  // A cube of side 1 and mass 1 has (1 + 1) / 12 = 1/6 about each axis.
  b.unitInertia = btVector3(1, 1, 1) / 6;  // a unit cube's, so a shapeless body can still turn
  // A single shape needs no compound: the body's frame is simply the shape's own. A custom centre
  // of mass has to shift the shape within the body, which takes the compound path.
  if (b.children.size() == 1 && !rb.customCenterOfMass_) {
    shape = b.children.front()->shape.get();
    b.principal = b.children.front()->local;
    // Worked out for mass 1 and multiplied by the real mass later, so a new mass needs no new
    // shape.
    shape->calculateLocalInertia(1, b.unitInertia);
  } else if (!b.children.empty()) {
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
    std::vector<btScalar> masses;
    float total = 0.0f;
    for (ColliderRecord* m : b.children) total += m->volume;
    for (ColliderRecord* m : b.children) {
      b.compound->addChildShape(m->local, m->shape.get());
      // Volumes 1 and 3 give shares 0.25 and 0.75. If all volumes are zero each child gets an
      // equal share, which avoids dividing by zero.
      masses.push_back(total > 0.0f ? m->volume / total : btScalar(1) / b.children.size());
    }
    // Reads the child poses in the object's frame, so it runs before they are shifted below. The
    // shares add up to 1, so the inertia is again for unit mass.
    b.compound->calculatePrincipalAxisTransform(masses.data(), b.principal, b.unitInertia);
    // Moves only the origin; the axes and inertia stay as computed from the shapes.
    if (rb.customCenterOfMass_) b.principal.setOrigin(toBt(rb.centerOfMass_));
    const btTransform fromPrincipal = b.principal.inverse();
    // Bullet places a body by its centre of mass, so the child poses are restated from the
    // principal frame. The false puts off the box update, which is then done once after the loop.
    for (int i = 0; i < b.compound->getNumChildShapes(); ++i) {
      b.compound->updateChildTransform(i, fromPrincipal * b.children[static_cast<std::size_t>(i)]->local,
                                       false);
    }
    b.compound->recalculateLocalAabb();
    shape = b.compound.get();
  } else if (rb.customCenterOfMass_) {
    b.principal.setOrigin(toBt(rb.centerOfMass_));
  }

  const btTransform centre = objectPose * b.principal;
  if (!b.body) {
    b.motion = std::make_unique<BodyMotionState>(b, moved_);
    // Set before the body is made, because btRigidBody's constructor reads its starting pose from
    // the motion state.
    b.motion->pose = centre;
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, b.motion.get(), shape, b.unitInertia * rb.mass_);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(kBodyObject);
    b.body->setUserPointer(&b);
    // A new body starts from the velocities stored on the component, which removeBody saves when a
    // body is disabled.
    b.body->setLinearVelocity(toBt(rb.velocity_));
    b.body->setAngularVelocity(toBt(rb.angularVelocity_));
  } else {
    b.body->setCollisionShape(shape);
  }
  b.motion->pose = centre;
  b.body->setWorldTransform(centre);
  // The interpolation state is reset with the pose, so Bullet does not take the jump for movement.
  b.body->setInterpolationWorldTransform(centre);
  b.body->setInterpolationLinearVelocity(b.body->getLinearVelocity());
  b.body->setInterpolationAngularVelocity(b.body->getAngularVelocity());
  world_->addRigidBody(b.body.get(), groupOf(b.layer), kAllGroups);
  b.inWorld = true;
  // After the insert, because adding a body can give it the world's gravity, which a body without
  // gravity must not keep.
  applySettings(b);
  b.stamp = chainStamp(&t, nullptr);
  placeTriggers(b);
  for (JointRecord* j : b.joints) queue(*j);
}

void Simulation::applySettings(BodyRecord& b) {
  const Rigidbody& rb = *b.rigidbody;
  btRigidBody& body = *b.body;
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT |
                                           btCollisionObject::CF_KINEMATIC_OBJECT);
  const bool wasKinematic = b.kinematic;
  b.kinematic = rb.isKinematic_;
  if (b.kinematic) {
    // Mass 0 makes Bullet mark the body static, so the collision flags are set after this and
    // replace that mark with the kinematic one.
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setMassProps(rb.mass_, b.unitInertia * rb.mass_);
    body.setCollisionFlags(flags);
    // Only undo what kinematic set: a package may keep a body awake on purpose.
    if (wasKinematic) body.forceActivationState(ACTIVE_TAG);
  }
  // The world-space inertia is derived from the local one just set, so it is refreshed before the
  // next solve.
  body.updateInertiaTensor();
  body.setDamping(dampingFor(rb.drag_), dampingFor(rb.angularDrag_));
  body.setFriction(rb.friction_);
  int bodyFlags = body.getFlags();
  // The flag stops the world's own setGravity from giving this body gravity again.
  body.setFlags(rb.useGravity_ ? bodyFlags & ~BT_DISABLE_WORLD_GRAVITY : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
  // Bullet stores gravity as a force scaled by the mass, so this has to follow setMassProps.
  body.setGravity(rb.useGravity_ ? toBt(gravity_) : btVector3(0, 0, 0));
  // Factor 0 blocks an axis and 1 leaves it free, so FreezePositionY alone gives the linear factor
  // (1, 0, 1).
  auto keep = [&rb](RigidbodyConstraints flag) { return hasAny(rb.constraints_, flag) ? 0.0f : 1.0f; };
  body.setLinearFactor({keep(RigidbodyConstraints::FreezePositionX), keep(RigidbodyConstraints::FreezePositionY),
                        keep(RigidbodyConstraints::FreezePositionZ)});
  body.setAngularFactor({keep(RigidbodyConstraints::FreezeRotationX), keep(RigidbodyConstraints::FreezeRotationY),
                         keep(RigidbodyConstraints::FreezeRotationZ)});
  body.activate(true);
}

void Simulation::bodySettingsChanged(BodyRecord& record) {
  // A body that is not in the world needs nothing when its kind is unchanged, as rebuildBody
  // applies the settings when it inserts it.
  if (record.kinematic != record.rigidbody->isKinematic_) {
    queue(record);  // Bullet wants a re-insert to switch kinds
  } else if (record.inWorld) {
    applySettings(record);
  }
}

void Simulation::placeTriggers(BodyRecord& b) {
  if (b.triggers.empty()) return;
  const btTransform objectPose = b.objectPose(b.motion->pose);
  for (ColliderRecord* m : b.triggers) {
    // The local pose already holds the collider's offset, so it is not applied again. Member poses
    // must be up to date, which rebuildBody sees to.
    if (m->object) m->object->setWorldTransform(objectPose * m->local);
  }
}

void Simulation::teleport(BodyRecord& b) {
  const Transform& t = b.rigidbody->transform();
  const btTransform centre = poseOf(t) * b.principal;
  // The motion state moves along with the body, since Bullet reads a kinematic body's pose from it
  // and would otherwise put the old one back. Velocities are left as they are.
  b.motion->pose = centre;
  b.body->setWorldTransform(centre);
  // A kinematic body keeps its interpolation pose: Bullet derives the velocity it pushes with.
  if (!b.kinematic) b.body->setInterpolationWorldTransform(centre);
  b.body->activate(true);
  world_->updateSingleAabb(b.body.get());
  b.stamp = chainStamp(&t, nullptr);
  placeTriggers(b);
}

// ---- joints -----------------------------------------------------------------------------------

void Simulation::releaseConstraint(JointRecord& j) {
  if (j.constraint) {
    world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
  }
  for (BodyRecord* b : {j.a, j.b}) {
    if (!b) continue;
    eraseValue(b->joints, &j);
    // Woken because a sleeping body would otherwise stay where the joint had held it.
    if (b->body) b->body->activate(true);
  }
  j.a = j.b = nullptr;
}

void Simulation::rebuildJoint(JointRecord& j) {
  j.dirty = false;
  releaseConstraint(j);
  if (j.broken) return;
  Joint& joint = *j.joint;
  GameObject& go = joint.gameObject();
  Rigidbody* own = enabledBodyOn(go);
  if (!own) {
    if (!j.warned) Log::error("Joint on '" + go.name() + "' needs an enabled Rigidbody on its object; it holds nothing");
    // Remembered so that repeated rebuilds log it once. The joint then waits until addBody queues
    // it, and finding a body clears the mark.
    j.warned = true;
    return;
  }
  j.warned = false;
  BodyRecord& a = *own->record_;
  Rigidbody* other = joint.connectedBody().get();
  // A connected body that is null or disabled has no record, and the joint then holds to the
  // world.
  BodyRecord* b = other ? other->record_ : nullptr;
  if (b == &a) {
    Log::error("Joint on '" + go.name() + "' is connected to its own body; it holds it to the world");
    b = nullptr;
  }
  // The anchor below needs both bodies' current poses and the constraint needs their btRigidBody,
  // so they are built now if they are out.
  if (!a.inWorld) rebuildBody(a);
  if (b && !b->inWorld) rebuildBody(*b);

  const btTransform poseA = a.objectPose();
  const bool toWorld = b == nullptr;
  // The anchor is kept across rebuilds unless the other side changed or jointChanged asked for a
  // new one. Taking it anew each time would turn any drift or stretch into the joint's rest pose.
  if (!j.anchored || j.anchoredToWorld != toWorld || (!toWorld && j.anchoredTo.get() != other)) {
    j.frameInA = JointFactory::anchorFrame(joint);
    const btTransform anchorWorld = poseA * j.frameInA;
    // Both frames describe the same point in the world at this moment, so a new joint starts
    // without an error to correct.
    j.frameInB = toWorld ? anchorWorld : b->objectPose().inverse() * anchorWorld;
    j.anchored = true;
    j.anchoredToWorld = toWorld;
    j.anchoredTo = toWorld ? nullptr : other;
  }
  btRigidBody& bodyB = toWorld ? btTypedConstraint::getFixedBody() : *b->body;
  // Frames are stored relative to the objects, while Bullet wants them from the centre of mass;
  // the inverse principal pose converts them. World frames need no change.
  const btTransform frameB = toWorld ? j.frameInB : b->principal.inverse() * j.frameInB;
  j.constraint = JointFactory::make(joint, *a.body, bodyB, a.principal.inverse() * j.frameInA, frameB);
  // Bullet writes into the record itself, which stays at its address because joints_ holds owning
  // pointers.
  j.constraint->setJointFeedback(&j.feedback);
  j.constraint->enableFeedback(true);
  // The second argument switches off collisions between the linked bodies, hence the negation.
  world_->addConstraint(j.constraint.get(), !joint.enableCollision());
  j.a = &a;
  a.joints.push_back(&j);
  if (b) {
    j.b = b;
    b->joints.push_back(&j);
  }
  a.body->activate(true);
}

// ---- registration -----------------------------------------------------------------------------

void Simulation::addBody(Rigidbody& rb) {
  auto owned = std::make_unique<BodyRecord>();
  BodyRecord& b = *owned;
  b.rigidbody = &rb;
  b.id = nextCreationId();
  b.index = bodies_.size();
  bodies_.push_back(std::move(owned));
  rb.record_ = &b;
  queue(b);
  // Colliders below that now belong to this body rather than to an ancestor or the world.
  for (Collider* c : rb.gameObject().getComponentsInChildren<Collider>(true)) {
    // A collider with a nearer enabled body resolves to that one and stays with it.
    if (c->record_ && ownerOf(c->transform()) == &b) attach(*c->record_, &b);
  }
  // Joints that wait for this body, on its object or connected to it.
  for (auto& j : joints_) {
    if (j->broken) continue;
    if (&j->joint->gameObject() == &rb.gameObject() || j->joint->connectedBody().get() == &rb) queue(*j);
  }
}

void Simulation::removeBody(Rigidbody& rb, bool notify) {
  BodyRecord* b = rb.record_;
  if (!b) return;
  if (b->body) {
    // Saved before the btRigidBody is freed, so a body enabled again goes on at the same speed.
    rb.velocity_ = fromBt(b->body->getLinearVelocity());
    rb.angularVelocity_ = fromBt(b->body->getAngularVelocity());
  }
  takeOutOfWorld(*b);
  std::vector<CollisionEvent> collisions;
  tracker_.endPairsOf(*b, collisions, notify && !muted_);
  // Cleared before the owner searches below, so that ownerOf passes over this body and finds the
  // next one up, or none.
  rb.record_ = nullptr;
  auto members = b->members;
  for (ColliderRecord* m : members) {
    removeOwnObject(*m);
    // Cut by hand so that attach() does not detach from, and queue, the body that is being
    // removed.
    m->body = nullptr;
    attach(*m, ownerOf(m->collider->transform()));
  }
  // The queue, moved_ and the nested count let go of the record before swapRemove frees it.
  unqueue(*b);
  eraseValue(moved_, b);
  if (b->nested) --nestedBodies_;
  swapRemove(bodies_, b->index, &BodyRecord::index);
  // Delivered last, as callbacks may add or remove components; the lists are consistent again and
  // b is no longer used.
  if (notify) deliver({}, collisions);
}

void Simulation::addCollider(Collider& collider) {
  auto owned = std::make_unique<ColliderRecord>();
  ColliderRecord& c = *owned;
  c.collider = &collider;
  c.id = collider.creationId();
  c.index = colliders_.size();
  colliders_.push_back(std::move(owned));
  collider.record_ = &c;
  if (dynamic_cast<MeshCollider*>(&collider)) {
    c.meshIndex = meshColliders_.size();
    meshColliders_.push_back(&c);
  }
  attach(c, ownerOf(collider.transform()));
}

void Simulation::removeCollider(Collider& collider, bool notify) {
  ColliderRecord* c = collider.record_;
  if (!c) return;
  // Out of the world first so its manifolds end, then the pairs (whose exits still name the
  // body it moved with), then off the body.
  releaseShape(*c);
  std::vector<TriggerEvent> triggers;
  std::vector<CollisionEvent> collisions;
  tracker_.endPairsOf(*c, triggers, collisions, notify && !muted_);
  detach(*c);
  collider.record_ = nullptr;
  unqueue(*c);
  if (c->meshIndex != SIZE_MAX) swapRemove(meshColliders_, c->meshIndex, &ColliderRecord::meshIndex);
  swapRemove(colliders_, c->index, &ColliderRecord::index);
  // Both lists of exits were filled while the record still existed; by now it is freed, and
  // callbacks may run.
  if (notify) deliver(triggers, collisions);
}

void Simulation::addJoint(Joint& joint) {
  auto owned = std::make_unique<JointRecord>();
  JointRecord& j = *owned;
  j.joint = &joint;
  j.id = nextCreationId();
  j.index = joints_.size();
  joints_.push_back(std::move(owned));
  joint.record_ = &j;
  // Built at the next flush, so the joint may be added before the body it needs.
  queue(j);
}

void Simulation::removeJoint(Joint& joint) {
  JointRecord* j = joint.record_;
  if (!j) return;
  releaseConstraint(*j);
  unqueue(*j);
  joint.record_ = nullptr;
  swapRemove(joints_, j->index, &JointRecord::index);
}

void Simulation::jointChanged(JointRecord& record, bool reanchor) {
  // The next rebuild then takes the anchor from where the bodies are at that time.
  if (reanchor) record.anchored = false;
  if (!record.broken) queue(record);
}

// ---- world settings and queries ---------------------------------------------------------------

void Simulation::setGravity(Vector3 gravity) {
  gravity_ = gravity;
  world_->setGravity(toBt(gravity));
  for (auto& b : bodies_) {
    if (b->inWorld && b->rigidbody->useGravity_) {
      // Bullet's own setGravity skips sleeping bodies, so each body with gravity is set here and
      // woken to respond.
      b->body->setGravity(toBt(gravity));
      b->body->activate(true);
    }
  }
}

void Simulation::ignoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) {
    Log::error("Physics.ignoreLayerCollision: layers " + std::to_string(a) + " and " + std::to_string(b) +
               " must be within 0-31");
    return;
  }
  // Both directions are written so the masks stay symmetric: ignoring 3 and 5 clears bit 5 of mask
  // 3 and bit 3 of mask 5. With equal layers the same bit is written twice, which does no harm.
  for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
    const std::uint32_t mask = broadphase_->collisionMask(x);
    broadphase_->setCollisionMask(x, ignore ? mask & ~(1u << y) : mask | (1u << y));
  }
  // Re-insert the objects of both layers so pairs end or start now, not when they next move.
  btCollisionObjectArray& objects = world_->getCollisionObjectArray();
  const int groups = groupOf(a) | groupOf(b);
  for (int i = 0; i < objects.size(); ++i) {
    btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle();
    // An object without a proxy is not in the broadphase and has no pairs to renew.
    if (proxy && (proxy->m_collisionFilterGroup & groups)) world_->refreshBroadphaseProxy(objects[i]);
  }
}

bool Simulation::getIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return false;
  // One direction is enough because ignoreLayerCollision writes both.
  return (broadphase_->collisionMask(a) & (1u << b)) == 0;
}

bool Simulation::raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, int layerMask,
                         bool hitTriggers) {
  // The negated comparison also turns away a NaN distance, which a plain "less than 0" would let
  // through.
  if (direction.sqrMagnitude() < 1e-12f || !(maxDistance >= 0.0f)) {
    Log::error("Physics.raycast needs a non-zero direction and a distance of 0 or more");
    return false;
  }
  // Builds what is queued so that new colliders can be hit; it does not itself look for moved
  // transforms.
  flush();
  if (aabbsStale_) {
    world_->updateAabbs();  // bodies moved in the last step after their boxes were taken
    aabbsStale_ = false;
  }
  struct Closest : btCollisionWorld::ClosestRayResultCallback {
    Closest(const btVector3& from, const btVector3& to, int mask, bool triggers)
        : ClosestRayResultCallback(from, to), mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      // Triggers are the objects made without contact response, which is how they are told apart
      // here. This test stands in for Bullet's own group filter.
      return isOurs(o) && (proxy->m_collisionFilterGroup & mask) != 0 && (triggers || o->hasContactResponse());
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
      // For a compound Bullet reports the child's index here, which colliderAt needs to tell which
      // collider of the body was hit; -1 means no such index was given.
      child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
      return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }
    int mask;
    bool triggers;
    int child = -1;
  };
  const float distance = std::min(maxDistance, kMaxRayDistance);
  const btVector3 from = toBt(origin);
  const btVector3 to = from + toBt(direction.normalized()) * distance;
  Closest ray(from, to, layerMask, hitTriggers);
  // Bullet's default convex ray test drifts by centimetres on large boxes; GJK stays exact.
  ray.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  world_->rayTest(from, to, ray);
  if (!ray.hasHit()) return false;
  ColliderRecord* c = colliderAt(ray.m_collisionObject, ray.child);
  if (!c) return false;
  hit.point = fromBt(ray.m_hitPointWorld);
  hit.normal = fromBt(ray.m_hitNormalWorld.normalized());
  // The fraction is of the shortened ray, so it is multiplied by the same length: 0.25 of a 10 m
  // ray is 2.5 m.
  hit.distance = ray.m_closestHitFraction * distance;
  hit.collider = c->collider;
  hit.rigidbody = c->body ? c->body->rigidbody : nullptr;
  return true;
}

bool Simulation::worldBounds(ColliderRecord& c, Vector3& lo, Vector3& hi) {
  flush();
  btTransform pose;
  if (c.object && c.inWorld) {
    // A collider with its own object is asked first; a solid one on a body has none, so its pose
    // is derived from the body's.
    pose = c.object->getWorldTransform();
  } else if (c.shape && c.body && c.body->inWorld) {
    pose = c.body->objectPose() * c.local;
  } else {
    // Without a shape in the world there are no bounds, and lo and hi are left untouched.
    return false;
  }
  btVector3 min, max;
  c.shape->getAabb(pose, min, max);
  lo = fromBt(min);
  hi = fromBt(max);
  return true;
}

}  // namespace engine::physics_detail
