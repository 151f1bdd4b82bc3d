/*
 * Matches the path's first name against objects without a parent and leaves the rest to
 * Transform::find.
 */
#include "app/ObjectPath.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

engine::GameObject* findObjectByPath(std::string_view path) {
  std::size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  engine::GameObject* found = nullptr;
  engine::Engine::current().forEachObject([&](engine::GameObject& go) {
    // A root that lacks the rest of the path doesn't end the search: a later root of the same name
    // may have it.
    if (found || go.transform().parent() || go.name() != rootName) return;
    if (engine::Transform* t = go.transform().find(rest)) found = &t->gameObject();
  });
  return found;
}
