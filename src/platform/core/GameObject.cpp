/*
 * Creates scene objects, keeps their active state in step with the hierarchy, and offers the free
 * functions for destroying and finding them. Each object caches activeInHierarchy_, its own flag
 * combined with its parent's cached state; a change runs down the subtree and tells the engine
 * which components to enable or disable. Destruction is only queued with the engine, so references
 * stay usable until the frame ends.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Layers.h"
#include "platform/core/Log.h"

namespace engine {

GameObject& GameObject::create(std::string name, Transform* parent) {
  Engine& engine = Engine::current();
  // A child joins its parent's scene, which may be the kept one, so that a subtree is never split
  // between scenes.
  Scene& scene = parent ? parent->gameObject().scene() : engine.activeScene();
  auto owned = std::make_unique<GameObject>(std::move(name), scene);
  GameObject& go = *owned;
  go.sceneIndex_ = scene.objects_.size();
  scene.objects_.push_back(std::move(owned));
  if (parent) go.transform_.setParent(parent, false);
  return go;
}

GameObject::GameObject(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) {
    Log::error("Layer " + std::to_string(layer) + " is outside 0-31; '" + name_ + "' keeps " +
               std::to_string(layer_));
    return;
  }
  layer_ = layer;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* parent = transform_.parent();
  refreshActiveInHierarchy(!parent || parent->gameObject().activeInHierarchy_);
}

void GameObject::hierarchyChanged() {
  Transform* parent = transform_.parent();
  refreshActiveInHierarchy(!parent || parent->gameObject().activeInHierarchy_);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
  bool now = activeSelf_ && parentActive;
  if (now != activeInHierarchy_) {
    // Updated before the hooks run, so they read the new state. This object's components are
    // notified before its children's.
    activeInHierarchy_ = now;
    Engine& engine = Engine::current();
    // Index loops: hooks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      // The reference stays good if a hook adds components: the vector may move its pointers, but
      // not the components.
      Component& c = *components_[i];
      c.runnable_ = now && c.enabled_;
      if (now) {
        if (c.enabled_) engine.componentBecameActive(c);
      } else {
        // Routines end before onDisable is called, whether or not the component was enabled.
        c.stopAllRoutines();
        engine.componentBecameInactive(c);
      }
    }
  }
  for (int i = 0; i < transform_.childCount(); ++i) {
    transform_.child(i)->gameObject().refreshActiveInHierarchy(activeInHierarchy_);
  }
}

void GameObject::attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
  Component& c = *component;
  c.gameObject_ = this;
  c.hooks_ = hooks;
  c.runnable_ = c.enabled_ && activeInHierarchy_;
  // Stored before the engine is told, because awake() may run inside that call and look the
  // component up.
  components_.push_back(std::move(component));
  Engine::current().componentAttached(c);
}

void destroy(GameObject& object) { Engine::current().queueDestroy(object); }
void destroy(Component& component) { Engine::current().queueDestroy(component); }

void destroy(Ref<GameObject> object, float delaySeconds) {
  if (!object) return;
  Engine& engine = Engine::current();
  // The object may be destroyed by other means during the delay, so the callback tests the
  // reference again.
  engine.invocations().schedule(
      nullptr, {}, [object] { if (object) destroy(*object); }, engine.time().time, delaySeconds, 0.0,
      false);
}

void dontDestroyOnLoad(GameObject& object) { Engine::current().keepAcrossLoads(object); }

GameObject* findWithTag(std::string_view tag) {
  auto all = findGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  Engine::current().forEachObject([&](GameObject& go) {
    if (go.activeInHierarchy() && go.compareTag(tag)) out.push_back(&go);
  });
  return out;
}

GameObject* findObjectByName(std::string_view name) {
  GameObject* found = nullptr;
  Engine::current().forEachObject([&](GameObject& go) {
    // The walk can't stop early; testing found first keeps the earliest match.
    if (!found && go.activeInHierarchy() && go.name() == name) found = &go;
  });
  return found;
}

}  // namespace engine
