#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"
#include "platform/ui/PointerClickHandler.h"

namespace Ravelin::Utilities {

/// Makes a UI element a button with a pop: a click grows it for 0.05 s, fires onClick, then
/// shrinks it back over 0.1 s, all in real time so it pops while paused too. Clicks during a pop
/// are ignored.
class OnClickCanvasButton : public engine::Component, public engine::PointerClickHandler {
 public:
  engine::SceneEvent onClick;
  engine::Vector3 scaleZoom{1.2f, 1.2f, 1.2f};  // local scale at the top of the pop

  /// Returns the button to rest: not popping, at its resting scale.
  void onEnable() override;
  /// Sets the local scale the button rests at and pops from (a layout's; 1 as built).
  void setRestingScale(float scale);
  /// Logs "on pointer click" and starts the pop unless one is running.
  void onPointerClick(engine::Vector2 screenPoint) override;

  /// Returns the pop routine; run it on this component.
  engine::Routine ButtonClick();

 private:
  float timeZoomOut = 0.05f;  // seconds of growing
  float timeZoomIn = 0.1f;    // seconds of shrinking
  bool running = false;
  float restingScale_ = 1.0f;
};

}  // namespace Ravelin::Utilities
