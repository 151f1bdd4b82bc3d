#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

namespace engine {

class Sprite;

// What the screen UI is drawn from: shapes in screen pixels, origin top left, y down; colours
// straight (not premultiplied) sRGB. The painter draws them in order and knows no widget.

/// A filled rectangle, its corners rounded by `rounding` pixels (0: square).
struct UiRect {
  Vector2 min, max;
  Color color;
  float rounding = 0.0f;
};
/// A rectangle's outline `thickness` pixels wide, centred on its edge.
struct UiRectOutline {
  Vector2 min, max;
  Color color;
  float rounding = 0.0f;
  float thickness = 1.0f;
};
/// A rectangle shaded between its corners' colours: top left, top right, bottom right, bottom left.
struct UiGradient {
  Vector2 min, max;
  std::array<Color, 4> corners;
};
/// A sprite's part `uvMin`..`uvMax` (t down the picture) tinted by `color`; a plain rectangle of
/// the colour when the sprite has no pixels.
struct UiImage {
  Vector2 min, max;
  Vector2 uvMin{0, 0}, uvMax{1, 1};
  Color color;
  float rounding = 0.0f;
  const Sprite* sprite = nullptr;
};
/// Four corners in order round the edge, the sprite's corners (0,0) (1,0) (1,1) (0,1) on them,
/// or filled with the colour when `sprite` is null or has no pixels.
struct UiQuad {
  std::array<Vector2, 4> corners;
  Color color;
  const Sprite* sprite = nullptr;
};
/// A convex polygon; without `feathered` edges, neighbours leave no see-through seam.
struct UiPolygon {
  std::vector<Vector2> points;
  Color color;
  bool feathered = true;
};
/// An arc stroked `thickness` pixels wide along `radius` from `start` to `end` radians
/// (clockwise on screen), closed into a ring when `closed`.
struct UiArc {
  Vector2 centre;
  float radius, start, end;
  int segments;
  float thickness;
  Color color;
  bool closed = false;
};
/// A circle's outline of `segments` straight pieces.
struct UiCircle {
  Vector2 centre;
  float radius;
  Color color;
  int segments;
  float thickness;
};
/// One run of text in one colour, its top left at `at` (whole pixels), `size` pixels high.
struct UiTextRun {
  Vector2 at;
  float size;
  bool bold;
  Color color;
  std::string text;
};
/// The soft shadow under an element's rectangle: it reaches two `spread`s out and hangs 0.8 of
/// one down; `opacity` is the element colour's alpha. `underOpaqueFace` when the element drawn
/// next covers its rectangle without a see-through pixel, so what of the shadow lies under it
/// need not be drawn.
struct UiShadow {
  Vector2 min, max;
  float rounding;
  float spread;
  float opacity;
  bool underOpaqueFace = false;
};

using UiPrimitive =
    std::variant<UiRect, UiRectOutline, UiGradient, UiImage, UiQuad, UiPolygon, UiArc, UiCircle, UiTextRun, UiShadow>;

}  // namespace engine
