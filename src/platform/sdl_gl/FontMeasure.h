#pragma once

#include "platform/ui/TextMeasure.h"

namespace engine {

class FontLibrary;

/// Text widths in the library's TrueType faces, at the size each is drawn.
class FontMeasure : public TextMeasure {
 public:
  explicit FontMeasure(FontLibrary& fonts) : fonts_(fonts) {}
  float width(std::string_view text, float size, bool bold) const override;

 private:
  FontLibrary& fonts_;
};

}  // namespace engine
