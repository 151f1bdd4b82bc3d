/*
 * Measures a text without wrapping, in the font FontLibrary picks for its size; asking for that
 * font also notes the size for baking.
 */
#include "platform/sdl_gl/FontMeasure.h"

#include <cfloat>

#include <imgui.h>

#include "platform/sdl_gl/FontLibrary.h"

namespace engine {

float FontMeasure::width(std::string_view text, float size, bool bold) const {
  ImFont& font = fonts_.font(size, bold ? FontLibrary::Weight::Bold : FontLibrary::Weight::Regular);
  return font.CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

}  // namespace engine
