#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace Ravelin::Utilities {

/// UI tweens that keep working while the game is paused: at a time scale below 0.5 they step
/// 0.02 s of tween time per 0.02 s of real time instead of following scaled frame time.
class EffectControl : public engine::Component {
 public:
  /// Returns a routine gliding `rect`'s anchored position from where it is to `to` (x, y) over
  /// `duration` seconds, ending exactly at `to`; run it on a component of the caller's.
  static engine::Routine MoveAnchor(engine::Ref<engine::RectTransform> rect, engine::Vector3 to,
                                    float duration);
  /// Returns the tween step in seconds: 0.02 below time scale 0.5, else the scaled frame time.
  static float getElapsedTime();
};

}  // namespace Ravelin::Utilities
