/*
 * Swaps materials by name across the mesh renderers under a root. To give a root its own material,
 * the first match is copied once and the copy put into every slot holding that name, so those
 * slots end up sharing one object even if they held different ones.
 */
#include "platform/render/ModelInstance.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

std::shared_ptr<Material> ModelInstance::ownMaterial(GameObject& root, std::string_view name) {
  const std::shared_ptr<Material> found = findMaterial(root, name);
  if (!found) return nullptr;
  // The copy keeps its name, so later calls by that name still find it; its textures stay shared.
  auto copy = std::make_shared<Material>(*found);
  useMaterial(root, name, copy);
  return copy;
}

bool ModelInstance::useMaterial(GameObject& root, std::string_view name, const std::shared_ptr<Material>& material) {
  bool used = false;
  for (MeshRenderer* renderer : root.getComponentsInChildren<MeshRenderer>(true)) {
    // Edits a copy, as sharedMaterials() gives read-only access.
    std::vector<std::shared_ptr<Material>> slots = renderer->sharedMaterials();
    bool changed = false;
    for (std::shared_ptr<Material>& slot : slots) {
      if (!slot || slot->name() != name) continue;
      slot = material;
      changed = true;
    }
    if (changed) renderer->setSharedMaterials(std::move(slots));
    used = used || changed;
  }
  return used;
}

std::shared_ptr<Material> ModelInstance::findMaterial(GameObject& root, std::string_view name) {
  for (MeshRenderer* renderer : root.getComponentsInChildren<MeshRenderer>(true)) {
    for (const std::shared_ptr<Material>& slot : renderer->sharedMaterials()) {
      if (slot && slot->name() == name) return slot;
    }
  }
  return nullptr;
}

}  // namespace engine
