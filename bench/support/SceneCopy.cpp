/*
 * Takes a snapshot of a built scene as flat, index-linked records, then rebuilds the same objects
 * from it through plain engine calls. take() walks the object tree from its roots through read(),
 * which stores parents ahead of their children and refers to meshes and materials by their
 * position in shared lists. build() works in the order its indices need: decoded files first, then
 * fresh meshes and materials, then the objects. The snapshot holds shared pointers to the source
 * meshes and materials, so these stay alive for build() to copy from.
 */
#include "support/SceneCopy.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/FileCache.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/GltfModel.h"
#include "platform/render/ImageData.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

namespace bench {
namespace {

using engine::GameObject;

// Makes a separate mesh with the same contents, so the rebuilt objects don't share the source's.
// The submesh count is set ahead of the triangles because the loop then fills submeshes 0 to count
// - 1 by index.
std::shared_ptr<engine::Mesh> copyOf(const engine::Mesh& from) {
  auto mesh = std::make_shared<engine::Mesh>(from.name());
  mesh->setVertices(from.vertices());
  mesh->setNormals(from.normals());
  mesh->setUV(from.uv());
  mesh->setSubMeshCount(from.subMeshCount());
  for (int i = 0; i < from.subMeshCount(); ++i) mesh->setTriangles(from.triangles(i), i);
  return mesh;
}

// Swaps a copied material's texture for the one decoded again, found by name.
void retexture(engine::Material& material, std::string_view property,
               const std::map<std::string, std::shared_ptr<engine::Texture>>& textures) {
  // An empty slot stays empty, and a texture with no decoded file of its name stays as the copied
  // material had it.
  const std::shared_ptr<engine::Texture> old = material.texture(property);
  if (!old) return;
  if (auto it = textures.find(old->name()); it != textures.end()) material.setTexture(property, it->second);
}

}  // namespace

SceneCopy SceneCopy::take(engine::Engine& e, const std::set<const GameObject*>& before) {
  SceneCopy copy;
  e.forEachObject([&copy, &before](GameObject& go) {
    // Only roots start a read, since read() reaches the children itself; starting from every
    // object would record a child once more for each ancestor.
    if (!go.transform().parent()) copy.read(go, -1, before);
  });
  copy.textures_ = engine::FileCache<engine::Texture>::files();
  copy.models_ = engine::FileCache<const engine::GltfModel>::files();
  copy.assets_ = engine::Resources::loadedNames();
  return copy;
}

// Returns the mesh's place in meshes_, adding it on first sight, or -1 for null. Meshes are
// matched by pointer, not by content: reading A, B, A gives 0, 1, 0, so build() makes one copy of
// A for both users.
int SceneCopy::meshIndex(const std::shared_ptr<engine::Mesh>& mesh) {
  if (!mesh) return -1;
  const auto it = std::find(meshes_.begin(), meshes_.end(), mesh);
  if (it != meshes_.end()) return static_cast<int>(it - meshes_.begin());
  meshes_.push_back(mesh);
  return static_cast<int>(meshes_.size()) - 1;
}

// Works as meshIndex() does, so objects that shared a material share its copy too.
int SceneCopy::materialIndex(const std::shared_ptr<engine::Material>& material) {
  if (!material) return -1;
  const auto it = std::find(materials_.begin(), materials_.end(), material);
  if (it != materials_.end()) return static_cast<int>(it - materials_.begin());
  materials_.push_back(material);
  return static_cast<int>(materials_.size()) - 1;
}

void SceneCopy::read(const GameObject& go, int parent, const std::set<const GameObject*>& before) {
  // Returning here also leaves out everything below the object, even children that are not in
  // `before`.
  if (before.count(&go)) return;  // kept from an earlier scene: the copy's run has it too
  Object o;
  o.parent = parent;
  o.name = go.name();
  o.tag = go.tag();
  o.layer = go.layer();
  o.active = go.activeSelf();
  o.position = go.transform().localPosition();
  o.rotation = go.transform().localRotation();
  o.scale = go.transform().localScale();
  // An object without a filter and one whose filter has no mesh both end up with -1, and build()
  // gives neither a filter.
  if (const auto* filter = go.getComponent<engine::MeshFilter>()) o.mesh = meshIndex(filter->sharedMesh());
  if (const auto* renderer = go.getComponent<engine::MeshRenderer>()) {
    for (const auto& material : renderer->sharedMaterials()) o.materials.push_back(materialIndex(material));
    o.rendererEnabled = renderer->enabled();
    o.castsShadows = renderer->castsShadows();
  }
  for (const auto* c : go.getComponents<engine::Collider>()) {
    Collider r;
    r.trigger = c->isTrigger();
    r.enabled = c->enabled();
    // The box branch sets no kind because Box is the record's default.
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(c)) {
      r.center = box->center();
      r.size = box->size();
    } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(c)) {
      r.kind = Collider::Kind::Sphere;
      r.center = sphere->center();
      r.radius = sphere->radius();
    } else if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(c)) {
      r.kind = Collider::Kind::Capsule;
      r.center = capsule->center();
      r.radius = capsule->radius();
      r.height = capsule->height();
      r.direction = capsule->direction();
    } else if (const auto* mesh = dynamic_cast<const engine::MeshCollider*>(c)) {
      r.kind = Collider::Kind::Mesh;
      // Uses the same list as the drawn meshes, so a mesh that is both drawn and collided with is
      // copied once.
      r.mesh = meshIndex(mesh->sharedMesh());
      r.convex = mesh->convex();
    }
    o.colliders.push_back(r);
  }
  if (const auto* rb = go.getComponent<engine::Rigidbody>()) {
    // The values follow the order of Body's fields; the first four are all floats, so swapping two
    // would still compile.
    o.body = Body{rb->mass(),      rb->drag(),         rb->angularDrag(), rb->friction(),  rb->useGravity(),
                  rb->isKinematic(), rb->enabled(), rb->constraints(), rb->centerOfMass()};
  }
  // The object is stored before its children are read, which keeps a parent's index below theirs.
  // The index is passed down rather than a reference, as objects_ may reallocate while the
  // children are added.
  objects_.push_back(std::move(o));
  const int self = static_cast<int>(objects_.size()) - 1;
  for (int i = 0; i < go.transform().childCount(); ++i) read(go.transform().child(i)->gameObject(), self, before);
}

double SceneCopy::build() const {
  const auto start = std::chrono::steady_clock::now();
  std::map<std::string, std::shared_ptr<engine::Texture>> textures;
  for (const auto& file : textures_) {
    std::string error;
    auto image = engine::ImageData::readPng(file, error);
    // A file that can't be decoded is passed over, and its time still counts.
    if (!image) continue;
    const std::string name = file.stem().string();
    // Keyed by file name without folder or extension, which is what retexture() looks up; of two
    // files with the same stem, the later one wins.
    textures[name] = std::make_shared<engine::Texture>(name, std::make_shared<const engine::ImageData>(std::move(*image)));
  }
  std::vector<std::shared_ptr<const engine::GltfModel>> models;
  for (const auto& file : models_) models.push_back(engine::GltfModel::load(file));
  for (const auto& name : assets_) engine::Resources::load(name);
  // Read before the meshes are copied, so the figure covers decoding files and loading assets but
  // not making objects.
  const double decoding = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::vector<std::shared_ptr<engine::Mesh>> meshes;
  for (const auto& mesh : meshes_) meshes.push_back(copyOf(*mesh));
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (const auto& from : materials_) {
    // The swap is made on a new material, leaving the recorded one ready for another build().
    auto material = std::make_shared<engine::Material>(*from);
    retexture(*material, "_MainTex", textures);
    retexture(*material, "_EmissionMap", textures);
    materials.push_back(std::move(material));
  }

  std::vector<GameObject*> made;
  made.reserve(objects_.size());
  for (const Object& o : objects_) {
    // made runs parallel to objects_, so a parent index works in both: a record with parent 0 is
    // created under made[0], which already exists. Skipping a record in this loop would shift
    // every later index.
    GameObject& go = GameObject::create(o.name, o.parent >= 0 ? &made[static_cast<std::size_t>(o.parent)]->transform() : nullptr);
    made.push_back(&go);
    go.setTag(o.tag);
    go.setLayer(o.layer);
    go.transform().setLocalPosition(o.position);
    go.transform().setLocalRotation(o.rotation);
    go.transform().setLocalScale(o.scale);
    if (o.mesh >= 0) go.addComponent<engine::MeshFilter>().setSharedMesh(meshes[static_cast<std::size_t>(o.mesh)]);
    if (!o.materials.empty()) {
      auto& renderer = go.addComponent<engine::MeshRenderer>();
      std::vector<std::shared_ptr<engine::Material>> own;
      // A -1 becomes a null entry instead of being dropped, so later materials keep their slots:
      // 0, -1, 2 gives three slots with the middle one empty.
      for (int m : o.materials) own.push_back(m >= 0 ? materials[static_cast<std::size_t>(m)] : nullptr);
      renderer.setSharedMaterials(std::move(own));
      renderer.setCastsShadows(o.castsShadows);
      renderer.setEnabled(o.rendererEnabled);
    }
    for (const Collider& c : o.colliders) {
      // Each case must set this pointer, as it is dereferenced after the switch for the settings
      // all kinds share.
      engine::Collider* collider = nullptr;
      switch (c.kind) {
        case Collider::Kind::Box: {
          auto& box = go.addComponent<engine::BoxCollider>();
          box.setCenter(c.center);
          box.setSize(c.size);
          collider = &box;
          break;
        }
        case Collider::Kind::Sphere: {
          auto& sphere = go.addComponent<engine::SphereCollider>();
          sphere.setCenter(c.center);
          sphere.setRadius(c.radius);
          collider = &sphere;
          break;
        }
        case Collider::Kind::Capsule: {
          auto& capsule = go.addComponent<engine::CapsuleCollider>();
          capsule.setCenter(c.center);
          capsule.setRadius(c.radius);
          capsule.setHeight(c.height);
          capsule.setDirection(c.direction);
          collider = &capsule;
          break;
        }
        case Collider::Kind::Mesh: {
          auto& mesh = go.addComponent<engine::MeshCollider>();
          if (c.mesh >= 0) mesh.setSharedMesh(meshes[static_cast<std::size_t>(c.mesh)]);
          mesh.setConvex(c.convex);
          collider = &mesh;
          break;
        }
      }
      collider->setIsTrigger(c.trigger);
      collider->setEnabled(c.enabled);
    }
    if (o.body) {
      auto& rb = go.addComponent<engine::Rigidbody>();
      rb.setMass(o.body->mass);
      rb.setDrag(o.body->drag);
      rb.setAngularDrag(o.body->angularDrag);
      rb.setFriction(o.body->friction);
      rb.setUseGravity(o.body->useGravity);
      rb.setIsKinematic(o.body->kinematic);
      rb.setConstraints(o.body->constraints);
      rb.setCenterOfMass(o.body->centerOfMass);
      rb.setEnabled(o.body->enabled);
    }
    // Comes last, once the object's components are added and set up; its children are created in
    // later turns of the loop.
    if (!o.active) go.setActive(false);
  }
  return decoding;
}

}  // namespace bench
