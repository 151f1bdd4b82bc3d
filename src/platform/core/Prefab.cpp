/*
 * Builds object hierarchies from shared templates. Copies of a Prefab point to one Template, so
 * they share its builder and steps, and a list of weak pointers lets loaded find the templates
 * still held.
 */
#include "platform/core/Prefab.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/RunStatic.h"

namespace engine {

struct Prefab::Template {
  std::string name;
  Builder builder;
  std::vector<std::pair<std::string, BuildStep>> steps;
};

namespace {

// Weak, so a template goes when the last component holding it does.
RunStatic<std::vector<std::weak_ptr<void>>> liveTemplates;

// name() returns a reference, so an empty prefab needs a string that outlives the call.
const std::string& emptyName() {
  static const std::string empty;
  return empty;
}

}  // namespace

Prefab::Prefab(std::string name, Builder builder)
    : template_(std::make_shared<Template>(Template{std::move(name), std::move(builder), {}})) {
  if (!template_->builder) return;
  auto& live = *liveTemplates;
  // Expired entries are cleared at each registration, which keeps the list from growing with every
  // template ever made.
  std::erase_if(live, [](const std::weak_ptr<void>& t) { return t.expired(); });
  live.push_back(template_);
}

const std::string& Prefab::name() const { return template_ ? template_->name : emptyName(); }

bool Prefab::valid() const { return template_ && template_->builder; }

Ref<GameObject> Prefab::instantiate(Transform* parent) const {
  if (!valid()) {
    Log::error("Prefab '" + name() + "' has nothing to instantiate");
    return nullptr;
  }
  // Held for the build, so a builder that drops the last holder can't free itself mid-call.
  const std::shared_ptr<Template> keep = template_;
  Engine& engine = Engine::current();
  engine.beginBuild();
  GameObject& root = keep->builder();
  // The parent is set before the steps run, so a step already sees the copy in its place.
  if (parent) root.transform().setParent(parent, false);
  for (const auto& [key, step] : keep->steps) step(root);
  Ref<GameObject> result(root);
  engine.endBuild();
  return result;
}

void Prefab::setBuildStep(const std::string& key, BuildStep step) {
  if (!valid()) return;
  auto& steps = template_->steps;
  auto it = std::find_if(steps.begin(), steps.end(), [&](const auto& s) { return s.first == key; });
  if (it != steps.end()) {
    // A replaced step keeps its position, so steps run in the order their keys were first set.
    it->second = std::move(step);
  } else {
    steps.emplace_back(key, std::move(step));
  }
}

std::vector<Prefab> Prefab::loaded() {
  std::vector<Prefab> out;
  for (const std::weak_ptr<void>& weak : *liveTemplates) {
    // lock() yields null for a template already gone. The cast back from void is valid because the
    // constructor adds nothing but Template pointers.
    if (auto t = weak.lock()) out.push_back(Prefab(std::static_pointer_cast<Template>(t)));
  }
  return out;
}

}  // namespace engine
