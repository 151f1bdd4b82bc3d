#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

/// Builds the blocked-out shapes scenes are made of: a primitive mesh, its renderer and, for
/// solids, a collider fitted to it. The primitive meshes are built once and shared by every
/// shape; nothing edits them (shattering makes meshes of its own).
class SceneShapes {
 public:
  enum class Body { None, Static, Trigger };
  enum class Primitive { Cube, Cylinder, Ramp, Plane, Rock };

  /// Returns the shared mesh of `primitive`.
  static const std::shared_ptr<engine::Mesh>& mesh(Primitive primitive);
  /// Creates `name` under `parent` (null: at the root) drawn as `primitive` with `material`, at
  /// local `position` (metres), turned by `eulerDegrees`, scaled to `size`; no collider.
  static engine::GameObject& shape(engine::GameObject* parent, const std::string& name,
                                   Primitive primitive, std::shared_ptr<engine::Material> material,
                                   engine::Vector3 position, engine::Vector3 size,
                                   engine::Vector3 eulerDegrees = engine::Vector3::zero());

  /// Creates `name` under `parent` (null: at the root) at local `position` (metres) turned
  /// `yawDegrees` about up, scaled to `size`, drawn as a cube with `material`.
  static engine::GameObject& cube(engine::GameObject* parent, const std::string& name,
                                  engine::Vector3 position, engine::Vector3 size,
                                  std::shared_ptr<engine::Material> material, Body body = Body::Static,
                                  float yawDegrees = 0.0f);
  /// Same as cube, with the wedge mesh (slope rising toward +z).
  static engine::GameObject& ramp(engine::GameObject* parent, const std::string& name,
                                  engine::Vector3 position, engine::Vector3 size,
                                  std::shared_ptr<engine::Material> material, float yawDegrees = 0.0f);
  /// Same as cube, with the cylinder mesh (upright; `size` scales its 1 m x 2 m x 1 m).
  static engine::GameObject& cylinder(engine::GameObject* parent, const std::string& name,
                                      engine::Vector3 position, engine::Vector3 size,
                                      std::shared_ptr<engine::Material> material,
                                      Body body = Body::Static);
  /// Marks `shape` as ground-like: it receives shadows and casts none (nothing stands under it),
  /// which keeps it out of the shadow pass. Returns it.
  static engine::GameObject& flat(engine::GameObject& shape);
  /// Returns the prefab of the model `assets/models/<name>.gltf`, read once per run and assets folder
  /// (a file that can't be read gives one error line and a placeholder box).
  static engine::Prefab model(const std::string& name);
  /// Returns a new flat-coloured material.
  static std::shared_ptr<engine::Material> paint(const std::string& name, engine::Color color);
};
