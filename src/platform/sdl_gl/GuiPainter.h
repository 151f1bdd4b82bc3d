#pragma once

#include <vector>

#include "platform/ui/GuiModule.h"

struct ImDrawList;

namespace engine {

class FontLibrary;
class GlShadowCache;
class GlSpriteCache;

/// Paints what an immediate-mode GUI pass drew into an ImGui draw list, in the look of ImGui's
/// own buttons and labels: GuiPrimitives in ImGui's style, drawn by a PrimitivePainter. Clicks don't go through ImGui: GuiModule reads the engine's pointer,
/// which answers a button in the same frame it is drawn.
class GuiPainter {
 public:
  /// Paints `elements` (GUI pixels: origin top left, y down) into `list`, `scale` times their
  /// size (a capture larger than the screen), texts in `fonts`' regular face.
  static void paint(ImDrawList& list, const std::vector<GuiModule::Element>& elements, float scale,
                    FontLibrary& fonts, GlSpriteCache& sprites, GlShadowCache& shadows);
};

}  // namespace engine
