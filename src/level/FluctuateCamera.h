#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

/// Blinks a whole camera view: blank and shown in turn every 0.2 s of scaled time, ending with
/// every layer drawn after fluctuateTime show ticks.
class FluctuateCamera : public engine::Component {
 public:
  engine::Ref<engine::Camera> vehicleCamera;
  bool isShowing = true;  // the next tick shows the view
  int fluctuateTime = 4;  // show ticks left in the running blink

  /// Blanks the view now and starts the blink; keeps the remaining fluctuateTime count.
  void fluctuateCar();
  /// Runs one blink tick: blanks the view or draws every layer; logs "Fluctuating".
  void fluctuating();

 private:
  void setCullingMask(int mask);
};
