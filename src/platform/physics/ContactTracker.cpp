/*
 * Turns Bullet's contact manifold callbacks into trigger enter, stay and exit events and collision
 * enter and exit events. Manifolds that start or end update pair tables keyed by two ids and mark
 * the pair as changed; collect() later compares each marked pair with what was last reported and
 * emits the difference. Trigger pairs join two colliders, while collision pairs join two parties,
 * each a whole body or one static collider. endPairsOf() settles the marked pairs of one record
 * early, and must run while that record's Bullet objects still exist. Impulses and impact speeds
 * are read from the manifolds, so collect() belongs after the solver has run.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/SpareCapacity.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldObjectTag.h"

namespace engine::physics_detail {
namespace {

// Bullet's manifold callbacks are process-wide function pointers; one Engine (so one tracker)
// lives at a time.
ContactTracker* g_tracker = nullptr;

void onStarted(btPersistentManifold* const& m) {
  if (g_tracker) g_tracker->manifoldStarted(m);
}
void onEnded(btPersistentManifold* const& m) {
  if (g_tracker) g_tracker->manifoldEnded(m);
}

// Puts the smaller id first so both orders find the same pair: (7, 3) and (3, 7) both give {3, 7}.
PairKey makeKey(std::uint64_t a, std::uint64_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

// The body wins over the collider, so contacts on different colliders of one body fall into one
// collision pair.
Party partyOf(const btCollisionObject* o) {
  if (BodyRecord* b = bodyOf(o)) return {b, nullptr};
  return {nullptr, colliderObjectOf(o)};
}

GameObject& objectOf(const Party& p) {
  return p.body ? p.body->rigidbody->gameObject() : p.collider->collider->gameObject();
}

// Velocity of a party's material at a world point, m/s; static colliders stand still.
btVector3 velocityAt(const Party& p, const btVector3& point) {
  if (!p.body) return {0, 0, 0};
  const btRigidBody& b = *p.body->body;
  // Adds the spin's share, angular velocity cross the arm from the centre of mass: 2 rad/s about z
  // at a point 3 m along x adds 6 m/s along y.
  return b.getLinearVelocity() + b.getAngularVelocity().cross(point - b.getCenterOfMassPosition());
}

// Zero stands for infinite mass, so an impulse changes nothing in a static party's velocity.
btScalar inverseMass(const Party& p) { return p.body ? p.body->body->getInvMass() : btScalar(0); }

// Keeps each object once, in order of first appearance, so several touching colliders on one
// object don't make it a receiver twice.
void addReceiver(std::vector<Ref<GameObject>>& list, GameObject& go) {
  for (const auto& r : list) {
    if (r.get() == &go) return;
  }
  list.emplace_back(&go);
}

}  // namespace

std::uint64_t Party::id() const { return body ? body->id : collider->id; }

const btCollisionObject* Party::object() const {
  return body ? static_cast<const btCollisionObject*>(body->body.get()) : collider->object.get();
}

ContactTracker::ContactTracker() {
  g_tracker = this;
  gContactStartedCallback = onStarted;
  gContactEndedCallback = onEnded;
}

// Unhooks the callbacks only while this tracker still owns them; a tracker constructed later has
// taken them over and keeps them.
ContactTracker::~ContactTracker() {
  if (g_tracker != this) return;
  g_tracker = nullptr;
  gContactStartedCallback = nullptr;
  gContactEndedCallback = nullptr;
}

// Files a new manifold under its pair. The first contact's child indices tell which colliders of a
// compound body touch, so a manifold without contacts is turned away before that point is read.
void ContactTracker::manifoldStarted(btPersistentManifold* m) {
  const btCollisionObject* o0 = m->getBody0();
  const btCollisionObject* o1 = m->getBody1();
  if (!isOurs(o0) || !isOurs(o1) || m->getNumContacts() == 0) return;
  const btManifoldPoint& pt = m->getContactPoint(0);
  ColliderRecord* c0 = colliderAt(o0, pt.m_index0);
  ColliderRecord* c1 = colliderAt(o1, pt.m_index1);
  if (!c0 || !c1) return;
  // One trigger among the two is enough to make this an overlap. The key then uses collider ids,
  // not party ids: a body with three colliders inside a trigger can have three trigger pairs, but
  // on a floor it has one collision pair.
  if (c0->trigger || c1->trigger) {
    PairKey key = makeKey(c0->id, c1->id);
    auto [it, fresh] = triggers_.try_emplace(key);
    if (fresh) {
      it->second.a = c0->id < c1->id ? c0 : c1;
      it->second.b = c0->id < c1->id ? c1 : c0;
    }
    // Several manifolds can serve one pair, so only the step from 0 to 1 counts as a change of
    // state.
    if (++it->second.manifolds == 1) markChanged(key, changedTriggers_, changedTriggersOf_);
    manifolds_[m] = {true, key};
    return;
  }
  Party p0 = partyOf(o0), p1 = partyOf(o1);
  PairKey key = makeKey(p0.id(), p1.id());
  auto [it, fresh] = collisions_.try_emplace(key);
  if (fresh) {
    it->second.parties[0] = p0.id() < p1.id() ? p0 : p1;
    it->second.parties[1] = p0.id() < p1.id() ? p1 : p0;
  }
  // Collisions keep the manifolds themselves, not just a count, because describe() reads their
  // points later. A pointer must leave this list when its manifold ends.
  it->second.manifolds.push_back(m);
  if (it->second.manifolds.size() == 1) markChanged(key, changedCollisions_, changedCollisionsOf_);
  manifolds_[m] = {false, key};
}

// Works from the key saved at the start, since an ending manifold may have no contact point left
// to identify its colliders. Manifolds that were never filed are ignored.
void ContactTracker::manifoldEnded(btPersistentManifold* m) {
  auto entry = manifolds_.find(m);
  if (entry == manifolds_.end()) return;
  const auto [trigger, key] = entry->second;
  manifolds_.erase(entry);
  if (trigger) {
    auto it = triggers_.find(key);
    // The pair may already be gone through endPairsOf(), which leaves the manifold's entry behind;
    // the lookup then fails and nothing is marked.
    if (it != triggers_.end() && --it->second.manifolds == 0) {
      markChanged(key, changedTriggers_, changedTriggersOf_);
    }
    return;
  }
  auto it = collisions_.find(key);
  if (it == collisions_.end()) return;
  auto& list = it->second.manifolds;
  list.erase(std::remove(list.begin(), list.end(), m), list.end());
  if (list.empty()) markChanged(key, changedCollisions_, changedCollisionsOf_);
}

// Side a is the collider with the smaller id. A collider without a body gives a null body pointer.
TriggerEvent ContactTracker::triggerEvent(TriggerEvent::Kind kind, const PairKey& key, const TriggerPair& pair) {
  auto bodyOf = [](const ColliderRecord* c) { return c->body ? c->body->rigidbody : nullptr; };
  return {kind, key, pair.a->collider, pair.b->collider, bodyOf(pair.a), bodyOf(pair.b)};
}

// A pair that parted and touched again is marked more than once. Sorting brings the copies
// together for unique(), and also makes the events follow id order instead of callback order.
void ContactTracker::dedupe(std::vector<PairKey>& keys) {
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

// Records the key in the overall list for collect() and under both ids for endPairsOf(). Equal ids
// are indexed once.
void ContactTracker::markChanged(const PairKey& key, std::vector<PairKey>& list,
                                 std::unordered_map<std::uint64_t, std::vector<PairKey>>& byParty) {
  list.push_back(key);
  byParty[key.first].push_back(key);
  if (key.second != key.first) byParty[key.second].push_back(key);
}

// Moves the keys out, so the caller can erase pairs while looping, and a second call for the same
// id finds nothing until new marks arrive.
std::vector<PairKey> ContactTracker::takeChanged(
    std::uint64_t id, std::unordered_map<std::uint64_t, std::vector<PairKey>>& byParty) {
  auto it = byParty.find(id);
  if (it == byParty.end()) return {};
  std::vector<PairKey> keys = std::move(it->second);
  byParty.erase(it);
  return keys;
}

// Appends trigger exits, then enters, then stays, followed by collision exits and then enters.
// Collisions get no stay event here; touching() describes lasting ones on request.
void ContactTracker::collect(std::vector<TriggerEvent>& triggers,
                             std::vector<CollisionEvent>& collisions) {
  dedupe(changedTriggers_);
  std::vector<TriggerEvent> exits, enters;
  for (const PairKey& key : changedTriggers_) {
    auto it = triggers_.find(key);
    // endPairsOf() may have erased the pair after it was marked, as it leaves the key in this
    // list.
    if (it == triggers_.end()) continue;
    TriggerPair& p = it->second;
    if (p.manifolds > 0) {
      // A pair that parted and met again since the last call is still reported, so it gets no
      // second Enter and falls through to Stay below.
      if (!p.reported) {
        p.reported = p.entered = true;
        enters.push_back(triggerEvent(TriggerEvent::Enter, key, p));
      }
    } else {
      // A pair that came and went between two calls was never reported, so it disappears without
      // an Enter or an Exit.
      if (p.reported) exits.push_back(triggerEvent(TriggerEvent::Exit, key, p));
      triggers_.erase(it);
    }
  }
  changedTriggers_.clear();
  changedTriggersOf_.clear();
  triggers.insert(triggers.end(), exits.begin(), exits.end());
  triggers.insert(triggers.end(), enters.begin(), enters.end());
  for (auto& [key, p] : triggers_) {
    if (p.reported && !p.entered) triggers.push_back(triggerEvent(TriggerEvent::Stay, key, p));
    // Cleared after the check, so a new pair gets Enter alone this time and its first Stay on the
    // next call.
    p.entered = false;
  }

  dedupe(changedCollisions_);
  std::vector<CollisionEvent> collisionEnters;
  for (const PairKey& key : changedCollisions_) {
    auto it = collisions_.find(key);
    if (it == collisions_.end()) continue;
    CollisionPair& p = it->second;
    if (!p.manifolds.empty()) {
      if (!p.reported) collisionEnters.push_back(enterEvent(key, p));
    } else {
      if (p.reported) collisions.push_back(exitEvent(key, p));
      collisions_.erase(it);
    }
  }
  changedCollisions_.clear();
  changedCollisionsOf_.clear();
  for (auto& e : collisionEnters) collisions.push_back(std::move(e));
}

// Fills both sides' records from the same manifolds, with normals and impulses turned to suit the
// side receiving them. Receivers start with the party's own object, followed by the objects of its
// touching colliders.
void ContactTracker::describe(const CollisionPair& pair, Collision (&record)[2],
                              std::vector<Ref<GameObject>> (&receivers)[2]) {
  btVector3 impulse[2] = {{0, 0, 0}, {0, 0, 0}};
  btVector3 firstPoint(0, 0, 0);
  bool havePoint = false;
  for (int s = 0; s < 2; ++s) {
    const Party& self = pair.parties[s];
    const Party& other = pair.parties[1 - s];
    Collision& rec = record[s];
    ColliderRecord* otherFirst = nullptr;
    addReceiver(receivers[s], objectOf(self));
    for (btPersistentManifold* m : pair.manifolds) {
      // Bullet's body order within a manifold need not match the pair's id order, so the side is
      // worked out for each manifold.
      bool selfIs0 = m->getBody0() == self.object();
      btScalar sign = selfIs0 ? 1 : -1;
      for (int j = 0; j < m->getNumContacts(); ++j) {
        const btManifoldPoint& pt = m->getContactPoint(j);
        ColliderRecord* mine = colliderAt(selfIs0 ? m->getBody0() : m->getBody1(),
                                          selfIs0 ? pt.m_index0 : pt.m_index1);
        ColliderRecord* theirs = colliderAt(selfIs0 ? m->getBody1() : m->getBody0(),
                                            selfIs0 ? pt.m_index1 : pt.m_index0);
        // Bullet's normal points from body 1 to body 0. With normal (0, 1, 0) and an applied
        // impulse of 2, body 0 receives (0, 2, 0) and body 1 receives (0, -2, 0).
        btVector3 n = pt.m_normalWorldOnB * sign;
        btVector3 point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5);
        ContactPoint cp;
        cp.point = fromBt(point);
        cp.normal = fromBt(n);
        cp.separation = pt.getDistance();
        if (mine) cp.thisCollider = mine->collider;
        if (theirs) cp.otherCollider = theirs->collider;
        rec.contacts.push_back(cp);
        impulse[s] += n * pt.m_appliedImpulse +
                      (pt.m_lateralFrictionDir1 * pt.m_appliedImpulseLateral1 +
                       pt.m_lateralFrictionDir2 * pt.m_appliedImpulseLateral2) * sign;
        if (mine) addReceiver(receivers[s], mine->collider->gameObject());
        if (theirs && (!otherFirst || theirs->id < otherFirst->id)) otherFirst = theirs;
        // Set once, during the first side's pass, so both velocities below are measured at the
        // same point.
        if (!havePoint) {
          firstPoint = point;
          havePoint = true;
        }
      }
    }
    rec.impulse = fromBt(impulse[s]);
    // Without an identified contact, falls back to the other body's first built collider, if it
    // has one, or to the static collider itself.
    if (!otherFirst) otherFirst = other.body ? (other.body->children.empty() ? nullptr : other.body->children.front()) : other.collider;
    if (otherFirst) rec.collider = otherFirst->collider;
    if (other.body) rec.rigidbody = other.body->rigidbody;
    rec.gameObject = &objectOf(other);
  }
  // The solver has already stopped the impact by now; undo this pair's impulses on each body's
  // linear velocity to report the speed it hit with.
  btVector3 before[2];
  for (int s = 0; s < 2; ++s) {
    // For a 2 kg body stopped by an upward 10 N*s, this gives 0 - 10 * 0.5 = -5 m/s. Against a
    // static floor the body's record then says +5 and the floor's says -5. Spin is left as the
    // solver made it.
    before[s] = velocityAt(pair.parties[s], firstPoint) - impulse[s] * inverseMass(pair.parties[s]);
  }
  for (int s = 0; s < 2; ++s) record[s].relativeVelocity = fromBt(before[1 - s] - before[s]);
}

// Marks the pair reported and stores what its exit will need, because the manifolds will be gone
// by then.
CollisionEvent ContactTracker::enterEvent(const PairKey& key, CollisionPair& pair) {
  pair.reported = true;
  CollisionEvent ev{true, key, {}, {}};
  describe(pair, ev.record, ev.receivers);
  for (int s = 0; s < 2; ++s) {
    // An exit tells no contacts: the record is copied without them, so a pair holds no block
    // for them (10,000 resting pieces would hold 20,000 until they go).
    std::vector<ContactPoint> contacts = std::move(ev.record[s].contacts);
    pair.exitRecord[s] = ev.record[s];
    ev.record[s].contacts = std::move(contacts);
    pair.exitRecord[s].impulse = Vector3::zero();
    pair.receivers[s] = ev.receivers[s];
  }
  return ev;
}

// Describes the current contacts of reported pairs from this body's side, scanning the whole
// collision table. Pairs still awaiting their enter event are left out, as are those whose
// manifolds have all ended.
void ContactTracker::touching(const BodyRecord& body, std::vector<Collision>& out) const {
  for (const auto& [key, pair] : collisions_) {
    if (!pair.reported || pair.manifolds.empty()) continue;
    for (int s = 0; s < 2; ++s) {
      if (pair.parties[s].body != &body) continue;
      Collision record[2];
      std::vector<Ref<GameObject>> receivers[2];
      describe(pair, record, receivers);
      out.push_back(std::move(record[s]));
    }
  }
}

// Combines the record saved at the enter with velocities read now, so both parties' bodies must
// still exist. No impulse is undone here.
CollisionEvent ContactTracker::exitEvent(const PairKey& key, const CollisionPair& pair) {
  CollisionEvent ev{false, key, {pair.exitRecord[0], pair.exitRecord[1]},
                    {pair.receivers[0], pair.receivers[1]}};
  for (int s = 0; s < 2; ++s) {
    const Party& self = pair.parties[s];
    const Party& other = pair.parties[1 - s];
    btVector3 at = self.body ? self.body->body->getCenterOfMassPosition() : btVector3(0, 0, 0);
    ev.record[s].relativeVelocity = fromBt(velocityAt(other, at) - velocityAt(self, at));
  }
  return ev;
}

// Looks solely at pairs marked since the last collect(), so a long-standing contact is found only
// if its manifolds were ended first. With `exits` false the pairs are dropped silently.
void ContactTracker::endPairsOf(const ColliderRecord& record, std::vector<TriggerEvent>& triggers,
                                std::vector<CollisionEvent>& collisions, bool exits) {
  for (const PairKey& key : takeChanged(record.id, changedTriggersOf_)) {
    auto it = triggers_.find(key);
    if (it == triggers_.end() || (it->second.a != &record && it->second.b != &record)) continue;
    const TriggerPair& p = it->second;
    if (p.reported && exits) triggers.push_back(triggerEvent(TriggerEvent::Exit, key, p));
    triggers_.erase(it);
  }
  endCollisionsWhere(record.id, [&record](const Party& p) { return p.collider == &record; }, collisions, exits);
}

void ContactTracker::endPairsOf(const BodyRecord& record, std::vector<CollisionEvent>& collisions, bool exits) {
  endCollisionsWhere(record.id, [&record](const Party& p) { return p.body == &record; }, collisions, exits);
}

template <class PartyTest>
void ContactTracker::endCollisionsWhere(std::uint64_t id, PartyTest test, std::vector<CollisionEvent>& collisions,
                                        bool exits) {
  for (const PairKey& key : takeChanged(id, changedCollisionsOf_)) {
    auto it = collisions_.find(key);
    if (it == collisions_.end()) continue;
    const CollisionPair& p = it->second;
    // Bodies and static colliders share this index, so the test confirms by pointer that the pair
    // really involves the given record.
    if (!test(p.parties[0]) && !test(p.parties[1])) continue;
    // An exit's record copies both sides' contacts and receivers: too dear for nobody to hear.
    if (p.reported && exits) collisions.push_back(exitEvent(key, p));
    collisions_.erase(it);
  }
}

// Follows the reported state, not the live manifolds: the answer stays true after contact ends
// until the pair is erased.
bool ContactTracker::triggerTouching(const PairKey& key) const {
  auto it = triggers_.find(key);
  return it != triggers_.end() && it->second.reported;
}

bool ContactTracker::collisionTouching(const PairKey& key) const {
  auto it = collisions_.find(key);
  return it != collisions_.end() && it->second.reported;
}

// Forgets everything without sending exits. A later end callback for an old manifold finds no
// entry and does nothing.
void ContactTracker::clear() {
  triggers_.clear();
  collisions_.clear();
  manifolds_.clear();
  changedTriggers_.clear();
  changedCollisions_.clear();
  changedTriggersOf_.clear();
  changedCollisionsOf_.clear();
}

void ContactTracker::releaseSpareMemory() {
  manifolds_.rehash(0);  // as few buckets as its entries need
  releaseSpareCapacity(changedTriggers_);
  releaseSpareCapacity(changedCollisions_);
  changedTriggersOf_.rehash(0);
  changedCollisionsOf_.rehash(0);
}

}  // namespace engine::physics_detail
