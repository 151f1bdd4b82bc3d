#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

/// A template: a builder that makes a fresh hierarchy each time it is instantiated. Creation hooks
/// of the copy run after the builder has wired all of it. Copies of a Prefab value are the same
/// template: a build step set on one applies to copies instantiated through any of them.
class Prefab {
 public:
  using Builder = std::function<GameObject&()>;
  /// Runs on the root of every copy, after the builder and before the copy's creation hooks.
  using BuildStep = std::function<void(GameObject& root)>;

  Prefab() = default;
  Prefab(std::string name, Builder builder);

  const std::string& name() const;
  bool valid() const;
  /// Builds a copy at the root of the active scene (or under `parent`); null for an empty prefab,
  /// with an error line.
  Ref<GameObject> instantiate(Transform* parent = nullptr) const;
  /// Sets the build step named `key` for every later copy, replacing an earlier one of that name
  /// (so a setting applied once per scene doesn't pile up). Ignored on an empty prefab.
  void setBuildStep(const std::string& key, BuildStep step);

  /// Returns the templates alive in this run: those some Prefab value (a component's field, a
  /// running builder) still holds.
  static std::vector<Prefab> loaded();

 private:
  struct Template;
  explicit Prefab(std::shared_ptr<Template> t) : template_(std::move(t)) {}

  std::shared_ptr<Template> template_;
};

}  // namespace engine
