/*
 * Builds the Bullet shape for one collider, together with its pose offset, volume and any backing
 * data it needs. build() makes the scale non-negative, picks a builder by the collider's dynamic
 * type and returns that builder's result; the builders share no state. Scale is baked into extents
 * and points, so a new scale needs a new build. A null shape is an ordinary result that callers
 * have to check for.
 */
#include "platform/physics/ShapeFactory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

namespace engine::physics_detail {
namespace {

// Bullet's default margin is 4 cm; thin shapes need less or they grow a visible skin.
constexpr float kDefaultMargin = 0.04f;
constexpr float kMinHalfExtent = 0.005f;  // 1 cm boxes: flat ones can't be simulated
constexpr int kMaxHullPoints = 100;       // above this the hull is simplified (btShapeHull)
constexpr float kPi = std::numbers::pi_v<float>;

Vector3 absScale(Vector3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }
float maxOf(Vector3 v) { return std::max({v.x, v.y, v.z}); }

BuiltShape box(const BoxCollider& c, Vector3 scale) {
  Vector3 half = Vector3::scale(absScale(c.size()), scale) * 0.5f;
  // Clamped axis by axis: a 2 x 0 x 2 box at scale 1 gets half extents 1, 0.005 and 1.
  half = {std::max(half.x, kMinHalfExtent), std::max(half.y, kMinHalfExtent),
          std::max(half.z, kMinHalfExtent)};
  BuiltShape out;
  auto shape = std::make_unique<btBoxShape>(toBt(half));
  // The margin is at most half the thinnest half extent, so a box 0.02 m thick gets 0.005 instead
  // of 0.04.
  shape->setMargin(std::min(kDefaultMargin, std::min({half.x, half.y, half.z}) * 0.5f));
  out.shape = std::move(shape);
  out.offset.setOrigin(toBt(Vector3::scale(c.center(), scale)));
  out.volume = 8.0f * half.x * half.y * half.z;
  return out;
}

BuiltShape sphere(const SphereCollider& c, Vector3 scale) {
  // A sphere can't be stretched, so the largest axis decides: radius 0.5 at scale (1, 3, 2) gives
  // 1.5.
  float r = std::max(c.radius() * maxOf(scale), kMinHalfExtent);
  BuiltShape out;
  out.shape = std::make_unique<btSphereShape>(r);
  out.offset.setOrigin(toBt(Vector3::scale(c.center(), scale)));
  out.volume = 4.0f / 3.0f * kPi * r * r * r;
  return out;
}

BuiltShape capsule(const CapsuleCollider& c, Vector3 scale) {
  int axis = static_cast<int>(c.direction());
  float along = axis == 0 ? scale.x : axis == 1 ? scale.y : scale.z;
  // The radius follows the larger of the two scales across the axis, while the height follows the
  // scale along it.
  float across = axis == 0 ? std::max(scale.y, scale.z)
                 : axis == 1 ? std::max(scale.x, scale.z)
                             : std::max(scale.x, scale.y);
  float r = std::max(c.radius() * across, kMinHalfExtent);
  // The collider's height includes both caps, but Bullet wants just the cylinder between them.
  // Height 2 with radius 0.5 leaves 1; height 0.8 leaves 0 and ends as a sphere below.
  float cylinder = std::max(0.0f, c.height() * along - 2.0f * r);
  BuiltShape out;
  if (cylinder < 1e-4f) {
    out.shape = std::make_unique<btSphereShape>(r);
  } else if (axis == 0) {
    out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
  } else if (axis == 1) {
    out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
  } else {
    out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
  }
  out.offset.setOrigin(toBt(Vector3::scale(c.center(), scale)));
  out.volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
  return out;
}

BuiltShape hull(const Mesh& mesh, Vector3 scale) {
  auto shape = std::make_unique<btConvexHullShape>();
  // Starts inverted so that the first point sets both corners; mesh() has already turned away
  // meshes without vertices.
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  for (Vector3 v : mesh.vertices()) {
    btVector3 p = toBt(Vector3::scale(v, scale));
    // The false puts off the bounding box update, which recalcLocalAabb() then does once for all
    // points.
    shape->addPoint(p, false);
    lo.setMin(p);
    hi.setMax(p);
  }
  shape->recalcLocalAabb();
  btVector3 extent = hi - lo;
  // A hull's margin lies outside its points, so small pieces get a proportionally small one.
  float margin = std::clamp(0.1f * static_cast<float>(extent.length()), kMinHalfExtent, kDefaultMargin);
  shape->setMargin(margin);
  BuiltShape out;
  if (shape->getNumPoints() > kMaxHullPoints) {
    btShapeHull simplifier(shape.get());
    simplifier.buildHull(margin);
    // The new hull copies the points, so the simplifier may go out of scope. The stride is that of
    // btVector3, which holds more than three floats.
    auto reduced = std::make_unique<btConvexHullShape>(
        reinterpret_cast<const btScalar*>(simplifier.getVertexPointer()), simplifier.numVertices(),
        sizeof(btVector3));
    reduced->setMargin(margin);
    shape = std::move(reduced);
  }
  out.shape = std::move(shape);
  // This is the volume of the bounding box, not of the hull. The 1 cm floor keeps a flat piece
  // from weighing nothing: a 1 x 1 x 0 sheet counts as 0.01 m^3.
  out.volume = std::max(extent.x(), 0.01f) * std::max(extent.y(), 0.01f) * std::max(extent.z(), 0.01f);
  return out;
}

BuiltShape triangles(const Mesh& mesh, Vector3 scale, const std::string& owner) {
  auto store = std::make_unique<btTriangleMesh>();
  const auto& v = mesh.vertices();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& idx = mesh.triangles(s);
    // An incomplete triple at the end of the index list is left out.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
      store->addTriangle(toBt(Vector3::scale(v[idx[i]], scale)), toBt(Vector3::scale(v[idx[i + 1]], scale)),
                         toBt(Vector3::scale(v[idx[i + 2]], scale)), true);
    }
  }
  BuiltShape out;
  if (store->getNumTriangles() == 0) {
    Log::error("MeshCollider on '" + owner + "': its mesh has no triangles; it takes no part");
    return out;
  }
  // The shape refers to the triangle store without owning it, so both are returned and the store
  // must live at least as long as the shape.
  out.shape = std::make_unique<btBvhTriangleMeshShape>(store.get(), true);
  out.triangles = std::move(store);
  return out;
}

BuiltShape mesh(const MeshCollider& c, Vector3 scale, bool onBody, bool& warned) {
  const auto& m = c.sharedMesh();
  // A collider without a mesh, or with an empty one, gets a null shape and no log message.
  if (!m || m->vertices().empty()) return {};
  const std::string& owner = c.gameObject().name();
  if (!c.convex() && onBody) {
    // The flag belongs to the caller and outlives this call, so later rebuilds of the same
    // collider stay quiet.
    if (!warned) {
      Log::error("MeshCollider on '" + owner +
                 "' is not convex but moves with a Rigidbody; using its convex hull");
      warned = true;
    }
    return hull(*m, scale);
  }
  return c.convex() ? hull(*m, scale) : triangles(*m, scale, owner);
}

}  // namespace

BuiltShape ShapeFactory::build(const Collider& collider, Vector3 scale, bool onBody, bool& warned) {
  // The builders take maxima and half extents of the scale, which need non-negative factors; a
  // mirrored axis of -2 is treated as 2.
  scale = absScale(scale);
  if (auto* c = dynamic_cast<const BoxCollider*>(&collider)) return box(*c, scale);
  if (auto* c = dynamic_cast<const SphereCollider*>(&collider)) return sphere(*c, scale);
  if (auto* c = dynamic_cast<const CapsuleCollider*>(&collider)) return capsule(*c, scale);
  if (auto* c = dynamic_cast<const MeshCollider*>(&collider)) return mesh(*c, scale, onBody, warned);
  return {};
}

}  // namespace engine::physics_detail
