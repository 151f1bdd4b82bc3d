#pragma once

namespace engine {

/// Returns the screen pixels one of a banner's pixels (a point of a device banner's size, 320 × 50
/// for a standard one) is drawn as: the screen's pixels per point, less when a banner `width` wide
/// would not fit across the safe area (a 360-point phone with 47-point insets), so that it then
/// spans that area exactly. Its offsets from the screen's edge scale with it.
float bannerScale(int width);

}  // namespace engine
