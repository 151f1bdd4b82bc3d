#pragma once

// Internal: Bullet's hashed pair table, plus each proxy's partners, so the pairs of one proxy
// being removed are found by looking them up rather than by walking every pair in the world:
// taking thousands of bodies out at once (a scene switch over a shattering's pieces, all
// touching the floor) costs time linear in their pairs instead of pieces x pairs.
//
// A proxy's partner list may hold partners it no longer pairs with (a pair's end doesn't search
// the lists); each list is swept once it is more than half stale.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine::physics_detail {

class ProxyPairCache : public btHashedOverlappingPairCache {
 public:
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
  void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                              btDispatcher* dispatcher) override;
  /// Frees the collision algorithms of `proxy`'s pairs (the pairs stay).
  void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  /// Removes `proxy`'s pairs and forgets its partners.
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  /// Removes every pair, freeing their collision algorithms, in one pass over the table.
  void removeAllPairs(btDispatcher* dispatcher);
  /// Gives back the partner table's spare buckets after a burst of pairs.
  void releaseSpareMemory() { partners_.rehash(0); }

 private:
  struct Partners {
    std::vector<btBroadphaseProxy*> list;  // may repeat and hold ended pairs
    std::size_t live = 0;                  // pairs the proxy is in
  };
  void noteEnded(btBroadphaseProxy* proxy);
  // Returns `proxy`'s partners it still pairs with, each once.
  std::vector<btBroadphaseProxy*> livePartners(btBroadphaseProxy* proxy);

  std::unordered_map<btBroadphaseProxy*, Partners> partners_;
};

}  // namespace engine::physics_detail
