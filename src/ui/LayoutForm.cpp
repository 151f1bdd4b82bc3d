/*
 * Picks the layout form from the part of the screen inside the safe insets, measured in points, so
 * pixel density alone doesn't change the form.
 */
#include "ui/LayoutForm.h"

#include <algorithm>

#include "platform/ui/Screen.h"

namespace Ravelin {

LayoutForm layoutFormForScreen() {
  const engine::Screen::Insets in = engine::Screen::safeInsets();
  const float perPoint = engine::Screen::pixelsPerPoint();
  const float width = static_cast<float>(engine::Screen::width() - in.left - in.right) / perPoint;
  const float height = static_cast<float>(engine::Screen::height() - in.top - in.bottom) / perPoint;
  if (std::min(width, height) >= kPhoneShortSidePoints) {
    // The tighter axis decides: 1024 × 768 points give min(0.8, 1.07) = 0.8, under 0.88, so
    // Tablet.
    const bool small = std::min(width / 1280.0f, height / 720.0f) < kTabletPointsPerUnit;
    return small ? LayoutForm::Tablet : LayoutForm::Reference;
  }
  return width >= height ? LayoutForm::PhoneLandscape : LayoutForm::PhonePortrait;
}

}  // namespace Ravelin
