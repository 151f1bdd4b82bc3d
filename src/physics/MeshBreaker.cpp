/*
 * Shatters an object by turning each triangle of its mesh into a separate rigid body. SplitMesh is
 * a routine: it switches off the source's collider, gathers mesh, materials and vertex data
 * through the helpers, then builds the pieces in one pass with no suspension, so they appear
 * together. The helpers tolerate incomplete sources, and what is absent is left out of the pieces
 * rather than stopping the break. The source is hidden once the pieces exist and is optionally
 * destroyed after a delay.
 */
#include "physics/MeshBreaker.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

constexpr float kExplosionRadius = 5.0f;  // metres
constexpr int kMinStrength = 300;         // newtons, included
constexpr int kMaxStrength = 500;         // newtons, excluded
constexpr float kMinLifetime = 5.0f;      // scaled seconds
constexpr float kLifetimeSpread = 5.0f;   // scaled seconds added at random
constexpr float kSourceRemovalDelay = 1.0f;  // scaled seconds

// A MeshFilter wins over a SkinnedMeshRenderer, even when the filter holds no mesh; the result may
// therefore be null and the caller has to cope with it.
std::shared_ptr<engine::Mesh> sourceMesh(const engine::GameObject& source) {
  if (auto* filter = source.getComponent<engine::MeshFilter>()) return filter->sharedMesh();
  if (auto* skinned = source.getComponent<engine::SkinnedMeshRenderer>()) {
    return skinned->sharedMesh();
  }
  return nullptr;
}

// Tries the plain renderer before the skinned one. The list runs parallel to the sub-meshes by
// index, and an empty list leaves every piece without a material.
std::vector<std::shared_ptr<engine::Material>> sourceMaterials(const engine::GameObject& source) {
  if (auto* renderer = source.getComponent<engine::MeshRenderer>()) {
    return renderer->sharedMaterials();
  }
  if (auto* skinned = source.getComponent<engine::SkinnedMeshRenderer>()) {
    return skinned->sharedMaterials();
  }
  return {};
}

// The vertex data a piece copies; attributes the source lacks for some vertex stay empty.
struct VertexData {
  // These point into the source mesh and copy nothing, so the mesh must outlive this struct.
  const std::vector<engine::Vector3>& positions;
  const std::vector<engine::Vector3>* normals;
  const std::vector<engine::Vector2>* uv;
};

// Reports the source limits the pieces can't honour, one line for all of them.
VertexData readVertices(const engine::Mesh& mesh, std::size_t materialCount,
                        const std::string& sourceName) {
  const std::size_t count = mesh.vertices().size();
  VertexData data{mesh.vertices(), &mesh.normals(), &mesh.uv()};
  std::string missing;
  // A partly filled attribute is dropped whole, because triangleMesh indexes it by vertex number
  // without a bounds check: with 4 vertices and 3 normals, corner 3 would read past the end.
  if (mesh.normals().size() != count) {
    data.normals = nullptr;
    missing += " normals for every vertex;";
  }
  if (mesh.uv().size() != count) {
    data.uv = nullptr;
    missing += " texture coordinates for every vertex;";
  }
  if (materialCount < static_cast<std::size_t>(mesh.subMeshCount())) {
    missing += " a material per sub-mesh;";
  }
  if (!missing.empty()) {
    // Each entry ends in a semicolon; dropping the last one avoids a double one, giving for
    // example "mesh lacks normals for every vertex; pieces go without them".
    missing.pop_back();
    engine::Log::error("MeshBreaker on " + sourceName + ": mesh lacks" + missing +
                       "; pieces go without them");
  }
  return data;
}

// Needs three readable indices at corners, each a valid vertex number. Corners 4, 9, 2 copy those
// source vertices into slots 0, 1, 2, so the new mesh shares nothing with the source.
std::shared_ptr<engine::Mesh> triangleMesh(const VertexData& data, const int* corners) {
  auto mesh = std::make_shared<engine::Mesh>("Triangle");
  std::vector<engine::Vector3> positions(3);
  std::vector<engine::Vector3> normals(3);
  std::vector<engine::Vector2> uv(3);
  for (int k = 0; k < 3; ++k) {
    positions[k] = data.positions[corners[k]];
    if (data.normals) normals[k] = (*data.normals)[corners[k]];
    if (data.uv) uv[k] = (*data.uv)[corners[k]];
  }
  mesh->setVertices(std::move(positions));
  if (data.normals) mesh->setNormals(std::move(normals));
  if (data.uv) mesh->setUV(std::move(uv));
  mesh->setTriangles({0, 1, 2, 2, 1, 0});  // both faces, so the piece shows from either side
  return mesh;
}

}  // namespace

engine::Routine MeshBreaker::SplitMesh(bool destroy) {
  engine::GameObject& source = gameObject();
  if (!(source.getComponent<engine::MeshFilter>() &&
        source.getComponent<engine::SkinnedMeshRenderer>())) {
    co_await engine::nextFrame();
  }
  // Done before any piece is created, since the pieces start at the source's own position and
  // would otherwise overlap this collider.
  if (auto* collider = source.getComponent<engine::Collider>()) collider->setEnabled(false);

  // Holding the shared pointer keeps the mesh alive while the vertex data and index lists below
  // refer into it.
  const std::shared_ptr<engine::Mesh> found = sourceMesh(source);
  // Stands in for a missing mesh, so the code below needs no null checks and still goes on to hide
  // the source.
  const engine::Mesh empty;
  const engine::Mesh& mesh = found ? *found : empty;
  const std::vector<std::shared_ptr<engine::Material>> materials = sourceMaterials(source);
  const VertexData vertices = readVertices(mesh, materials.size(), source.name());
  const int particles = engine::Layers::nameToLayer("Particles");
  const engine::Vector3 origin = source.transform().position();
  const engine::Quaternion rotation = source.transform().rotation();

  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const std::vector<int>& indices = mesh.triangles(s);
    const std::shared_ptr<engine::Material> material =
        s < static_cast<int>(materials.size()) ? materials[s] : nullptr;
    // Writing the test as i + 2 < size avoids unsigned underflow on an empty list and skips an
    // incomplete last triangle: 7 indices give pieces at 0 and 3 only. Piece numbers restart at 0
    // for each sub-mesh.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      engine::GameObject& piece = engine::GameObject::create("Triangle " + std::to_string(i / 3));
      piece.setLayer(particles);
      // The copied vertices keep their source mesh coordinates, so each piece takes the source's
      // position and rotation instead of being moved to its own triangle.
      piece.transform().setPosition(origin);
      piece.transform().setRotation(rotation);
      piece.addComponent<engine::MeshRenderer>().setSharedMaterial(material);
      piece.addComponent<engine::MeshFilter>().setSharedMesh(triangleMesh(vertices, &indices[i]));
      piece.addComponent<engine::BoxCollider>();

      // The blast centre is shifted separately for each piece, by up to 0.5 sideways and only
      // upwards in y, so the pieces don't all fly the same way. The shift is at most about 0.87,
      // well inside the explosion radius.
      const float a = engine::Random::range(-0.5f, 0.5f);
      const float b = engine::Random::range(0.0f, 0.5f);
      const float c = engine::Random::range(-0.5f, 0.5f);
      auto& body = piece.addComponent<engine::Rigidbody>();
      const int strength = engine::Random::range(kMinStrength, kMaxStrength);
      body.addExplosionForce(static_cast<float>(strength), origin + engine::Vector3{a, b, c},
                             kExplosionRadius, 0.0f, engine::ForceMode::Force);
      // Removal is scheduled for each piece at creation, so it doesn't depend on the source still
      // existing.
      engine::destroy(engine::Ref<engine::GameObject>(piece),
                      kMinLifetime + engine::Random::range(0.0f, kLifetimeSpread));
    }
  }

  // There is no suspension between the first piece and this point, so the source disappears in the
  // same frame in which the pieces appear.
  if (auto* renderer = source.getComponent<engine::Renderer>()) {
    renderer->setEnabled(false);
  } else {
    engine::Log::error("MeshBreaker on " + source.name() + ": no renderer to hide");
  }
  co_await engine::waitSeconds(kSourceRemovalDelay);
  // Without destroy the object stays in the scene, with the collider and renderer found above
  // still disabled.
  if (destroy) engine::destroy(source);
}
