#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/ui/Text.h"

namespace engine {

/// Places a text's colour runs in its rectangle: explicit line breaks kept, lines wrapped at
/// spaces where the rectangle is narrower than them (inside words only where one word is wider
/// than the rectangle), the block aligned as the Text says. Knows
/// nothing of fonts or GL: a renderer passes the width of a piece of text in its font.
/// Coordinates are pixels from the rectangle's top-left corner, y down.
class TextLayout {
 public:
  /// Returns the width in pixels of `text` (UTF-8, one line).
  using Measure = std::function<float(std::string_view text)>;

  /// A stretch of one colour on one line, drawn with its top-left corner at (x, y).
  struct PlacedRun {
    std::string text;
    Color color;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
  };

  /// The box to fill and how lines sit in it.
  struct Box {
    float width = 0.0f;   // a line wider than this wraps at a space; 0 or less never wraps
    float height = 0.0f;
    float lineHeight = 0.0f;
    Text::Alignment alignment = Text::Alignment::UpperLeft;
  };

  /// Lays out `markup` (colour tags allowed, text outside them in `base`) in `box`. A word wider
  /// than the box starts a line and breaks between characters; spaces where a line wraps are
  /// dropped.
  static std::vector<PlacedRun> layout(std::string_view markup, Color base, const Box& box, const Measure& measure);
  /// Returns the share (0 to 1) of the measured size at which the widest word of `markup` fits
  /// `width`; 1 when every word fits or `width` is 0 or less. A renderer shrinks by it, within
  /// reason, before layout breaks what still overflows.
  static float fitScale(std::string_view markup, float width, const Measure& measure);
};

}  // namespace engine
