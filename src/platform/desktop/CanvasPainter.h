#pragma once

#include <imgui.h>

#include "platform/core/Color.h"

struct ImDrawList;

namespace engine {

class Arrow;
class ColorPickerSurface;
class FontLibrary;
class GlShadowCache;
class GlSpriteCache;
class UiEventSystem;
class GameObject;
class Image;
class RectTransform;
class Text;
struct Rect;

/// Paints the screen UI into an ImGui draw list: root canvases back to front, each subtree depth
/// first, images as their sprite's pixels tinted by their colour, or as rounded rectangles of it
/// without pixels (filled ones cut to their fill), texts in the
/// library's TrueType faces with their colour markup, line breaks and wrapping. The list's
/// coordinates are screen pixels from the top-left corner.
class CanvasPainter {
 public:
  /// Paints every visible canvas into `list` for a screen `screenHeight` pixels high.
  static void paint(ImDrawList& list, float screenHeight, FontLibrary& fonts, GlSpriteCache& sprites,
                    GlShadowCache& shadows);

 private:
  CanvasPainter(ImDrawList& list, float screenHeight, FontLibrary& fonts, GlSpriteCache& sprites,
                GlShadowCache& shadows)
      : list_(list), screenHeight_(screenHeight), fonts_(fonts), sprites_(sprites), shadows_(shadows) {}
  void paintTree(const GameObject& object);
  // `rect` is the element's own RectTransform.
  void paintImage(const Image& image, const RectTransform& rect);
  void paintTurned(const Image& image, const Rect& rect);
  void paintText(const Text& text, const RectTransform& rect);
  void paintRadial(const Rect& rect, int origin, float amount, unsigned color);
  void paintRing(const Rect& rect, int origin, float amount, float thickness, unsigned color);
  void paintArrow(const Arrow& arrow, const RectTransform& rect);
  void paintPickerSurface(const ColorPickerSurface& surface, const RectTransform& rect);
  void paintShadow(ImVec2 min, ImVec2 max, float rounding, float opacity);
  void paintFocusRing(ImVec2 min, ImVec2 max, float rounding);
  Color lookOf(const Image& image) const;

  ImDrawList& list_;
  float screenHeight_;
  FontLibrary& fonts_;
  GlSpriteCache& sprites_;
  GlShadowCache& shadows_;
  const UiEventSystem* events_ = nullptr;  // for the pressed and hovered looks
};

}  // namespace engine
