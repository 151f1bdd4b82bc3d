#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/widgets/Hsv.h"

namespace engine {

/// The colour picker widget's model: the current colour, raised through colorChanged() whenever it
/// changes, and the hue/saturation/value the picker's look edits. Channels outside [0, 1] log one
/// error line and change nothing.
class ColorPicker : public Component {
 public:
  /// Returns the current colour (white at first).
  Color color() const { return color_; }
  /// Sets the current colour; a different colour raises colorChanged with it, the same one nothing.
  void setColor(const Color& color);
  /// Returns the current hue, saturation and value; greys and black keep the last hue picked.
  Hsv hsv() const { return hsv_; }
  /// Sets the colour from hue, saturation and value (alpha kept); raises colorChanged on a change.
  void setHsv(const Hsv& hsv);
  /// Returns the event raised with the new colour after each change.
  Event<Color>& colorChanged() { return colorChanged_; }

 private:
  Color color_ = Color::white();
  Hsv hsv_;
  Event<Color> colorChanged_;
};

}  // namespace engine
