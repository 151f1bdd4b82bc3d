#pragma once

namespace Ravelin {

/// The shape of layout a screen gets. Scenes are made for a 1280 × 720 reference screen; a screen
/// whose safe area is small in points (a phone) gets a layout of its own per orientation instead.
enum class LayoutForm { Reference, PhoneLandscape, PhonePortrait };

/// Points (CSS pixels) a canvas unit covers in the phone forms: a 63-unit button is 44 points.
inline constexpr float kPhonePointsPerUnit = 0.7f;
/// A safe area whose shorter side is under this many points is a phone's.
inline constexpr float kPhoneShortSidePoints = 500.0f;

/// Returns the form for the current Screen: its size less the safe insets, in points.
LayoutForm layoutFormForScreen();

}  // namespace Ravelin
