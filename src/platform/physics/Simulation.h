#pragma once

// Internal: the Bullet world of a run and the records of the enabled physics components.
//
// Components register when enabled and unregister when disabled; everything Bullet needs is
// built lazily before the next step (or query), so a scene builder adding thousands of colliders
// pays for each once. Packages on Bullet (the vehicle) may add actions and constraints to
// dynamicsWorld(): one step is stepSimulation(0.02, 0), a single substep that runs the actions.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Vector3.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/CollisionDispatcher.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/JointRecord.h"
#include "platform/physics/LayeredBroadphase.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/RaycastHit.h"

namespace engine {
class Scene;
class Collider;
class GameObject;
class Joint;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::physics_detail {

class Simulation {
 public:
  Simulation();
  ~Simulation();
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  /// Returns the Bullet world; the same object for the whole run.
  btDiscreteDynamicsWorld& dynamicsWorld() { return *world_; }

  /// Builds what changed, advances the world by `dt` seconds, writes the moved bodies back to
  /// their Transforms, breaks overloaded joints and delivers the step's notifications.
  void step(double dt);
  /// Stops (true) or resumes delivering notifications; pairs are still tracked.
  void setMuted(bool muted) { muted_ = muted; }
  /// Mutes the notifications for a scene unload; when every record belongs to `leaving` and
  /// every object in the world is one of theirs, takes them all out of Bullet at once, so each
  /// component's removal then leaves only its record (linear in the objects, no pair lookups).
  void sceneUnloading(const Scene& leaving);
  /// Gives back the memory Bullet and the records kept from a burst of bodies, contacts and
  /// pairs, changing nothing the simulation does. step() calls it once the number of bodies has
  /// fallen to a quarter of its peak.
  void releaseSpareMemory();

  Vector3 gravity() const { return gravity_; }
  void setGravity(Vector3 gravity);
  void ignoreLayerCollision(int a, int b, bool ignore);
  bool getIgnoreLayerCollision(int a, int b) const;
  bool raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, int layerMask,
               bool hitTriggers);

  // Component registration (enable / disable / change).
  void addBody(Rigidbody& body);
  /// Takes the body out; its colliders fall to an ancestor's body or become static. `notify`:
  /// deliver the collision exits it ends (false from a destructor).
  void removeBody(Rigidbody& body, bool notify = true);
  /// Applies mass, drag, gravity and axis locks to a built body now.
  void bodySettingsChanged(BodyRecord& record);
  /// Rebuilds the body before the next step (kinematic switch, centre of mass).
  void bodyChanged(BodyRecord& record) { queue(record); }
  /// Builds what waits so the body can be read or pushed; never rebuilds during a step.
  BodyRecord* built(BodyRecord& record);
  /// Appends what the body touches as of the last step (ContactTracker::touching).
  void touching(const BodyRecord& record, std::vector<Collision>& out) const { tracker_.touching(record, out); }

  void addCollider(Collider& collider);
  /// Takes the collider out, delivering the trigger and collision exits it ends when `notify`.
  void removeCollider(Collider& collider, bool notify = true);
  void colliderChanged(ColliderRecord& record) { queue(record); }
  /// Reads the collider's world box in metres; false when it has no shape in the world.
  bool worldBounds(ColliderRecord& record, Vector3& lo, Vector3& hi);

  void addJoint(Joint& joint);
  void removeJoint(Joint& joint);
  void jointChanged(JointRecord& record, bool reanchor);

 private:
  /// Marks a record for rebuilding at the next flush.
  template <class Record>
  void queue(Record& r) {
    r.dirty = true;
    if (r.queued) return;
    r.queued = true;
    r.queuedAt = dirtyListOf<Record>().size();
    dirtyListOf<Record>().push_back(&r);
  }
  /// Takes a record being deleted out of its dirty list (leaving a gap the flush skips), so
  /// deleting thousands at once doesn't search the list for each.
  template <class Record>
  void unqueue(Record& r) {
    if (!r.queued) return;
    dirtyListOf<Record>()[r.queuedAt] = nullptr;
    r.queued = false;
  }
  /// Returns the list where records of this kind wait for the next flush.
  template <class Record>
  std::vector<Record*>& dirtyListOf() {
    if constexpr (std::is_same_v<Record, BodyRecord>) {
      return dirtyBodies_;
    } else if constexpr (std::is_same_v<Record, ColliderRecord>) {
      return dirtyColliders_;
    } else {
      static_assert(std::is_same_v<Record, JointRecord>);
      return dirtyJoints_;
    }
  }
  /// Rebuilds the records queued in `dirty` so far and empties it.
  template <class Record>
  void rebuildQueued(std::vector<Record*>& dirty, void (Simulation::*rebuild)(Record&));
  void flush();
  void syncTransforms();
  void writeBack();
  void breakJoints(std::vector<Ref<Joint>>& broken);
  void deliver(const std::vector<TriggerEvent>& triggers, const std::vector<CollisionEvent>& collisions);

  static Rigidbody* enabledBodyOn(const GameObject& go);
  BodyRecord* ownerOf(const Transform& t) const;
  void attach(ColliderRecord& c, BodyRecord* body);
  void detach(ColliderRecord& c);
  void takeOutOfWorld(BodyRecord& b);
  void removeOwnObject(ColliderRecord& c);
  /// Takes the collider's shape out of the world: its own object, or its body's compound.
  void releaseShape(ColliderRecord& c);
  void rebuildCollider(ColliderRecord& c);
  void rebuildBody(BodyRecord& b);
  void applySettings(BodyRecord& b);
  void placeTriggers(BodyRecord& b);
  void teleport(BodyRecord& b);
  void releaseConstraint(JointRecord& j);
  void rebuildJoint(JointRecord& j);
  void addObject(btCollisionObject& o, int layer);
  void releaseAfterBurst();

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<CollisionDispatcher> dispatcher_;
  std::unique_ptr<LayeredBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<DynamicsWorld> world_;
  PairFilter pairFilter_;
  ContactTracker tracker_;
  btEmptyShape emptyShape_;

  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::vector<std::unique_ptr<JointRecord>> joints_;
  std::vector<ColliderRecord*> statics_;        // static colliders with their own object
  std::vector<ColliderRecord*> meshColliders_;  // watched for mesh edits
  std::vector<BodyRecord*> dirtyBodies_;
  std::vector<ColliderRecord*> dirtyColliders_;
  std::vector<JointRecord*> dirtyJoints_;
  std::vector<BodyRecord*> moved_;  // filled by the motion states during a step
  std::vector<btCollisionObject*> wokenStatics_;  // moved static colliders, awake for one step
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  int nestedBodies_ = 0;
  int peakBodies_ = 0;  // most bodies in the world since the last release
  bool stepping_ = false;
  bool aabbsStale_ = false;  // bodies moved since the broadphase boxes were last updated
  bool muted_ = false;
};

}  // namespace engine::physics_detail
