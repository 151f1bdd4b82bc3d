/*
 * Converts the elements of a GUI pass into drawable shapes, scaling positions and sizes by one
 * factor. A button becomes fill, outline and caption in that order, so the text lies on top. Only
 * buttons have their text measured, since a centred caption needs its width.
 */
#include "platform/ui/GuiPrimitives.h"

#include <algorithm>

#include "platform/ui/TextMeasure.h"

namespace engine {
namespace {

// The height of `text`'s lines: a line break starts another, a last empty line takes none.
float linesHeight(const std::string& text, float lineHeight) {
  const auto breaks = static_cast<float>(std::count(text.begin(), text.end(), '\n'));
  // Two words each ended by a line break give 2 + 0 lines; an empty text still counts as one.
  const bool lastLineEmpty = !text.empty() && text.back() == '\n';
  return lineHeight * (breaks + (lastLineEmpty ? 0.0f : 1.0f));
}

}  // namespace

void GuiPrimitives::collect(const std::vector<GuiModule::Element>& elements, float scale, const Style& style,
                            const TextMeasure& measure, std::vector<UiPrimitive>& out) {
  out.clear();
  const float fontSize = style.fontSize * scale;
  for (const GuiModule::Element& e : elements) {
    const Vector2 min{e.rect.x * scale, e.rect.y * scale};
    const Vector2 max{(e.rect.x + e.rect.width) * scale, (e.rect.y + e.rect.height) * scale};
    const float height = linesHeight(e.text, fontSize);
    // Text taller than its rectangle overflows evenly: 40 high in 30 starts 5 above the top.
    const float top = min.y + (max.y - min.y - height) * 0.5f;
    if (e.kind == GuiModule::Element::Kind::Button) {
      const float width = measure.width(e.text, fontSize, false);
      out.push_back(UiRect{min, max, style.button, style.rounding * scale});
      out.push_back(UiRectOutline{min, max, style.border, style.rounding * scale, scale});
      out.push_back(UiTextRun{{min.x + (max.x - min.x - width) * 0.5f, top}, fontSize, false, style.text, e.text});
    } else {
      out.push_back(UiTextRun{{min.x, top}, fontSize, false, style.text, e.text});
    }
  }
}

}  // namespace engine
