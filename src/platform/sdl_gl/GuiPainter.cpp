/*
 * Turns GUI elements into primitives styled from the current ImGui context, then draws those into
 * the given list.
 */
#include "platform/sdl_gl/GuiPainter.h"

#include <imgui.h>

#include "platform/sdl_gl/FontMeasure.h"
#include "platform/sdl_gl/PrimitivePainter.h"
#include "platform/ui/GuiPrimitives.h"

namespace engine {
namespace {

// The stored colour lacks ImGui's global opacity, so it is multiplied in here: 0.8 at a style
// alpha of 0.5 gives 0.4.
Color styleColor(ImGuiCol which) {
  const ImVec4& c = ImGui::GetStyleColorVec4(which);
  return {c.x, c.y, c.z, c.w * ImGui::GetStyle().Alpha};
}

}  // namespace

void GuiPainter::paint(ImDrawList& list, const std::vector<GuiModule::Element>& elements, float scale,
                       FontLibrary& fonts, GlSpriteCache& sprites, GlShadowCache& shadows) {
  const GuiPrimitives::Style style{styleColor(ImGuiCol_Button), styleColor(ImGuiCol_Border), styleColor(ImGuiCol_Text),
                                   ImGui::GetStyle().FrameRounding, ImGui::GetFontSize()};
  std::vector<UiPrimitive> primitives;
  // Measuring and drawing share one FontLibrary, so the layout fits the text that is painted.
  GuiPrimitives::collect(elements, scale, style, FontMeasure(fonts), primitives);
  PrimitivePainter(list, fonts, sprites, shadows).paint(primitives);
}

}  // namespace engine
