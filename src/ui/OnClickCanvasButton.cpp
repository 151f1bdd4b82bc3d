/*
 * Plays a button's pop as a routine spread over frames, with `running` as the gate that lets one
 * pop run at a time. A click starts the routine, which fires onClick between growing and
 * shrinking. Scales are multiplied by the resting scale, so the pop keeps its proportions in each
 * layout.
 */
#include "ui/OnClickCanvasButton.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Ravelin::Utilities {

void OnClickCanvasButton::onEnable() {
  running = false;
  transform().setLocalScale(engine::Vector3::one() * restingScale_);
}

void OnClickCanvasButton::setRestingScale(float scale) {
  restingScale_ = scale;
  // During a pop the routine's next step picks up the new resting scale.
  if (!running) transform().setLocalScale(engine::Vector3::one() * scale);
}

void OnClickCanvasButton::onPointerClick(engine::Vector2 /*screenPoint*/) {
  engine::Log::info("on pointer click");
  if (running) return;
  startRoutine(ButtonClick());
}

engine::Routine OnClickCanvasButton::ButtonClick() {
  engine::Log::info("Button Click");
  running = true;
  float currentTime = 0.0f;
  while (currentTime < timeZoomOut) {
    transform().setLocalScale(
        engine::Vector3::lerp(engine::Vector3::one(), scaleZoom, currentTime / timeZoomOut) * restingScale_);
    currentTime += engine::Time::unscaledDeltaTime();
    co_await engine::nextFrame();
  }
  onClick.invoke();
  // The shrink's first pass, at time 0, sets the full scaleZoom.
  currentTime = 0.0f;
  while (currentTime < timeZoomIn) {
    transform().setLocalScale(
        engine::Vector3::lerp(scaleZoom, engine::Vector3::one(), currentTime / timeZoomIn) * restingScale_);
    currentTime += engine::Time::unscaledDeltaTime();
    co_await engine::nextFrame();
  }
  running = false;
}

}  // namespace Ravelin::Utilities
