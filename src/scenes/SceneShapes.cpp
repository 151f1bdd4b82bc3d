#include "scenes/SceneShapes.h"

#include "platform/core/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"

using engine::GameObject;

namespace {

GameObject& shape(GameObject* parent, const std::string& name, engine::Vector3 position,
                  engine::Vector3 size, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> material, float yawDegrees) {
  auto& go = GameObject::create(name, parent ? &parent->transform() : nullptr);
  go.transform().setLocalPosition(position);
  go.transform().setLocalRotation(engine::Quaternion::euler(0.0f, yawDegrees, 0.0f));
  go.transform().setLocalScale(size);
  go.addComponent<engine::MeshFilter>().setSharedMesh(std::move(mesh));
  go.addComponent<engine::MeshRenderer>().setSharedMaterial(std::move(material));
  return go;
}

}  // namespace

GameObject& SceneShapes::cube(GameObject* parent, const std::string& name, engine::Vector3 position,
                              engine::Vector3 size, std::shared_ptr<engine::Material> material,
                              Body body, float yawDegrees) {
  auto& go = shape(parent, name, position, size, engine::PrimitiveMesh::cube(), std::move(material),
                   yawDegrees);
  if (body != Body::None) go.addComponent<engine::BoxCollider>().setIsTrigger(body == Body::Trigger);
  return go;
}

GameObject& SceneShapes::ramp(GameObject* parent, const std::string& name, engine::Vector3 position,
                              engine::Vector3 size, std::shared_ptr<engine::Material> material,
                              float yawDegrees) {
  auto& go = shape(parent, name, position, size, engine::PrimitiveMesh::ramp(), std::move(material),
                   yawDegrees);
  go.addComponent<engine::MeshCollider>();
  return go;
}

GameObject& SceneShapes::cylinder(GameObject* parent, const std::string& name,
                                  engine::Vector3 position, engine::Vector3 size,
                                  std::shared_ptr<engine::Material> material, Body body) {
  auto& go = shape(parent, name, position, size, engine::PrimitiveMesh::cylinder(),
                   std::move(material), 0.0f);
  if (body != Body::None) go.addComponent<engine::BoxCollider>().setIsTrigger(body == Body::Trigger);
  return go;
}

std::shared_ptr<engine::Material> SceneShapes::paint(const std::string& name, engine::Color color) {
  auto material = std::make_shared<engine::Material>(name);
  material->setColor(color);
  return material;
}
