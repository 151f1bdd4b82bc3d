/*
 * Keeps the slider's value inside its range: each setter passes through apply(), which rounds,
 * clamps and notifies. Changing a bound or the whole-number mode can therefore also change the
 * value and fire onValueChanged.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

bool Slider::rejectsNaN(float value, const char* what) const {
  if (!std::isnan(value)) return false;
  Log::error("Slider on '" + gameObject().name() + "': " + what + " is not a number; ignored");
  return true;
}

void Slider::setMinValue(float value) {
  if (rejectsNaN(value, "minimum")) return;
  minValue_ = value;
  apply(value_);
}

void Slider::setMaxValue(float value) {
  if (rejectsNaN(value, "maximum")) return;
  maxValue_ = value;
  apply(value_);
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  apply(value_);
}

void Slider::setValue(float value) {
  if (rejectsNaN(value, "value")) return;
  apply(value);
}

float Slider::normalizedValue() const {
  const float span = maxValue_ - minValue_;
  // An empty range has no fraction, so it reads as 0 instead of dividing by zero.
  return std::abs(span) < 1e-12f ? 0.0f : (value_ - minValue_) / span;
}

void Slider::apply(float value) {
  // A range given upside down still holds the value between its two ends.
  float low = std::min(minValue_, maxValue_);
  float high = std::max(minValue_, maxValue_);
  if (wholeNumbers_) {
    low = std::ceil(low);
    // Keeps the bounds ordered, as std::clamp requires: 0.2 to 0.8 holds no whole number, so low
    // becomes 1 and high is raised from 0 to 1.
    high = std::max(low, std::floor(high));
    value = std::round(value);
  }
  value = std::clamp(value, low, high);
  // Unchanged values end here without an event.
  if (value == value_) return;
  value_ = value;
  onValueChanged.invoke(value_);
}

}  // namespace engine
