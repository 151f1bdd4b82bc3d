#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMeasure.h"

namespace engine {
namespace {

// Lines of a text are this many font sizes apart: DejaVu's ascent and descent span 1.16 em.
constexpr float kLineSpacing = 1.17f;
// A text shrinks to at most this share of its size to fit its widest word.
constexpr float kSmallestShrink = 0.7f;

}  // namespace

Text& Text::createCaption(GameObject& parent, std::string caption, int fontSize, Color color) {
  GameObject& object = GameObject::create("Label", &parent.transform());
  object.addComponent<RectTransform>().stretchToParent();
  auto& text = object.addComponent<Text>();
  text.setText(std::move(caption));
  text.setFontSize(fontSize);
  text.setColor(color);
  text.setAlignment(Alignment::MiddleCenter);
  text.setRaycastTarget(false);
  return text;
}

void Text::setFontSize(int size) {
  // Keeping the old size means fontSize_ never drops below 1.
  if (size < 1) {
    Log::error("Text on '" + gameObject().name() + "': font size " + std::to_string(size) +
               " is below 1; keeping " + std::to_string(fontSize_));
    return;
  }
  fontSize_ = size;
}

float Text::drawnSize() const {
  const RectTransform* rect = gameObject().getComponent<RectTransform>();
  return rect ? static_cast<float>(fontSize_) * rect->screenScale().y : 0.0f;
}

void Text::emit(const UiPaintContext& context, std::vector<UiPrimitive>& out) const {
  const RectTransform* rect = gameObject().getComponent<RectTransform>();
  if (text_.empty() || !rect) return;
  const Rect r = rect->screenRect();
  float size = drawnSize();
  if (size < 1.0f) return;
  const TextLayout::Measure measure = [&](std::string_view piece) { return context.measure.width(piece, size, bold_); };
  // A word too wide for the rectangle shrinks the text a little (the margin covers hinting at the
  // smaller size); beyond that the layout breaks the word rather than make it unreadably small.
  if (const float fit = TextLayout::fitScale(text_, r.width, measure); fit < 1.0f) {
    size *= std::max(kSmallestShrink, fit * 0.97f);
  }
  const TextLayout::Box box{r.width, r.height, size * kLineSpacing, alignment_};
  const float left = r.x;
  const float top = context.screenHeight - r.y - r.height;
  for (TextLayout::PlacedRun& run : TextLayout::layout(text_, color(), box, measure)) {
    // Whole pixels: glyphs were rasterised on the pixel grid.
    out.push_back(UiTextRun{{std::round(left + run.x), std::round(top + run.y)}, size, bold_, run.color,
                            std::move(run.text)});
  }
}

}  // namespace engine
