/*
 * Polls the vehicle's counter each frame and mirrors it in the chip's visibility, text and colour.
 * A rise in parked car hits stamps the flash time, from which the later steps of the same update
 * derive the colour.
 */
#include "level/ScratchReadout.h"

#include <algorithm>

#include "level/GameController.h"
#include "level/ScratchCounter.h"
#include "platform/core/Time.h"

std::string ScratchReadout::label(int scratches) { return "Scratches " + std::to_string(scratches); }

bool ScratchReadout::flashing() const {
  return flashedAt_ >= 0.0 && engine::Time::realtimeSinceStartup() - flashedAt_ < kFlashSeconds;
}

void ScratchReadout::update() {
  const engine::Ref<GameController> controller = GameController::Instance();
  const engine::GameObject* vehicle = controller ? controller->currentVehicle.get() : nullptr;
  const ScratchCounter* counter = vehicle ? vehicle->getComponent<ScratchCounter>() : nullptr;
  // A counter is only found through a controller, so the dereference never meets a null one.
  const bool shown = counter && !controller->isFreeMode;
  if (chip && chip->activeSelf() != shown) chip->setActive(shown);
  if (!shown) return;
  if (counter->parkedCarHits() > parkedCarHits_) flashedAt_ = engine::Time::realtimeSinceStartup();
  parkedCarHits_ = counter->parkedCarHits();  // also follows a restart back to 0
  if (text) text->setText(label(counter->count()));
  if (!backing) return;
  if (!flashing()) {
    backing->setColor(calmColor);
    return;
  }
  // With the default calm colour, 0.2 s into the flash k is 0.25 and red is 0.9 + (0.04 - 0.9) *
  // 0.25 = 0.685.
  const float t = static_cast<float>(engine::Time::realtimeSinceStartup() - flashedAt_) / kFlashSeconds;
  const float k = std::clamp(t, 0.0f, 1.0f);
  auto mix = [k](float from, float to) { return from + (to - from) * k; };
  backing->setColor({mix(kFlashColor.r, calmColor.r), mix(kFlashColor.g, calmColor.g),
                     mix(kFlashColor.b, calmColor.b), mix(kFlashColor.a, calmColor.a)});
}
