#include "ui/ScreenResolutionHandler.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

namespace Ravelin {

void ScreenResolutionHandler::start() { setMultiResolutionScreens(); }

void ScreenResolutionHandler::setMultiResolutionScreens() {
  const double ratio =
      static_cast<double>(engine::Screen::width()) / static_cast<double>(engine::Screen::height());
  if (ratio <= 1.7) return;
  const float match = ratio > 2.0 ? 1.0f : 0.8f;
  for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>(true)) {
    if (auto* scaler = canvas->gameObject().getComponent<engine::CanvasScaler>()) {
      scaler->setMatchWidthOrHeight(match);
    }
  }
}

}  // namespace Ravelin
