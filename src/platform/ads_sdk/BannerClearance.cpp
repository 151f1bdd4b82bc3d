/*
 * Turns the banner strip's height into a downward shift of one UI element. lateUpdate starts from
 * the stored resting position each frame, so shifts don't add up.
 */
#include "platform/ads_sdk/BannerClearance.h"

#include <algorithm>

#include "platform/ads_sdk/AdSdk.h"
#include "platform/ads_sdk/BannerAd.h"
#include "platform/ads_sdk/BannerAlign.h"
#include "platform/ads_sdk/BannerScale.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float BannerClearance::bandPixels() {
  const BannerView view = BannerAd::view();
  const int width = AdSdk::simulation().bannerWidth;
  const float expected = static_cast<float>(kExpectedTopOffset + AdSdk::simulation().bannerHeight) * bannerScale(width);
  if (!view.visible || !(view.alignment & BannerAlign::Top)) return expected;
  // An adaptive banner passes 0, which skips bannerScale's fit-to-width limit.
  return std::max(expected, static_cast<float>(view.offsetY + view.height) * bannerScale(view.adaptive ? 0 : view.width));
}

void BannerClearance::awake() {
  if (const RectTransform* rect = gameObject().getComponent<RectTransform>()) resting_ = rect->anchoredPosition();
}

void BannerClearance::lateUpdate() {
  RectTransform* rect = gameObject().getComponent<RectTransform>();
  if (!rect) return;
  // anchoredPosition is in the parent's units: the element's pixels per unit without its own scale.
  const float localScale = transform().localScale().y;
  // Screen scale 3 over local scale 1.5 gives 2 pixels per parent unit, so a 60-pixel band plus
  // the gap moves the element 34 units. A zero scale leaves it where it is.
  const float parentPixelsPerUnit = localScale != 0.0f ? rect->screenScale().y / localScale : 0.0f;
  if (parentPixelsPerUnit <= 0.0f) return;
  rect->setAnchoredPosition({resting_.x, resting_.y - (bandPixels() + kGap) / parentPixelsPerUnit});
}

}  // namespace engine
