#pragma once

#include <string>

/// Hints name the driving controls by words in braces ({gas}, {brake}, {steer}), written out for
/// the input the player drives with: the keys on a keyboard, the on-screen controls on a touch
/// screen.
namespace control_words {

/// The controls a hint names.
enum class Controls { Keys, TouchButtons, TouchWheel, Tilt };

/// Returns `hint` with each control word written for `controls`; other text (and an unknown word
/// in braces) as it is.
std::string written(const std::string& hint, Controls controls);

/// Returns the controls to name now: the keys unless the player last pressed with a finger (or,
/// before any press, the device has a touch screen), else the on-screen ones of the scheme the
/// level drives with (CarControls).
Controls current();

}  // namespace control_words
