#pragma once

// Internal: turns Bullet's manifold start/end callbacks into trigger and collision pairs, and
// pairs into the step's notifications.
//
// Bullet reports a manifold when it gains its first point and when it loses its last (or is
// freed), so bookkeeping costs nothing for contacts that persist, and a sleeping body resting in
// a trigger keeps its manifold and keeps reporting "stay". A pair is one trigger collider with
// one other collider (a compound body's children count one by one), or two parties of a
// collision (a body with all its colliders, or one static collider).
//
// Invariant: every pair whose manifold count is 0 is listed as changed, so the changed lists
// alone say which pairs a record being deleted still takes part in. The changed keys are also
// filed under both parties' ids, so deleting a record looks at its own pairs only: removing many
// bodies at once (a scene switch over thousands of pieces) costs time linear in their contacts.

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/core/Ref.h"
#include "platform/physics/Collision.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

struct BodyRecord;
struct ColliderRecord;

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

/// One side of a collision: a body, or a static collider.
struct Party {
  BodyRecord* body = nullptr;
  ColliderRecord* collider = nullptr;  // set when body is null
  std::uint64_t id() const;
  const btCollisionObject* object() const;
};

struct TriggerEvent {
  enum Kind { Exit, Enter, Stay };
  Kind kind;
  PairKey key;
  Ref<Collider> a;
  Ref<Collider> b;
  Ref<Rigidbody> bodyA;  // the body each collider moved with when the event was made
  Ref<Rigidbody> bodyB;
};

struct CollisionEvent {
  bool enter;
  PairKey key;
  Collision record[2];                       // what side i is told about the other side
  std::vector<Ref<GameObject>> receivers[2];  // objects whose components hear side i
};

class ContactTracker {
 public:
  ContactTracker();
  ~ContactTracker();
  ContactTracker(const ContactTracker&) = delete;
  ContactTracker& operator=(const ContactTracker&) = delete;

  /// Appends the step's notifications in delivery order: trigger exits, enters, stays; collision
  /// exits, enters; each sorted by pair key (creation ids).
  void collect(std::vector<TriggerEvent>& triggers, std::vector<CollisionEvent>& collisions);
  /// Ends now every pair of a collider record about to be deleted; appends their exits, unless
  /// `exits` is false (nobody hears them: a scene unloading).
  void endPairsOf(const ColliderRecord& record, std::vector<TriggerEvent>& triggers,
                  std::vector<CollisionEvent>& collisions, bool exits);
  /// Ends now every collision pair of a body record about to be deleted; appends their exits,
  /// unless `exits` is false.
  void endPairsOf(const BodyRecord& record, std::vector<CollisionEvent>& collisions, bool exits);
  /// Returns whether a trigger pair is currently reported as overlapping.
  bool triggerTouching(const PairKey& key) const;
  /// Returns whether a collision pair is currently reported as touching.
  bool collisionTouching(const PairKey& key) const;
  /// Appends what `body` touches as of the last step: for each reported pair, what the body is
  /// told about the other party, as an enter would tell it, with the step's impulse.
  void touching(const BodyRecord& body, std::vector<Collision>& out) const;
  /// Forgets every pair and manifold without a notification (every party is leaving); manifolds
  /// ending later are not ours any more.
  void clear();
  /// Gives back the room a burst of contacts left in the manifold table and change lists.
  void releaseSpareMemory();

  void manifoldStarted(btPersistentManifold* manifold);
  void manifoldEnded(btPersistentManifold* manifold);

 private:
  struct TriggerPair {
    ColliderRecord* a;  // lower id
    ColliderRecord* b;
    int manifolds = 0;
    bool reported = false;
    bool entered = false;  // reported this step: no stay until the next
  };
  struct CollisionPair {
    Party parties[2];  // lower id first
    std::vector<btPersistentManifold*> manifolds;
    bool reported = false;
    Collision exitRecord[2];
    std::vector<Ref<GameObject>> receivers[2];
  };
  struct ManifoldEntry {
    bool trigger;
    PairKey key;
  };

  static TriggerEvent triggerEvent(TriggerEvent::Kind kind, const PairKey& key, const TriggerPair& pair);
  /// Fills what each side of `pair` is told about the other as of the last step, and the
  /// objects that hear it.
  static void describe(const CollisionPair& pair, Collision (&record)[2],
                       std::vector<Ref<GameObject>> (&receivers)[2]);
  CollisionEvent enterEvent(const PairKey& key, CollisionPair& pair);
  CollisionEvent exitEvent(const PairKey& key, const CollisionPair& pair);
  static void dedupe(std::vector<PairKey>& keys);
  /// Lists `key` as changed in `list` and files it under both parties' ids in `byParty`.
  static void markChanged(const PairKey& key, std::vector<PairKey>& list,
                          std::unordered_map<std::uint64_t, std::vector<PairKey>>& byParty);
  /// Takes out the changed keys filed under party `id` (empty when none).
  static std::vector<PairKey> takeChanged(std::uint64_t id,
                                          std::unordered_map<std::uint64_t, std::vector<PairKey>>& byParty);
  /// Ends the changed collision pairs of party `id` whose party passes `test`; appends their exits
  /// when `exits`.
  template <class PartyTest>
  void endCollisionsWhere(std::uint64_t id, PartyTest test, std::vector<CollisionEvent>& collisions, bool exits);

  std::map<PairKey, TriggerPair> triggers_;
  std::map<PairKey, CollisionPair> collisions_;
  std::unordered_map<const btPersistentManifold*, ManifoldEntry> manifolds_;
  std::vector<PairKey> changedTriggers_;
  std::vector<PairKey> changedCollisions_;
  std::unordered_map<std::uint64_t, std::vector<PairKey>> changedTriggersOf_;  // by party id
  std::unordered_map<std::uint64_t, std::vector<PairKey>> changedCollisionsOf_;
};

}  // namespace engine::physics_detail
