/*
 * Finds which collision objects' boxes overlap, keeping one bounding-volume tree per layer so that
 * a proxy is tested only against the layers its own layer's mask names. New proxies wait in a
 * per-layer batch until something needs that layer's tree, and then enter it together. Creating or
 * moving a proxy adds its new pairs at once; pairs that came apart are dropped later, in
 * calculateOverlappingPairs, which looks only at proxies stamped as moved since its previous full
 * pass. Pair tests use the boxes stored in the tree leaves, which can be larger than the proxies'
 * own.
 */
#include "platform/physics/LayeredBroadphase.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/core/SpareCapacity.h"

namespace engine::physics_detail {
namespace {

// Same fattening btDbvtBroadphase uses: a leaf is only re-inserted once its shape leaves the
// fattened box, so slow bodies touch the tree rarely.
constexpr btScalar kMargin = btScalar(0.05);

// Below this many pairs the table's spare room isn't worth a rebuild.
constexpr std::size_t kSmallPairTable = 128;

// The layer is the lowest set bit of the group: 12 (binary 1100) gives layer 2. Group 0 is handled
// apart because countr_zero would return 32 for it.
int layerOfGroup(int group) {
  auto bits = static_cast<std::uint32_t>(group);
  return bits == 0 ? 0 : std::countr_zero(bits);
}

btVector3 centreOf(const btBroadphaseProxy& p) { return (p.m_aabbMin + p.m_aabbMax) * btScalar(0.5); }

// Lets every pair through while pairs move to a new table: they passed the filter once.
struct AcceptAll : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override { return true; }
};

// Hands every leaf a tree query finds to a ray or box callback.
struct ProxyCollector : btDbvt::ICollide {
  // Leaf boxes may be fattened, so the callback can be handed proxies whose exact box the query
  // misses. What process returns is ignored, so a callback can't end the search early.
  explicit ProxyCollector(btBroadphaseAabbCallback& cb) : cb(cb) {}
  void Process(const btDbvtNode* leaf) override { cb.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
  btBroadphaseAabbCallback& cb;
};

}  // namespace

struct LayeredBroadphase::Proxy : btBroadphaseProxy {
  Proxy(const btVector3& lo, const btVector3& hi, void* user, int group, int mask)
      : btBroadphaseProxy(lo, hi, user, group, mask) {}
  // Null while the proxy is still in its layer's waiting batch; code that needs the leaf calls
  // insertWaiting first.
  btDbvtNode* leaf = nullptr;
  // Set once at creation; changing the proxy's filter group later doesn't move it to another tree.
  int layer = 0;
  // Value of moveStamp_ at the last creation or tree change; equal to the current stamp means
  // moved since the last full pair pass.
  std::uint32_t moved = 0;
};

LayeredBroadphase::LayeredBroadphase() : pairs_(std::make_unique<ProxyPairCache>()) {
  masks_.fill(~0u);
}

LayeredBroadphase::~LayeredBroadphase() = default;

btBroadphaseProxy* LayeredBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                  int /*shapeType*/, void* userPtr, int group,
                                                  int mask, btDispatcher* /*dispatcher*/) {
  auto* p = new Proxy(aabbMin, aabbMax, userPtr, group, mask);
  // Bullet's pair cache hashes and orders pairs by this id, so no two live proxies may share one.
  p->m_uniqueId = ++nextUid_;
  p->layer = layerOfGroup(group);
  waiting_[p->layer].push_back(p);
  p->moved = moveStamp_;
  anyMoved_ = true;
  treeChanged_[p->layer] = true;
  findPairs(*p);
  return p;
}

void LayeredBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto* p = static_cast<Proxy*>(proxy);
  // Entering the batch takes this proxy off the waiting list, which would otherwise keep a pointer
  // to freed memory, and gives remove a leaf to work on.
  if (!p->leaf) insertWaiting(p->layer);
  trees_[p->layer].remove(p->leaf);
  treeChanged_[p->layer] = true;
  pairs_->removeOverlappingPairsContainingProxy(p, dispatcher);
  delete p;
}

// Precondition: `objects` holds the owner of each live proxy, since the trees and batches are
// emptied here and the proxies are freed only through their objects' handles. Pairs go first,
// while the proxies they point to still exist.
void LayeredBroadphase::destroyAllProxies(const btCollisionObjectArray& objects, btDispatcher* dispatcher) {
  pairs_->removeAllPairs(dispatcher);
  for (int layer = 0; layer < kLayers; ++layer) {
    trees_[layer].clear();
    waiting_[layer].clear();
    treeChanged_[layer] = true;
  }
  for (int i = 0; i < objects.size(); ++i) {
    btCollisionObject* o = objects[i];
    delete static_cast<Proxy*>(o->getBroadphaseHandle());
    o->setBroadphaseHandle(nullptr);
  }
}

void LayeredBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                                const btVector3& aabbMax, btDispatcher* /*dispatcher*/) {
  auto* p = static_cast<Proxy*>(proxy);
  if (!p->leaf) insertWaiting(p->layer);
  btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  btDbvt& tree = trees_[p->layer];
  bool changed = true;
  // While old and new boxes overlap, update leaves the leaf alone if its box still contains the
  // new one, and otherwise stores the new box grown by kMargin: 0..1 on an axis becomes
  // -0.05..1.05.
  if (Intersect(p->leaf->volume, volume)) {
    changed = tree.update(p->leaf, volume, kMargin);
  } else {
    tree.update(p->leaf, volume);  // teleported: no fattening towards the old place
  }
  p->m_aabbMin = aabbMin;
  p->m_aabbMax = aabbMax;
  // The exact box is already stored for getAabb, but the leaf box is the same as before, so no
  // pair can have begun or ended.
  if (!changed) return;
  p->moved = moveStamp_;
  anyMoved_ = true;
  treeChanged_[p->layer] = true;
  findPairs(*p);
}

// Only adds pairs; one that is already in the cache stays as it is.
void LayeredBroadphase::findPairs(Proxy& proxy) {
  struct Collector : btDbvt::ICollide {
    Collector(btHashedOverlappingPairCache& pairs, Proxy& self) : pairs(pairs), self(self) {}
    void Process(const btDbvtNode* leaf) override {
      auto* other = static_cast<Proxy*>(leaf->data);
      // The proxy meets its own leaf when its layer is in its own mask.
      if (other != &self) pairs.addOverlappingPair(&self, other);
    }
    btHashedOverlappingPairCache& pairs;
    Proxy& self;
  } collector(*pairs_, proxy);
  // A proxy still waiting has no leaf, so its exact box is used, which is also the box
  // insertWaiting will give its leaf.
  const btDbvtVolume volume =
      proxy.leaf ? proxy.leaf->volume : btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
  // Each round clears the lowest set bit: mask 1010 visits layer 1, then layer 3. Layers outside
  // the mask keep their batches waiting, which lets these grow.
  for (std::uint32_t mask = masks_[proxy.layer]; mask != 0; mask &= mask - 1) {
    const int layer = std::countr_zero(mask);
    insertWaiting(layer);
    btDbvt& tree = trees_[layer];
    if (!tree.empty()) tree.collideTVNoStackAlloc(tree.m_root, volume, stack_, collector);
  }
}

void LayeredBroadphase::insertWaiting(int layer) {
  std::vector<Proxy*>& batch = waiting_[layer];
  if (batch.empty()) return;
  btDbvt& tree = trees_[layer];
  // Median first, then the medians of the halves, breadth first: each insert then descends a
  // tree that is already spread over the whole batch.
  auto centreBefore = [](int axis) {
    return [axis](const Proxy* a, const Proxy* b) { return centreOf(*a)[axis] < centreOf(*b)[axis]; };
  };
  std::vector<std::pair<std::size_t, std::size_t>> ranges{{0, batch.size()}};
  for (std::size_t r = 0; r < ranges.size(); ++r) {
    // Copied rather than referenced, because the emplace_back calls below can reallocate `ranges`.
    const auto [begin, end] = ranges[r];
    btVector3 lo = centreOf(*batch[begin]);
    btVector3 hi = lo;
    for (std::size_t i = begin + 1; i < end; ++i) {
      lo.setMin(centreOf(*batch[i]));
      hi.setMax(centreOf(*batch[i]));
    }
    // Ranges are half-open and never empty. Seven proxies go in as positions 3, then 1 and 5, then
    // 0, 2, 4 and 6. nth_element reorders only inside its own range, so positions already inserted
    // aren't disturbed.
    const std::size_t mid = begin + (end - begin) / 2;
    std::nth_element(batch.begin() + begin, batch.begin() + mid, batch.begin() + end,
                     centreBefore((hi - lo).maxAxis()));
    Proxy* p = batch[mid];
    p->leaf = tree.insert(btDbvtVolume::FromMM(p->m_aabbMin, p->m_aabbMax), p);
    if (begin < mid) ranges.emplace_back(begin, mid);
    if (mid + 1 < end) ranges.emplace_back(mid + 1, end);
  }
  batch.clear();
  releaseSpareCapacity(batch);  // a burst's room; a few proxies a step fit in what stays
}

void LayeredBroadphase::insertAllWaiting() {
  for (int layer = 0; layer < kLayers; ++layer) insertWaiting(layer);
}

void LayeredBroadphase::releaseSpareMemory() {
  pairs_->releaseSpareMemory();
  const btBroadphasePairArray& pairs = pairs_->getOverlappingPairArray();
  if (!worthShrinking(static_cast<std::size_t>(pairs.size()), static_cast<std::size_t>(pairs.capacity()),
                      kSmallPairTable)) {
    return;
  }
  auto fresh = std::make_unique<ProxyPairCache>();
  // The result of addOverlappingPair is dereferenced below, and a filter that refused a pair would
  // make it null.
  AcceptAll acceptAll;
  fresh->setOverlapFilterCallback(&acceptAll);
  // Same order, so the narrowphase and the contacts it reports keep their order too.
  for (int i = 0; i < pairs.size(); ++i) {
    const btBroadphasePair& old = pairs[i];
    btBroadphasePair* moved = fresh->addOverlappingPair(old.m_pProxy0, old.m_pProxy1);
    // The collision algorithm holds the pair's contact state, so handing it over lets contacts
    // persist across the rebuild.
    moved->m_algorithm = old.m_algorithm;
    moved->m_internalInfo1 = old.m_internalInfo1;
    moved->m_internalTmpValue = old.m_internalTmpValue;
  }
  // Must come before `acceptAll` goes out of scope, or the new table would keep a dangling filter.
  fresh->setOverlapFilterCallback(pairs_->getOverlapFilterCallback());
  // Frees the old table, and with it the array `pairs` refers to, so nothing may read `pairs`
  // after this.
  pairs_ = std::move(fresh);
}

void LayeredBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin,
                                btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

void LayeredBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                                btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                                const btVector3& aabbMax) {
  ProxyCollector collector(callback);
  // The search below sees only the trees, so proxies still waiting would be missed. The trees
  // share stack_ as scratch with the other queries, so a callback must not start another query on
  // this broadphase.
  insertAllWaiting();
  for (btDbvt& tree : trees_) {
    if (tree.empty()) continue;
    tree.rayTestInternal(tree.m_root, rayFrom, rayTo, callback.m_rayDirectionInverse,
                         callback.m_signs, callback.m_lambda_max, aabbMin, aabbMax, stack_,
                         collector);
  }
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
  ProxyCollector collector(callback);
  btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  insertAllWaiting();
  for (btDbvt& tree : trees_) {
    if (!tree.empty()) tree.collideTVNoStackAlloc(tree.m_root, volume, stack_, collector);
  }
}

void LayeredBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  if (!anyMoved_) return;  // nothing moved or was created: every pair's boxes still overlap
  // Gives every proxy a leaf, which the overlap test below dereferences.
  insertAllWaiting();
  // Only pairs with a proxy that moved can have separated. Backwards, because removing swaps the
  // last pair into the freed slot and that one has been visited already.
  btBroadphasePairArray& pairs = pairs_->getOverlappingPairArray();
  for (int i = pairs.size() - 1; i >= 0; --i) {
    auto* a = static_cast<Proxy*>(pairs[i].m_pProxy0);
    auto* b = static_cast<Proxy*>(pairs[i].m_pProxy1);
    if (a->moved != moveStamp_ && b->moved != moveStamp_) continue;
    if (!Intersect(a->leaf->volume, b->leaf->volume)) pairs_->removeOverlappingPair(a, b, dispatcher);
  }
  for (int layer = 0; layer < kLayers; ++layer) {
    if (!treeChanged_[layer]) continue;
    btDbvt& tree = trees_[layer];
    // Rebalancing effort grows with the tree: 250 leaves give 1 + 250 / 100 = 3 passes. After a
    // step with removals alone the early return skips this, and treeChanged_ keeps the layer
    // marked until something moves.
    tree.optimizeIncremental(1 + tree.m_leaves / 100);
    treeChanged_[layer] = false;
  }
  // Advancing the stamp makes every proxy count as unmoved without visiting any of them.
  ++moveStamp_;
  anyMoved_ = false;
}

void LayeredBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  bool any = false;
  btDbvtVolume bounds = btDbvtVolume::FromCR(btVector3(0, 0, 0), 0);
  auto include = [&](const btDbvtVolume& box) {
    // The first box replaces the zero box instead of merging with it; otherwise a lone box at 5..6
    // would report 0..6. With no proxies at all, both corners come out as the origin.
    if (any) {
      Merge(bounds, box, bounds);
    } else {
      bounds = box;
      any = true;
    }
  };
  for (const btDbvt& tree : trees_) {
    if (!tree.empty()) include(tree.m_root->volume);
  }
  // Being const, this can't move the batches into the trees, so it counts the waiting boxes
  // directly.
  for (const std::vector<Proxy*>& batch : waiting_) {
    for (const Proxy* p : batch) include(btDbvtVolume::FromMM(p->m_aabbMin, p->m_aabbMax));
  }
  aabbMin = bounds.Mins();
  aabbMax = bounds.Maxs();
}

}  // namespace engine::physics_detail
