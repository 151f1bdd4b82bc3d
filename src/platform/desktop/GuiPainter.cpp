/*
 * Turns the GUI pass's elements into ImGui draw list shapes and texts: buttons as a filled,
 * bordered box with centred text, other kinds as text alone. Colours, rounding and font size come
 * from the current ImGui context, so one must be set and have a current font.
 */
#include "platform/desktop/GuiPainter.h"

#include <cfloat>

#include <imgui.h>

#include "platform/desktop/FontLibrary.h"

namespace engine {

void GuiPainter::paint(ImDrawList& list, const std::vector<GuiModule::Element>& elements, float scale,
                       FontLibrary& fonts) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
  const float fontSize = ImGui::GetFontSize() * scale;
  // The font is asked for at the scaled size, so enlarged text need not be stretched from small
  // glyphs.
  ImFont& font = fonts.font(fontSize, FontLibrary::Weight::Regular);
  for (const GuiModule::Element& e : elements) {
    const ImVec2 min(e.rect.x * scale, e.rect.y * scale);
    const ImVec2 max((e.rect.x + e.rect.width) * scale, (e.rect.y + e.rect.height) * scale);
    const ImVec2 size = font.CalcTextSizeA(fontSize, FLT_MAX, 0.0f, e.text.c_str());
    if (e.kind == GuiModule::Element::Kind::Button) {
      list.AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_Button), style.FrameRounding * scale);
      list.AddRect(min, max, ImGui::GetColorU32(ImGuiCol_Border), style.FrameRounding * scale, 0, scale);
      // Half the leftover space goes before the text: a button from x = 10 to 110 with text 40
      // wide starts it at 10 + (100 - 40) * 0.5 = 40. Text wider than the button sticks out
      // equally on both sides.
      FontLibrary::addText(list, font, fontSize,
                           ImVec2(min.x + (max.x - min.x - size.x) * 0.5f, min.y + (max.y - min.y - size.y) * 0.5f),
                           text, e.text);
    } else {
      FontLibrary::addText(list, font, fontSize, ImVec2(min.x, min.y + (max.y - min.y - size.y) * 0.5f), text, e.text);
    }
  }
}

}  // namespace engine
