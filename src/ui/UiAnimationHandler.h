#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnimationStyle.h"

namespace Ravelin::Utilities {

/// Slides a UI element into its resting place each time it is enabled, when the game's UI
/// animation switch is on. The resting place is where the element sat at creation; distance and
/// duration come from GameSettings. Needs a RectTransform on the same object.
class UiAnimationHandler : public engine::Component {
 public:
  AnimationStyle animationStyle = AnimationStyle::Random;

  /// Records the resting place and reads distance and duration from GameSettings.
  void awake() override;
  /// Moves the element to its start point and starts the glide, when the switch is on.
  void onEnable() override;

 private:
  // Moves the element from where it is by this enabling's offset.
  void setStartPosition();

  float animationDuration = 0.2f;  // seconds
  int animationDistance = 0;       // UI units
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Vector3 requiredPosition;
};

}  // namespace Ravelin::Utilities
