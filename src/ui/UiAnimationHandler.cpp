/*
 * Offsets an element from its place and glides it back through EffectControl::MoveAnchor. awake()
 * must run before onEnable(), since it records the target before the first offset is applied and
 * fetches the transform the other methods use.
 */
#include "ui/UiAnimationHandler.h"

#include "foundation/GameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "ui/EffectControl.h"

namespace Ravelin::Utilities {
namespace {

// Returns the start offset of `style` in multiples of the distance: x right, y up.
engine::Vector2 direction(AnimationStyle style) {
  switch (style) {
    case AnimationStyle::FromLeft: return {-1, 0};
    case AnimationStyle::FromRight: return {1, 0};
    case AnimationStyle::FromTop: return {0, 1};
    case AnimationStyle::FromBottom: return {0, -1};
    case AnimationStyle::FromTopLeft: return {-1, 1};
    case AnimationStyle::FromTopRight: return {1, 1};
    case AnimationStyle::FromBottomLeft: return {-1, -1};
    case AnimationStyle::FromBottomRight: return {1, -1};
    case AnimationStyle::Random: break;
  }
  // No offset: Random names no side, and setStartPosition() replaces it before asking.
  return {0, 0};
}

}  // namespace

void UiAnimationHandler::awake() {
  rectTransform = gameObject().getComponent<engine::RectTransform>();
  if (!rectTransform) {
    engine::Log::error("UiAnimationHandler on '" + gameObject().name() +
                       "' needs a RectTransform; the element will not slide in");
    return;
  }
  const engine::Vector2 resting = rectTransform->anchoredPosition();
  requiredPosition = {resting.x, resting.y, 0.0f};
  animationDuration = GameSettings::getUIAnimationDuration();
  animationDistance = GameSettings::getUiAnimationDistance();
}

void UiAnimationHandler::onEnable() {
  // With the switch off the element is left where it is.
  if (!rectTransform || !GameSettings::getIsShowUiAnimation()) return;
  setStartPosition();
  // Starts after the offset, as MoveAnchor takes its start from the position it finds.
  startRoutine(EffectControl::MoveAnchor(rectTransform, requiredPosition, animationDuration));
}

void UiAnimationHandler::setStartPosition() {
  AnimationStyle style = animationStyle;
  if (style == AnimationStyle::Random) {
    // The lower bound of 1 leaves out Random, which is 0.
    style = static_cast<AnimationStyle>(engine::Random::range(1, kAnimationStyleCount));
  }
  // With a distance of 500, FromTopLeft gives (-500, 500).
  const engine::Vector2 offset = direction(style) * static_cast<float>(animationDistance);
  rectTransform->setAnchoredPosition(rectTransform->anchoredPosition() + offset);
}

}  // namespace Ravelin::Utilities
