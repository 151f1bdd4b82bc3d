/*
 * Blinks a camera by switching its culling mask between no layer and every layer, with
 * fluctuateCar starting a repeating timer and fluctuating flipping the view on each tick.
 */
#include "level/FluctuateCamera.h"

#include "level/BlinkRhythm.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {
constexpr int kNoLayer = 0;
}  // namespace

void FluctuateCamera::fluctuateCar() {
  if (!vehicleCamera) {
    engine::Log::error("FluctuateCamera on " + gameObject().name() +
                       ": vehicleCamera is missing; the blink is not drawn");
  }
  isShowing = false;
  // Without this, a call during a blink would add a second repeat.
  cancelInvoke(&FluctuateCamera::fluctuating);
  setCullingMask(kNoLayer);
  invokeRepeating(&FluctuateCamera::fluctuating, BlinkRhythm::kTickSeconds,
                  BlinkRhythm::kTickSeconds);
}

void FluctuateCamera::fluctuating() {
  engine::Log::info("Fluctuating");
  if (isShowing) {
    setCullingMask(kNoLayer);
  } else {
    engine::Log::info("on");
    // The last tick is a show tick, so the view ends visible.
    if (BlinkRhythm::countShowTick(fluctuateTime)) cancelInvoke(&FluctuateCamera::fluctuating);
    setCullingMask(BlinkRhythm::kEveryLayer);
  }
  isShowing = !isShowing;
}

void FluctuateCamera::setCullingMask(int mask) {
  if (vehicleCamera) vehicleCamera->setCullingMask(mask);
}
