#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

/// A template: a builder that makes a fresh hierarchy each time it is instantiated. Creation hooks
/// of the copy run after the builder has wired all of it.
class Prefab {
 public:
  using Builder = std::function<GameObject&()>;

  Prefab() = default;
  Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }
  bool valid() const { return static_cast<bool>(builder_); }
  /// Builds a copy at the root of the active scene (or under `parent`); null for an empty prefab,
  /// with an error line.
  Ref<GameObject> instantiate(Transform* parent = nullptr) const;

 private:
  std::string name_;
  Builder builder_;
};

}  // namespace engine
