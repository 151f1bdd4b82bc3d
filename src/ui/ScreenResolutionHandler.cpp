#include "ui/ScreenResolutionHandler.h"

#include <algorithm>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

namespace Ravelin {
namespace {

// Returns the match wide screens get, or none for a screen that keeps the authored ones.
std::optional<float> wideMatch() {
  const engine::Screen::Insets in = engine::Screen::safeInsets();
  const double width = engine::Screen::width() - in.left - in.right;
  const double height = engine::Screen::height() - in.top - in.bottom;
  const double ratio = width / height;
  if (ratio <= 1.7) return std::nullopt;
  return ratio > 2.0 ? 1.0f : 0.8f;
}

}  // namespace

void ScreenResolutionHandler::start() { setMultiResolutionScreens(); }

void ScreenResolutionHandler::update() {
  const engine::Screen::Insets in = engine::Screen::safeInsets();
  const int now[6] = {engine::Screen::width(), engine::Screen::height(), in.left, in.top, in.right, in.bottom};
  if (!std::equal(std::begin(now), std::end(now), std::begin(seen_))) setMultiResolutionScreens();
}

void ScreenResolutionHandler::setMultiResolutionScreens() {
  const engine::Screen::Insets in = engine::Screen::safeInsets();
  const int now[6] = {engine::Screen::width(), engine::Screen::height(), in.left, in.top, in.right, in.bottom};
  std::copy(std::begin(now), std::end(now), std::begin(seen_));
  const std::optional<float> match = wideMatch();
  for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>(true)) {
    auto* scaler = canvas->gameObject().getComponent<engine::CanvasScaler>();
    if (!scaler) continue;
    auto known = std::find_if(authored_.begin(), authored_.end(),
                              [scaler](const auto& entry) { return entry.first.get() == scaler; });
    if (known == authored_.end()) {
      // Only a wide screen changes a scaler: one first seen on another has its own value still.
      authored_.emplace_back(engine::Ref<engine::CanvasScaler>(scaler), scaler->matchWidthOrHeight());
      known = authored_.end() - 1;
    }
    scaler->setMatchWidthOrHeight(match.value_or(known->second));
  }
  std::erase_if(authored_, [](const auto& entry) { return !entry.first; });
  // Templates are builders, not objects: their canvases get the value as each copy is made.
  for (engine::Prefab& prefab : engine::Prefab::loaded()) {
    prefab.setBuildStep("screen layout", [match](engine::GameObject& root) {
      if (!match) return;
      for (engine::Canvas* canvas : root.getComponentsInChildren<engine::Canvas>(true)) {
        if (auto* scaler = canvas->gameObject().getComponent<engine::CanvasScaler>()) scaler->setMatchWidthOrHeight(*match);
      }
    });
  }
}

}  // namespace Ravelin
