/*
 * Takes the smaller of density and fit: at 3 pixels per point, width 320 across 800 free pixels
 * gives 2.5.
 */
#include "platform/ads_sdk/BannerScale.h"

#include <algorithm>

#include "platform/ui/Screen.h"

namespace engine {

float bannerScale(int width) {
  const float perPoint = Screen::pixelsPerPoint();
  if (width <= 0) return perPoint;
  const Screen::Insets in = Screen::safeInsets();
  const float across = static_cast<float>(Screen::width() - in.left - in.right);
  return std::min(perPoint, across / static_cast<float>(width));
}

}  // namespace engine
