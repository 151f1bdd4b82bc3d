#pragma once

struct ImDrawList;

namespace engine {

class FontLibrary;
class GlShadowCache;
class GlSpriteCache;

/// Paints the screen UI into an ImGui draw list: the canvases' primitives (CanvasPrimitives:
/// root canvases back to front, each subtree depth first) drawn by a PrimitivePainter. The list's
/// coordinates are screen pixels from the top-left corner.
class CanvasPainter {
 public:
  /// Paints every visible canvas into `list` for a `screenWidth` × `screenHeight` pixel screen;
  /// returns whether the UI hides the whole screen (an opaque rectangle over all of it).
  static bool paint(ImDrawList& list, float screenWidth, float screenHeight, FontLibrary& fonts,
                    GlSpriteCache& sprites, GlShadowCache& shadows);
};

}  // namespace engine
