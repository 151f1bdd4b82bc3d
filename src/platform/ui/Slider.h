#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace engine {

/// A value between a minimum and a maximum, shown as a bar (the loading screen's progress).
/// The value always lies in the range and is whole when `wholeNumbers` is set.
class Slider : public Component {
 public:
  /// Fired with the new value whenever the value changes.
  Event<float> onValueChanged;

  /// Returns the lower end of the range; 0 unless set.
  float minValue() const { return minValue_; }
  /// Sets the lower end and pulls the value into the range; NaN logs an error and is ignored.
  void setMinValue(float value);
  /// Returns the upper end of the range; 1 unless set.
  float maxValue() const { return maxValue_; }
  /// Sets the upper end and pulls the value into the range; NaN logs an error and is ignored.
  void setMaxValue(float value);
  /// Returns whether the value is rounded to whole numbers; false unless set.
  bool wholeNumbers() const { return wholeNumbers_; }
  /// Turns rounding on or off; turning it on rounds the value now.
  void setWholeNumbers(bool whole);
  /// Returns the value, always within the range.
  float value() const { return value_; }
  /// Sets the value, clamped to the range and rounded when whole; fires onValueChanged if it
  /// changed. NaN logs an error and is ignored.
  void setValue(float value);
  /// Returns where the value lies in the range, 0 at the minimum to 1 at the maximum.
  float normalizedValue() const;

 private:
  bool rejectsNaN(float value, const char* what) const;
  void apply(float value);

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine
