#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ui_test {

/// Creates a root canvas named `name`.
inline engine::GameObject& canvas(const std::string& name = "Canvas") {
  engine::GameObject& root = engine::GameObject::create(name);
  root.addComponent<engine::Canvas>();
  return root;
}

/// Creates a UI element under `parent` at the anchored position `at`.
inline engine::GameObject& element(engine::GameObject& parent, const std::string& name,
                                   engine::Vector2 at = {0, 0}) {
  engine::GameObject& object = engine::GameObject::create(name, &parent.transform());
  auto& rect = object.addComponent<engine::RectTransform>();
  rect.setAnchoredPosition(at);
  rect.setSizeDelta({200, 100});
  return object;
}

/// Creates a text element under `parent` showing `content`.
inline engine::Text& text(engine::GameObject& parent, const std::string& name,
                          const std::string& content = "") {
  auto& t = element(parent, name).addComponent<engine::Text>();
  t.setText(content);
  return t;
}

}  // namespace ui_test
