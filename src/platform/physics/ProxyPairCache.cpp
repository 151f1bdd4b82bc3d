/*
 * Mirrors each pair that enters or leaves Bullet's hashed table in a per-proxy partner list and
 * live count. Single adds and removals go through the base class first, and its pair count before
 * and after tells whether the mirror must change. Bulk work on one proxy then walks its list and
 * checks each entry against the table, which stays the authority on which pairs exist.
 */
#include "platform/physics/ProxyPairCache.h"

#include <unordered_set>

namespace engine::physics_detail {

btBroadphasePair* ProxyPairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
  const int before = getNumOverlappingPairs();
  btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
  // The base call adds nothing when the filter rejects the pair or the pair already exists;
  // counting those would leave live too high, and the entry would never be erased.
  if (getNumOverlappingPairs() != before) {
    Partners& a = partners_[proxy0];
    a.list.push_back(proxy1);
    ++a.live;
    Partners& b = partners_[proxy1];
    b.list.push_back(proxy0);
    ++b.live;
  }
  return pair;
}

void* ProxyPairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                            btDispatcher* dispatcher) {
  const int before = getNumOverlappingPairs();
  void* info = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
  if (getNumOverlappingPairs() != before) {
    noteEnded(proxy0);
    noteEnded(proxy1);
  }
  return info;
}

void ProxyPairCache::noteEnded(btBroadphaseProxy* proxy) {
  auto it = partners_.find(proxy);
  // Finds nothing when removeOverlappingPairsContainingProxy has already taken this proxy's entry
  // out.
  if (it == partners_.end()) return;
  Partners& p = it->second;
  if (--p.live == 0) {
    partners_.erase(it);
    return;
  }
  // With 3 live pairs the sweep runs at 15 entries; the 8 spares short lists.
  if (p.list.size() > 2 * p.live + 8) p.list = livePartners(proxy);
}

std::vector<btBroadphaseProxy*> ProxyPairCache::livePartners(btBroadphaseProxy* proxy) {
  auto it = partners_.find(proxy);
  if (it == partners_.end()) return {};
  // In the order the pairs began, not by address, so every run removes them alike.
  std::vector<btBroadphaseProxy*> live;
  std::unordered_set<btBroadphaseProxy*> seen;
  for (btBroadphaseProxy* other : it->second.list) {
    if (findPair(proxy, other) && seen.insert(other).second) live.push_back(other);
  }
  return live;
}

void ProxyPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto it = partners_.find(proxy);
  if (it == partners_.end()) return;
  // A partner listed twice is cleaned twice, which does nothing the second time.
  for (btBroadphaseProxy* other : it->second.list) {
    if (btBroadphasePair* pair = findPair(proxy, other)) cleanOverlappingPair(*pair, dispatcher);
  }
}

void ProxyPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto it = partners_.find(proxy);
  if (it == partners_.end()) return;
  const std::vector<btBroadphaseProxy*> list = std::move(it->second.list);
  // Erased before the loop because each removal calls noteEnded, which could otherwise replace or
  // erase the list being walked.
  partners_.erase(it);
  // Ended and repeated partners have no pair left to remove.
  for (btBroadphaseProxy* other : list) removeOverlappingPair(proxy, other, dispatcher);
}

void ProxyPairCache::removeAllPairs(btDispatcher* dispatcher) {
  btBroadphasePairArray& pairs = getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) cleanOverlappingPair(pairs[i], dispatcher);
  pairs.resize(0);  // keeps the capacity, which Bullet's hash tables are sized by
  // Both tables hold indices into the pair array, so emptying it without this would leave chains
  // pointing at vanished pairs.
  for (int i = 0; i < m_hashTable.size(); ++i) m_hashTable[i] = BT_NULL_PAIR;
  for (int i = 0; i < m_next.size(); ++i) m_next[i] = BT_NULL_PAIR;
  partners_.clear();
}

}  // namespace engine::physics_detail
