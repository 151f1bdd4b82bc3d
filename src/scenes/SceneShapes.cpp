/*
 * Creates scene objects from a small set of shared primitive meshes. shape() does the common work
 * of placing, turning, scaling and drawing; cube(), ramp() and cylinder() call it and then add the
 * collider that suits them. Because the meshes are shared, an object's size lives in its
 * transform's scale and not in its mesh. Models take another path, through a file cache that
 * yields prefabs.
 */
#include "scenes/SceneShapes.h"

#include <filesystem>

#include "platform/core/FileCache.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/GltfModel.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"

using engine::GameObject;

// The first call builds all five meshes, whichever one is asked for. They are static, so the
// returned reference stays valid after the call.
const std::shared_ptr<engine::Mesh>& SceneShapes::mesh(Primitive primitive) {
  static const std::shared_ptr<engine::Mesh> cube = engine::PrimitiveMesh::cube();
  static const std::shared_ptr<engine::Mesh> cylinder = engine::PrimitiveMesh::cylinder();
  static const std::shared_ptr<engine::Mesh> ramp = engine::PrimitiveMesh::ramp();
  static const std::shared_ptr<engine::Mesh> plane = engine::PrimitiveMesh::plane();
  static const std::shared_ptr<engine::Mesh> rock = engine::PrimitiveMesh::boulder(7);
  switch (primitive) {
    case Primitive::Cube:
      return cube;
    case Primitive::Cylinder:
      return cylinder;
    case Primitive::Ramp:
      return ramp;
    case Primitive::Plane:
      return plane;
    case Primitive::Rock:
      return rock;
  }
  // Reached only by a value outside the enum; it gives such a value a mesh too.
  return cube;
}

GameObject& SceneShapes::shape(GameObject* parent, const std::string& name, Primitive primitive,
                               std::shared_ptr<engine::Material> material, engine::Vector3 position,
                               engine::Vector3 size, engine::Vector3 eulerDegrees) {
  auto& go = GameObject::create(name, parent ? &parent->transform() : nullptr);
  go.transform().setLocalPosition(position);
  go.transform().setLocalRotation(engine::Quaternion::euler(eulerDegrees));
  // Children of this object inherit the scale, so parts that need sizes of their own belong under
  // an unscaled parent, as the digit cells in SegmentNumber do.
  go.transform().setLocalScale(size);
  go.addComponent<engine::MeshFilter>().setSharedMesh(mesh(primitive));
  go.addComponent<engine::MeshRenderer>().setSharedMaterial(std::move(material));
  return go;
}

GameObject& SceneShapes::cube(GameObject* parent, const std::string& name, engine::Vector3 position,
                              engine::Vector3 size, std::shared_ptr<engine::Material> material,
                              Body body, float yawDegrees) {
  auto& go =
      shape(parent, name, Primitive::Cube, std::move(material), position, size, {0, yawDegrees, 0});
  // Static and Trigger get the same box and differ only in the flag; None gets no collider at all.
  if (body != Body::None) go.addComponent<engine::BoxCollider>().setIsTrigger(body == Body::Trigger);
  return go;
}

GameObject& SceneShapes::ramp(GameObject* parent, const std::string& name, engine::Vector3 position,
                              engine::Vector3 size, std::shared_ptr<engine::Material> material,
                              float yawDegrees) {
  auto& go =
      shape(parent, name, Primitive::Ramp, std::move(material), position, size, {0, yawDegrees, 0});
  // Uses the mesh itself as the collider so that the slope can be driven on; a box would fill in
  // the space above it.
  go.addComponent<engine::MeshCollider>();
  return go;
}

GameObject& SceneShapes::cylinder(GameObject* parent, const std::string& name,
                                  engine::Vector3 position, engine::Vector3 size,
                                  std::shared_ptr<engine::Material> material, Body body) {
  auto& go = shape(parent, name, Primitive::Cylinder, std::move(material), position, size);
  // The collider is a box here too, so its corners stand out beyond the round side that is drawn.
  if (body != Body::None) go.addComponent<engine::BoxCollider>().setIsTrigger(body == Body::Trigger);
  return go;
}

GameObject& SceneShapes::flat(GameObject& shape) {
  // An object without a renderer is returned unchanged.
  if (auto* renderer = shape.getComponent<engine::MeshRenderer>()) renderer->setCastsShadows(false);
  return shape;
}

engine::Prefab SceneShapes::model(const std::string& name) {
  const std::filesystem::path file = engine::Resources::root() / "models" / (name + ".gltf");
  // `name` picks both the file and the prefab's name. The loader is handed to the cache instead of
  // being called here, which lets a file already read be reused.
  return engine::FileCache<const engine::GltfModel>::get(file, engine::GltfModel::load)->prefab(name);
}

// Each call makes a separate material, so recolouring one leaves the others alone; to share one,
// pass the same pointer to several shapes.
std::shared_ptr<engine::Material> SceneShapes::paint(const std::string& name, engine::Color color) {
  auto material = std::make_shared<engine::Material>(name);
  material->setColor(color);
  return material;
}
