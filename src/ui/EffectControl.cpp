#include "ui/EffectControl.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace Ravelin::Utilities {
namespace {

constexpr float kPausedStep = 0.02f;  // seconds, real and tween time alike

bool runsPaused() { return engine::Time::timeScale() < 0.5f; }

}  // namespace

engine::Routine EffectControl::MoveAnchor(engine::Ref<engine::RectTransform> rect,
                                          engine::Vector3 to, float duration) {
  if (!rect) co_return;
  // A negative (or NaN) duration would skip the loop and strand the element at its start.
  if (!(duration > 0.0f)) duration = 0.0f;
  float elapsed = 0.0f;
  const engine::Vector2 start = rect->anchoredPosition();
  const engine::Vector3 from{start.x, start.y, 0.0f};
  while (elapsed <= duration) {
    elapsed += getElapsedTime();
    const float fraction = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    // The last pass lands on `to` itself, not on a rounded interpolation of it.
    const engine::Vector3 at = fraction >= 1.0f ? to : engine::Vector3::lerp(from, to, fraction);
    rect->setAnchoredPosition({at.x, at.y});
    if (elapsed > duration) co_return;
    if (runsPaused()) {
      co_await engine::waitRealSeconds(kPausedStep);
    } else {
      co_await engine::nextFrame();
    }
    if (!rect) co_return;
  }
}

float EffectControl::getElapsedTime() {
  return runsPaused() ? kPausedStep : engine::Time::deltaTime();
}

}  // namespace Ravelin::Utilities
