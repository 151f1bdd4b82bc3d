#include "platform/core/Prefab.h"

#include "platform/core/GameObject.h"

namespace engine {

Ref<GameObject> Prefab::instantiate(Transform* parent) const {
  if (!builder_) {
    Log::error("Prefab '" + name_ + "' has nothing to instantiate");
    return nullptr;
  }
  Engine& engine = Engine::current();
  engine.beginBuild();
  GameObject& root = builder_();
  if (parent) root.transform().setParent(parent, false);
  Ref<GameObject> result(root);
  engine.endBuild();
  return result;
}

}  // namespace engine
