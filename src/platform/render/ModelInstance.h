#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Material.h"

namespace engine {

class GameObject;

/// Per-copy changes to a model built from a shared prefab (GltfModel): its copies share meshes
/// and materials, so a change meant for one copy goes through here.
class ModelInstance {
 public:
  /// Gives the renderers under `root` (itself included) one copy of their material named `name`,
  /// in every slot that uses it, so painting the copy leaves other copies alone. Returns the copy;
  /// null when no renderer there uses such a material.
  static std::shared_ptr<Material> ownMaterial(GameObject& root, std::string_view name);
  /// Puts `material` into every slot under `root` that uses a material named `name`; returns
  /// whether any did.
  static bool useMaterial(GameObject& root, std::string_view name, const std::shared_ptr<Material>& material);
  /// Returns the first material named `name` the renderers under `root` use; null when none.
  static std::shared_ptr<Material> findMaterial(GameObject& root, std::string_view name);
};

}  // namespace engine
