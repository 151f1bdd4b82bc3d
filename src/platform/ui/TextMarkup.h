#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace engine {

/// Reads the colour markup of texts: <color=#rrggbb>, <color=#rrggbbaa> or <color=NAME> (web
/// names such as red, lime, orange; the value may be quoted) up to </color>; colours nest.
/// Anything else that looks like a tag is plain text, an unclosed colour lasts to the end, and a
/// </color> with nothing open is dropped (a console cut to its tail starts with one).
class TextMarkup {
 public:
  /// A stretch of text drawn in one colour.
  struct Run {
    std::string text;
    Color color;
    bool operator==(const Run&) const = default;
  };

  /// Returns the text without its colour tags.
  static std::string strip(std::string_view markup);
  /// Returns the text cut into runs of one colour, in order, without empty runs; text outside any
  /// tag gets `base`.
  static std::vector<Run> parse(std::string_view markup, Color base);
};

}  // namespace engine
