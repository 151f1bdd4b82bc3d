#pragma once

// Internal: a broadphase with one bounding-volume tree per layer.
//
// Why not btDbvtBroadphase: a filter callback rejects a pair only after the tree has found it,
// so 10,000 co-located debris pieces on a self-ignoring layer still cost 10^8 overlap tests per
// step. Here a moving proxy queries only the trees of layers its layer collides with, so pairs
// of ignored layers are never enumerated at all.

#include <array>
#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine::physics_detail {

class LayeredBroadphase : public btBroadphaseInterface {
 public:
  static constexpr int kLayers = 32;

  LayeredBroadphase();
  ~LayeredBroadphase() override;

  /// Sets which layers `layer` collides with (bit i: layer i). Existing proxies keep their pairs
  /// until refreshed (btCollisionWorld::refreshBroadphaseProxy).
  void setCollisionMask(int layer, std::uint32_t mask) { masks_[layer] = mask; }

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
  btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}

 private:
  struct Proxy;
  void findPairs(Proxy& proxy);

  std::array<btDbvt, kLayers> trees_;
  std::array<std::uint32_t, kLayers> masks_;
  std::array<bool, kLayers> treeChanged_{};
  btHashedOverlappingPairCache pairs_;
  btAlignedObjectArray<const btDbvtNode*> stack_;
  int nextUid_ = 0;
  std::uint32_t moveStamp_ = 1;  // proxies that moved since the last pair clean-up carry it
  bool anyMoved_ = false;
};

}  // namespace engine::physics_detail
