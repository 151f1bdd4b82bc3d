#include "platform/physics/LayeredBroadphase.h"

#include <bit>

namespace engine::physics_detail {
namespace {

// Same fattening btDbvtBroadphase uses: a leaf is only re-inserted once its shape leaves the
// fattened box, so slow bodies touch the tree rarely.
constexpr btScalar kMargin = btScalar(0.05);

int layerOfGroup(int group) {
  auto bits = static_cast<std::uint32_t>(group);
  return bits == 0 ? 0 : std::countr_zero(bits);
}

}  // namespace

struct LayeredBroadphase::Proxy : btBroadphaseProxy {
  Proxy(const btVector3& lo, const btVector3& hi, void* user, int group, int mask)
      : btBroadphaseProxy(lo, hi, user, group, mask) {}
  btDbvtNode* leaf = nullptr;
  int layer = 0;
  std::uint32_t moved = 0;
};

LayeredBroadphase::LayeredBroadphase() { masks_.fill(~0u); }

LayeredBroadphase::~LayeredBroadphase() = default;

btBroadphaseProxy* LayeredBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                  int /*shapeType*/, void* userPtr, int group,
                                                  int mask, btDispatcher* /*dispatcher*/) {
  auto* p = new Proxy(aabbMin, aabbMax, userPtr, group, mask);
  p->m_uniqueId = ++nextUid_;
  p->layer = layerOfGroup(group);
  p->leaf = trees_[p->layer].insert(btDbvtVolume::FromMM(aabbMin, aabbMax), p);
  p->moved = moveStamp_;
  anyMoved_ = true;
  treeChanged_[p->layer] = true;
  findPairs(*p);
  return p;
}

void LayeredBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto* p = static_cast<Proxy*>(proxy);
  trees_[p->layer].remove(p->leaf);
  treeChanged_[p->layer] = true;
  pairs_.removeOverlappingPairsContainingProxy(p, dispatcher);
  delete p;
}

void LayeredBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                                const btVector3& aabbMax, btDispatcher* /*dispatcher*/) {
  auto* p = static_cast<Proxy*>(proxy);
  btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  btDbvt& tree = trees_[p->layer];
  bool changed = true;
  if (Intersect(p->leaf->volume, volume)) {
    changed = tree.update(p->leaf, volume, kMargin);
  } else {
    tree.update(p->leaf, volume);  // teleported: no fattening towards the old place
  }
  p->m_aabbMin = aabbMin;
  p->m_aabbMax = aabbMax;
  if (!changed) return;
  p->moved = moveStamp_;
  anyMoved_ = true;
  treeChanged_[p->layer] = true;
  findPairs(*p);
}

void LayeredBroadphase::findPairs(Proxy& proxy) {
  struct Collector : btDbvt::ICollide {
    Collector(btHashedOverlappingPairCache& pairs, Proxy& self) : pairs(pairs), self(self) {}
    void Process(const btDbvtNode* leaf) override {
      auto* other = static_cast<Proxy*>(leaf->data);
      if (other != &self) pairs.addOverlappingPair(&self, other);
    }
    btHashedOverlappingPairCache& pairs;
    Proxy& self;
  } collector(pairs_, proxy);
  for (std::uint32_t mask = masks_[proxy.layer]; mask != 0; mask &= mask - 1) {
    btDbvt& tree = trees_[std::countr_zero(mask)];
    if (!tree.empty()) tree.collideTVNoStackAlloc(tree.m_root, proxy.leaf->volume, stack_, collector);
  }
}

void LayeredBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin,
                                btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

void LayeredBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                                btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                                const btVector3& aabbMax) {
  struct Collector : btDbvt::ICollide {
    explicit Collector(btBroadphaseRayCallback& cb) : cb(cb) {}
    void Process(const btDbvtNode* leaf) override {
      cb.process(static_cast<btBroadphaseProxy*>(leaf->data));
    }
    btBroadphaseRayCallback& cb;
  } collector(callback);
  for (btDbvt& tree : trees_) {
    if (tree.empty()) continue;
    tree.rayTestInternal(tree.m_root, rayFrom, rayTo, callback.m_rayDirectionInverse,
                         callback.m_signs, callback.m_lambda_max, aabbMin, aabbMax, stack_,
                         collector);
  }
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
  struct Collector : btDbvt::ICollide {
    explicit Collector(btBroadphaseAabbCallback& cb) : cb(cb) {}
    void Process(const btDbvtNode* leaf) override {
      cb.process(static_cast<btBroadphaseProxy*>(leaf->data));
    }
    btBroadphaseAabbCallback& cb;
  } collector(callback);
  btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  for (btDbvt& tree : trees_) {
    if (!tree.empty()) tree.collideTVNoStackAlloc(tree.m_root, volume, stack_, collector);
  }
}

void LayeredBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  if (!anyMoved_) return;  // nothing moved: every pair's boxes still overlap
  // Only pairs with a proxy that moved can have separated. Backwards, because removing swaps the
  // last pair into the freed slot and that one has been visited already.
  btBroadphasePairArray& pairs = pairs_.getOverlappingPairArray();
  for (int i = pairs.size() - 1; i >= 0; --i) {
    auto* a = static_cast<Proxy*>(pairs[i].m_pProxy0);
    auto* b = static_cast<Proxy*>(pairs[i].m_pProxy1);
    if (a->moved != moveStamp_ && b->moved != moveStamp_) continue;
    if (!Intersect(a->leaf->volume, b->leaf->volume)) pairs_.removeOverlappingPair(a, b, dispatcher);
  }
  for (int layer = 0; layer < kLayers; ++layer) {
    if (!treeChanged_[layer]) continue;
    btDbvt& tree = trees_[layer];
    tree.optimizeIncremental(1 + tree.m_leaves / 100);
    treeChanged_[layer] = false;
  }
  ++moveStamp_;
  anyMoved_ = false;
}

void LayeredBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  bool any = false;
  btDbvtVolume bounds;
  for (const btDbvt& tree : trees_) {
    if (tree.empty()) continue;
    if (!any) {
      bounds = tree.m_root->volume;
      any = true;
    } else {
      Merge(bounds, tree.m_root->volume, bounds);
    }
  }
  if (!any) bounds = btDbvtVolume::FromCR(btVector3(0, 0, 0), 0);
  aabbMin = bounds.Mins();
  aabbMax = bounds.Maxs();
}

}  // namespace engine::physics_detail
