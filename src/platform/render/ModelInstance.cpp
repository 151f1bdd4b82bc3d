/*
 * Swaps a named material for one private copy across all renderers under a root.
 */
#include "platform/render/ModelInstance.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

std::shared_ptr<Material> ModelInstance::ownMaterial(GameObject& root, std::string_view name) {
  std::shared_ptr<Material> copy;
  for (MeshRenderer* renderer : root.getComponentsInChildren<MeshRenderer>(true)) {
    // A local list, handed back to the renderer only if a slot changed.
    std::vector<std::shared_ptr<Material>> slots = renderer->sharedMaterials();
    bool changed = false;
    for (std::shared_ptr<Material>& slot : slots) {
      if (!slot || slot->name() != name) continue;
      // Made at the first match and reused after it, so matching slots keep sharing one material.
      if (!copy) copy = std::make_shared<Material>(*slot);
      slot = copy;
      changed = true;
    }
    if (changed) renderer->setSharedMaterials(std::move(slots));
  }
  return copy;
}

}  // namespace engine
