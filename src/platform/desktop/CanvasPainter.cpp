/*
 * Gathers the visible UI as a flat list of primitives and hands that list to a painter that draws
 * it into the ImGui list; collection measures text with the same font library that later draws it.
 */
#include "platform/desktop/CanvasPainter.h"

#include "platform/core/Engine.h"
#include "platform/desktop/FontMeasure.h"
#include "platform/desktop/PrimitivePainter.h"
#include "platform/ui/CanvasPrimitives.h"
#include "platform/ui/UiEventSystem.h"

namespace engine {

void CanvasPainter::paint(ImDrawList& list, float screenHeight, FontLibrary& fonts, GlSpriteCache& sprites,
                          GlShadowCache& shadows) {
  const FontMeasure measure(fonts);
  const UiPaintContext context{screenHeight, measure, Engine::current().module<UiEventSystem>()};
  std::vector<UiPrimitive> primitives;
  CanvasPrimitives::collect(context, primitives);
  PrimitivePainter(list, fonts, sprites, shadows).paint(primitives);
}

}  // namespace engine
