/*
 * Builds a fresh list of root objects on each call, skipping null entries.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
// Defined here because unique_ptr needs the complete GameObject type to delete it.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& go : objects_) {
    if (go && !go->transform().parent()) roots.push_back(go.get());
  }
  return roots;
}

}  // namespace engine
