#pragma once

#include <vector>

#include "platform/ui/UiPrimitive.h"

struct ImDrawList;

namespace engine {

class FontLibrary;
class GlShadowCache;
class GlSpriteCache;

/// Draws UI primitives into an ImGui draw list, in order: images as their sprite's pixels (or a
/// rectangle of their colour without pixels), texts in the library's TrueType faces, shadows
/// from pre-blurred nine-slice images. Knows no widget: only the shapes.
class PrimitivePainter {
 public:
  PrimitivePainter(ImDrawList& list, FontLibrary& fonts, GlSpriteCache& sprites, GlShadowCache& shadows)
      : list_(list), fonts_(fonts), sprites_(sprites), shadows_(shadows) {}

  /// Draws `primitives` (screen pixels from the top-left corner) into the list.
  void paint(const std::vector<UiPrimitive>& primitives);

 private:
  void draw(const UiRect& p);
  void draw(const UiRectOutline& p);
  void draw(const UiGradient& p);
  void draw(const UiImage& p);
  void draw(const UiQuad& p);
  void draw(const UiPolygon& p);
  void draw(const UiArc& p);
  void draw(const UiCircle& p);
  void draw(const UiTextRun& p);
  void draw(const UiShadow& p);

  ImDrawList& list_;
  FontLibrary& fonts_;
  GlSpriteCache& sprites_;
  GlShadowCache& shadows_;
};

}  // namespace engine
