#include "ui/WifiSignalAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Ravelin {

void WifiSignalAnimation::onEnable() {
  engine::Log::info("Started");
  isPlayAnimation = true;
  if (!wifiSprite) {
    engine::Log::error("WifiSignalAnimation on '" + gameObject().name() +
                       "' has no wifiSprite; nothing to animate");
    return;
  }
  wifiSprite->setFillAmount(0.0f);
  routine_ = startRoutine(animate());
}

void WifiSignalAnimation::onDisable() {
  isPlayAnimation = false;
  // Stopped here rather than at its next step, so re-enabling the component alone can't leave
  // two loops filling the same icon.
  stopRoutine(routine_);
}

engine::Routine WifiSignalAnimation::animate() {
  while (isPlayAnimation && wifiSprite) {
    co_await engine::nextFrame();
    if (!wifiSprite) co_return;
    wifiSprite->setFillAmount(wifiSprite->fillAmount() + fillSpeed);
    if (wifiSprite->fillAmount() >= 1.0f) wifiSprite->setFillAmount(0.0f);
    if (wifiSprite->fillAmount() == 0.0f) co_await engine::waitRealSeconds(wait);
  }
}

}  // namespace Ravelin
