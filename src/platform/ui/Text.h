#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

/// A screen text. The content may carry colour markup (<color=#rrggbb>...</color>).
class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  /// Replaces the content.
  void setText(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  /// Returns the font size in UI units.
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }

 private:
  std::string text_;
  Color color_ = Color::black();
  int fontSize_ = 14;
};

}  // namespace engine
