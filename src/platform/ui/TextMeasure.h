#pragma once

#include <string_view>

namespace engine {

/// How wide texts come out in the renderer's faces, for laying out text runs without fonts.
class TextMeasure {
 public:
  /// Returns the width in pixels of `text` at `size` pixels high, bold or regular.
  virtual float width(std::string_view text, float size, bool bold) const = 0;

 protected:
  ~TextMeasure() = default;
};

}  // namespace engine
