#include "ui/ScreenResolutionHandler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"
#include "ui/FormPlacement.h"
#include "ui/LayoutForm.h"

namespace Ravelin {
namespace {

// Returns what the layout depends on: the screen's size, insets and millipixels per point.
std::array<int, 7> screenShape() {
  const engine::Screen::Insets in = engine::Screen::safeInsets();
  return {engine::Screen::width(), engine::Screen::height(), in.left, in.top, in.right, in.bottom,
          static_cast<int>(std::lround(engine::Screen::pixelsPerPoint() * 1000.0f))};
}

// Sets a canvas's scaler for `form`: points per unit on a phone, else the reference fit with `match`.
void fitScaler(engine::CanvasScaler& scaler, LayoutForm form, float match) {
  const bool phone = form == LayoutForm::PhoneLandscape || form == LayoutForm::PhonePortrait;
  scaler.setPointsPerUnit(phone ? kPhonePointsPerUnit : 0.0f);
  scaler.setMatchWidthOrHeight(match);
}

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
  const std::array<int, 7> now = screenShape();
  if (!std::equal(now.begin(), now.end(), std::begin(seen_))) setMultiResolutionScreens();
}

void ScreenResolutionHandler::setMultiResolutionScreens() {
  const std::array<int, 7> now = screenShape();
  std::copy(now.begin(), now.end(), std::begin(seen_));
  const std::optional<float> match = wideMatch();
  const LayoutForm form = layoutFormForScreen();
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
    fitScaler(*scaler, form, match.value_or(known->second));
  }
  for (FormPlacement* placement : engine::findObjectsOfType<FormPlacement>(true)) placement->apply(form);
  std::erase_if(authored_, [](const auto& entry) { return !entry.first; });
  // Templates are builders, not objects: their canvases get the value as each copy is made.
  for (engine::Prefab& prefab : engine::Prefab::loaded()) {
    prefab.setBuildStep("screen layout", [match, form](engine::GameObject& root) {
      for (engine::Canvas* canvas : root.getComponentsInChildren<engine::Canvas>(true)) {
        auto* scaler = canvas->gameObject().getComponent<engine::CanvasScaler>();
        if (scaler) fitScaler(*scaler, form, match.value_or(scaler->matchWidthOrHeight()));
      }
      for (FormPlacement* placement : root.getComponentsInChildren<FormPlacement>(true)) placement->apply(form);
    });
  }
}

}  // namespace Ravelin
