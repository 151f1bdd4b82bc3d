/*
 * Picks one match value from the screen's aspect ratio and gives it both to the canvases that
 * exist now and, through a build step on each loaded template, to later copies.
 */
#include "ui/ScreenResolutionHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

namespace Ravelin {
namespace {

void setMatch(const std::vector<engine::Canvas*>& canvases, float match) {
  for (engine::Canvas* canvas : canvases) {
    if (auto* scaler = canvas->gameObject().getComponent<engine::CanvasScaler>()) {
      scaler->setMatchWidthOrHeight(match);
    }
  }
}

}  // namespace

void ScreenResolutionHandler::start() { setMultiResolutionScreens(); }

void ScreenResolutionHandler::setMultiResolutionScreens() {
  const double ratio =
      static_cast<double>(engine::Screen::width()) / static_cast<double>(engine::Screen::height());
  // 1920 x 1080 is about 1.78 and gets 0.8; 2400 x 1080 is about 2.22 and gets 1.0.
  if (ratio <= 1.7) return;
  const float match = ratio > 2.0 ? 1.0f : 0.8f;
  setMatch(engine::findObjectsOfType<engine::Canvas>(true), match);
  // Templates are builders, not objects: their canvases get the value as each copy is made.
  for (engine::Prefab& prefab : engine::Prefab::loaded()) {
    // Captures match by value because the step runs after this method has returned.
    prefab.setBuildStep("screen layout", [match](engine::GameObject& root) {
      setMatch(root.getComponentsInChildren<engine::Canvas>(true), match);
    });
  }
}

}  // namespace Ravelin
