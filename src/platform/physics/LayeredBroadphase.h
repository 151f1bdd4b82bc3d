#pragma once

// Internal: a broadphase with one bounding-volume tree per layer.
//
// Why not btDbvtBroadphase: a filter callback rejects a pair only after the tree has found it,
// so 10,000 co-located debris pieces on a self-ignoring layer still cost 10^8 overlap tests per
// step. Here a moving proxy queries only the trees of layers its layer collides with, so pairs
// of ignored layers are never enumerated at all.
//
// New proxies wait outside their tree until it is next searched, and are then inserted together
// in an order that keeps the tree shallow: one by one, the boxes of a shattered mesh arrive in
// spatial order and would build a chain as deep as the batch.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/ProxyPairCache.h"

namespace engine::physics_detail {

class LayeredBroadphase : public btBroadphaseInterface {
 public:
  static constexpr int kLayers = 32;

  LayeredBroadphase();
  ~LayeredBroadphase() override;

  /// Sets which layers `layer` collides with (bit i: layer i). Existing proxies keep their pairs
  /// until refreshed (btCollisionWorld::refreshBroadphaseProxy).
  void setCollisionMask(int layer, std::uint32_t mask) { masks_[layer] = mask; }
  /// Returns which layers `layer` collides with (bit i: layer i; all by default).
  std::uint32_t collisionMask(int layer) const { return masks_[layer]; }

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                 void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                 btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin, const btVector3& aabbMax) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return pairs_.get(); }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return pairs_.get(); }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}

  /// Destroys the proxies of `objects`, which must be every object holding one, and every pair,
  /// at once: no tree is searched or pair looked up per proxy.
  void destroyAllProxies(const btCollisionObjectArray& objects, btDispatcher* dispatcher);
  /// Gives back the pair table's memory once it holds under a quarter of a large capacity. The
  /// pairs, their order and their collision algorithms carry over. Call between steps.
  void releaseSpareMemory();

 private:
  struct Proxy;
  void findPairs(Proxy& proxy);
  /// Inserts the layer's waiting proxies into its tree.
  void insertWaiting(int layer);
  void insertAllWaiting();

  std::array<btDbvt, kLayers> trees_;
  std::array<std::vector<Proxy*>, kLayers> waiting_;  // created, not yet in their tree
  std::array<std::uint32_t, kLayers> masks_;
  std::array<bool, kLayers> treeChanged_{};
  std::unique_ptr<ProxyPairCache> pairs_;
  btAlignedObjectArray<const btDbvtNode*> stack_;
  int nextUid_ = 0;
  std::uint32_t moveStamp_ = 1;  // proxies that moved since the last pair clean-up carry it
  bool anyMoved_ = false;
};

}  // namespace engine::physics_detail
