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
};

}  // namespace engine
