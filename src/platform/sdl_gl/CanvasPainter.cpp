/*
 * Runs one paint pass over the UI: the canvases are collected into a flat list of primitives,
 * which is then drawn.
 */
#include "platform/sdl_gl/CanvasPainter.h"

#include "platform/core/Engine.h"
#include "platform/sdl_gl/FontMeasure.h"
#include "platform/sdl_gl/PrimitivePainter.h"
#include "platform/ui/CanvasPrimitives.h"
#include "platform/ui/UiEventSystem.h"

namespace engine {

bool CanvasPainter::paint(ImDrawList& list, float screenWidth, float screenHeight, FontLibrary& fonts,
                          GlSpriteCache& sprites, GlShadowCache& shadows) {
  const FontMeasure measure(fonts);
  const UiPaintContext context{screenHeight, measure, Engine::current().module<UiEventSystem>()};
  std::vector<UiPrimitive> primitives;
  CanvasPrimitives::collect(context, primitives);
  PrimitivePainter(list, fonts, sprites, shadows).paint(primitives);
  // Tested on the same list that was painted, so the answer needs no second walk over the
  // canvases.
  return CanvasPrimitives::coverScreen(primitives, screenWidth, screenHeight);
}

}  // namespace engine
