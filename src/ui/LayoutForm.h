#pragma once

namespace Ravelin {

/// The shape of layout a screen gets. Scenes are made for a 1280 × 720 reference screen; a screen
/// whose safe area is small in points (a phone) gets a layout of its own per orientation instead,
/// and a larger one that draws the reference layout small (a tablet) keeps it with taller rows.
enum class LayoutForm { Reference, PhoneLandscape, PhonePortrait, Tablet };

/// Points (CSS pixels) a canvas unit covers in the phone forms: a 63-unit button is 44 points.
inline constexpr float kPhonePointsPerUnit = 0.7f;
/// A safe area whose shorter side is under this many points is a phone's.
inline constexpr float kPhoneShortSidePoints = 500.0f;
/// Points a reference unit covers under which a larger screen is a tablet's: the reference
/// layout's 50-unit rows would be under 44 points.
inline constexpr float kTabletPointsPerUnit = 0.88f;

/// Returns the form for the current Screen: its size less the safe insets, in points.
LayoutForm layoutFormForScreen();

}  // namespace Ravelin
