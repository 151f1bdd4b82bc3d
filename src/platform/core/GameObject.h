#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;

/// A scene object: name, tag, layer, active flag, transform and components. Owned by its scene;
/// game code holds Ref<GameObject>.
class GameObject : public Object {
 public:
  /// Creates an object in the active scene (or the scene being built), optionally under `parent`.
  static GameObject& create(std::string name = "GameObject", Transform* parent = nullptr);

  GameObject(std::string name, Scene& scene);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  /// Returns the layer index, 0-31 (names in LayerTable).
  int layer() const { return layer_; }
  /// Sets the layer; values outside 0-31 log an error and are ignored.
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  /// Returns whether this object and all its ancestors are active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activates or deactivates the object. Components of objects that become inactive in the
  /// hierarchy get onDisable and lose their routines; those that become active get onEnable.
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  /// Returns the scene that owns this object.
  Scene& scene() const { return *scene_; }
  /// Returns whether destroy() was called and the object is waiting for the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  /// Adds a component built from `args`; runs its creation hooks now, or after the current scene
  /// or prefab build has wired everything.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& c = *owned;
    attach(std::move(owned), frameHooksOf<T>());
    return c;
  }
  /// Returns the first component of type T on this object, or nullptr.
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
    }
    return nullptr;
  }
  /// Returns every component of type T on this object.
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
    }
    return out;
  }
  /// Returns the first T on this object or its descendants, depth first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) {
    auto all = getComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  /// Returns every T on this object and its descendants, depth first in sibling order.
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    collectInChildren<T>(*this, includeInactive, out);
    return out;
  }
  /// Returns the first T on this object or its ancestors.
  template <class T>
  T* getComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().getComponent<T>()) return c;
    }
    return nullptr;
  }
  /// Returns the components in the order they were added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;

  template <class T>
  static void collectInChildren(GameObject& go, bool includeInactive, std::vector<T*>& out) {
    if (!includeInactive && !go.activeInHierarchy_) return;
    for (T* c : go.getComponents<T>()) out.push_back(c);
    for (int i = 0; i < go.transform_.childCount(); ++i) {
      collectInChildren<T>(go.transform_.child(i)->gameObject(), includeInactive, out);
    }
  }
  void attach(std::unique_ptr<Component> component, std::uint8_t hooks);
  void hierarchyChanged();
  void refreshActiveInHierarchy(bool parentActive);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  Scene* scene_;
  std::size_t sceneIndex_ = 0;  // position in the scene's object list
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

/// Destroys an object (and its children) or a component at the end of the current frame.
void destroy(GameObject& object);
void destroy(Component& component);
/// Destroys after `delaySeconds` of scaled time (then at the end of that frame).
void destroy(Ref<GameObject> object, float delaySeconds);
/// Marks a root object to survive scene loads.
void dontDestroyOnLoad(GameObject& object);

/// Returns the first active T in the loaded scenes (inactive ones too when asked), in creation order.
template <class T>
T* findObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  Engine::current().forEachObject([&](GameObject& go) {
    if (found || (!includeInactive && !go.activeInHierarchy())) return;
    found = go.getComponent<T>();
  });
  return found;
}
/// Returns every T in the loaded scenes, in creation order.
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  Engine::current().forEachObject([&](GameObject& go) {
    if (!includeInactive && !go.activeInHierarchy()) return;
    for (T* c : go.getComponents<T>()) out.push_back(c);
  });
  return out;
}
/// Returns the first active object with `tag`, or nullptr.
GameObject* findWithTag(std::string_view tag);
/// Returns every active object with `tag`, in creation order.
std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);
/// Returns the first active object named `name`, or nullptr.
GameObject* findObjectByName(std::string_view name);

}  // namespace engine
