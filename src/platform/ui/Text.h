#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawable.h"

namespace engine {

class GameObject;

/// A screen text. The content may carry colour markup (<color=#rrggbb>...</color>, <color=red>);
/// TextMarkup strips and parses it.
class Text : public Graphic, public UiDrawable {
 public:
  /// Where the text sits inside its rectangle.
  enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
  };

  /// Makes an empty black text, 14 units high.
  Text() : Graphic(Color::black()) {}

  /// Gives `parent` a child "Label" that fills it with `caption`, centred, `fontSize` units high
  /// in `color`. The caption takes no taps: they go through to `parent`. Returns the new text.
  static Text& createCaption(GameObject& parent, std::string caption, int fontSize, Color color);

  /// Returns the content, markup included.
  const std::string& text() const { return text_; }
  /// Replaces the content.
  void setText(std::string text) { text_ = std::move(text); }
  /// Returns the font size in UI units.
  int fontSize() const { return fontSize_; }
  /// Sets the font size in UI units; a size below 1 logs an error and is ignored.
  void setFontSize(int size);
  /// Returns the alignment; UpperLeft unless set.
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment) { alignment_ = alignment; }
  /// Returns whether the text is drawn in the bold face (titles, captions); false unless set.
  bool bold() const { return bold_; }
  void setBold(bool bold) { bold_ = bold; }

  /// Returns the pixel size the text is drawn at on the screen as it is now, before a word too
  /// wide shrinks it; 0 outside a canvas.
  float drawnSize() const;

  /// Appends the laid-out runs: lines broken to the rectangle's width, a word too wide shrinking
  /// the text a little first.
  void emit(const UiPaintContext& context, std::vector<UiPrimitive>& out) const override;

 private:
  std::string text_;
  int fontSize_ = 14;
  Alignment alignment_ = Alignment::UpperLeft;
  bool bold_ = false;
};

}  // namespace engine
