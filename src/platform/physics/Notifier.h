#pragma once

// Internal: hands physics notifications to components.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine::physics_detail {

/// Calls `hook` on every active, enabled component of `object`. A receiver may destroy or
/// deactivate anything: components are held as Refs and re-checked before each call, and an
/// object that is inactive or waiting to be destroyed hears nothing.
template <class Hook>
void notifyObject(GameObject* object, Hook&& hook) {
  if (!object || object->destroyPending() || !object->activeInHierarchy()) return;
  std::vector<Ref<Component>> receivers;
  receivers.reserve(object->components().size());
  for (const auto& c : object->components()) receivers.emplace_back(c.get());
  for (const auto& r : receivers) {
    Component* c = r.get();
    if (c && c->isActiveAndEnabled()) hook(*c);
  }
}

}  // namespace engine::physics_detail
