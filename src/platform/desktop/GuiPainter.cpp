#include "platform/desktop/GuiPainter.h"

#include <imgui.h>

namespace engine {

void GuiPainter::paint(ImDrawList& list, const std::vector<GuiModule::Element>& elements) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
  for (const GuiModule::Element& e : elements) {
    const ImVec2 min(e.rect.x, e.rect.y);
    const ImVec2 max(e.rect.x + e.rect.width, e.rect.y + e.rect.height);
    const ImVec2 size = ImGui::CalcTextSize(e.text.c_str());
    if (e.kind == GuiModule::Element::Kind::Button) {
      list.AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_Button), style.FrameRounding);
      list.AddRect(min, max, ImGui::GetColorU32(ImGuiCol_Border), style.FrameRounding);
      list.AddText(ImVec2(min.x + (e.rect.width - size.x) * 0.5f, min.y + (e.rect.height - size.y) * 0.5f),
                   text, e.text.c_str());
    } else {
      list.AddText(ImVec2(min.x, min.y + (e.rect.height - size.y) * 0.5f), text, e.text.c_str());
    }
  }
}

}  // namespace engine
