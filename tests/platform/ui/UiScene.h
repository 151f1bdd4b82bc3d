#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace ui_test {

/// Creates a root canvas over the whole screen with the given sort order (scale 1: canvas units
/// are pixels).
inline engine::GameObject& canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
  engine::GameObject& go = engine::GameObject::create(name);
  go.addComponent<engine::RectTransform>();
  go.addComponent<engine::Canvas>().setSortingOrder(sortingOrder);
  return go;
}

/// Creates an element under `parent`, placed by its lower-left corner relative to the parent's
/// lower-left corner, in parent units: under a scale-1 canvas, `r` is its screen rectangle.
inline engine::RectTransform& element(engine::GameObject& parent, const std::string& name, engine::Rect r) {
  engine::GameObject& go = engine::GameObject::create(name, &parent.transform());
  auto& rt = go.addComponent<engine::RectTransform>();
  rt.setAnchorMin({0, 0});
  rt.setAnchorMax({0, 0});
  rt.setPivot({0, 0});
  rt.setAnchoredPosition(r.min());
  rt.setSizeDelta(r.size());
  return rt;
}

/// Expects `actual` to match `expected` to a thousandth of a unit, naming `what` on a mismatch.
inline void expectRect(const engine::Rect& actual, const engine::Rect& expected,
                       const std::string& what) {
  constexpr float kTolerance = 1e-3f;
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
  EXPECT_NEAR(actual.width, expected.width, kTolerance) << what;
  EXPECT_NEAR(actual.height, expected.height, kTolerance) << what;
}

}  // namespace ui_test
