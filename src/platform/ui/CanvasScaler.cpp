#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Screen.h"

namespace engine {

void CanvasScaler::setReferenceResolution(Vector2 pixels) {
  // Written as a negation so that NaN fails too; a zero side would make scaleFactor divide by
  // zero.
  if (!(pixels.x > 0.0f && pixels.y > 0.0f)) {
    Log::error("CanvasScaler on '" + gameObject().name() +
               "': a reference resolution needs both sides above 0; ignored");
    return;
  }
  referenceResolution_ = pixels;
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
  // Tested before the clamp, which would let NaN through.
  if (std::isnan(match)) {
    Log::error("CanvasScaler on '" + gameObject().name() + "': width-or-height match is not a number; ignored");
    return;
  }
  match_ = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::scaleFactor() const {
  if (pointsPerUnit_ > 0.0f) return pointsPerUnit_ * Screen::pixelsPerPoint();
  // Blending the logarithms keeps the factor symmetric: width ×2 and height ×½ at 0.5 give 1.
  // The layout fits the part of the screen inside the safe insets, where root canvases lie.
  const Screen::Insets in = Screen::safeInsets();
  const float width = static_cast<float>(Screen::width() - in.left - in.right);
  const float height = static_cast<float>(Screen::height() - in.top - in.bottom);
  const float logWidth = std::log2(width / referenceResolution_.x);
  const float logHeight = std::log2(height / referenceResolution_.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

}  // namespace engine
