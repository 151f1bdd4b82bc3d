/*
 * Turns a list of UI shapes into ImGui draw-list commands. paint() walks the list in order and
 * sends each shape to the draw() overload for its type, so later shapes cover earlier ones.
 * Sprites, fonts and shadow images come from the shared caches passed to the constructor, which
 * must outlive the painter because it holds only references. Nothing reaches the screen here: the
 * commands wait in the list until ImGui's renderer plays them.
 */
#include "platform/sdl_gl/PrimitivePainter.h"

#include <cstdint>

#include <imgui.h>

#include "platform/sdl_gl/FontLibrary.h"
#include "platform/sdl_gl/GlShadowCache.h"
#include "platform/sdl_gl/GlSpriteCache.h"

namespace engine {
namespace {

ImU32 toImColor(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
ImVec2 toIm(Vector2 v) { return {v.x, v.y}; }

// Carries the GL texture name inside ImGui's opaque handle. The intptr_t step widens the name to
// pointer size before the cast.
ImTextureID imTexture(const GlTexture& texture) {
  return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture.id()));
}

}  // namespace

void PrimitivePainter::paint(const std::vector<UiPrimitive>& primitives) {
  // The generic lambda lets overload resolution choose draw(), so a new shape type in the variant
  // needs its own overload here.
  for (const UiPrimitive& p : primitives) std::visit([this](const auto& shape) { draw(shape); }, p);
}

void PrimitivePainter::draw(const UiRect& p) { list_.AddRectFilled(toIm(p.min), toIm(p.max), toImColor(p.color), p.rounding); }

void PrimitivePainter::draw(const UiRectOutline& p) {
  list_.AddRect(toIm(p.min), toIm(p.max), toImColor(p.color), p.rounding, ImDrawFlags_None, p.thickness);
}

void PrimitivePainter::draw(const UiGradient& p) {
  // ImGui takes the colours clockwise from the upper left, so `corners` must run upper left, upper
  // right, lower right, lower left.
  list_.AddRectFilledMultiColor(toIm(p.min), toIm(p.max), toImColor(p.corners[0]), toImColor(p.corners[1]),
                                toImColor(p.corners[2]), toImColor(p.corners[3]));
}

void PrimitivePainter::draw(const UiImage& p) {
  // A missing sprite and a sprite without a texture both end in the plain rectangle below.
  if (const GlTexture* pixels = p.sprite ? sprites_.texture(*p.sprite) : nullptr) {
    list_.AddImageRounded(imTexture(*pixels), toIm(p.min), toIm(p.max), toIm(p.uvMin), toIm(p.uvMax),
                          toImColor(p.color), p.rounding);
  } else {
    list_.AddRectFilled(toIm(p.min), toIm(p.max), toImColor(p.color), p.rounding);
  }
}

void PrimitivePainter::draw(const UiQuad& p) {
  const auto& c = p.corners;
  if (const GlTexture* pixels = p.sprite ? sprites_.texture(*p.sprite) : nullptr) {
    // The whole texture is mapped, with its (0, 0) corner at corners[0], and the rest follow in
    // the order given, so rotating or mirroring the quad turns the picture with it.
    list_.AddImageQuad(imTexture(*pixels), toIm(c[0]), toIm(c[1]), toIm(c[2]), toIm(c[3]), ImVec2(0, 0), ImVec2(1, 0),
                       ImVec2(1, 1), ImVec2(0, 1), toImColor(p.color));
  } else {
    list_.AddQuadFilled(toIm(c[0]), toIm(c[1]), toIm(c[2]), toIm(c[3]), toImColor(p.color));
  }
}

// The outline has to be convex, since ImGui fills it as a fan from one point.
void PrimitivePainter::draw(const UiPolygon& p) {
  std::vector<ImVec2> points;
  points.reserve(p.points.size());
  for (const Vector2& v : p.points) points.push_back(toIm(v));
  // The flags belong to the whole list, not to this shape. Without restoring them after the fill,
  // every later shape would lose its smooth edges too.
  const ImDrawListFlags flags = list_.Flags;
  if (!p.feathered) list_.Flags &= ~ImDrawListFlags_AntiAliasedFill;
  list_.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), toImColor(p.color));
  list_.Flags = flags;
}

void PrimitivePainter::draw(const UiArc& p) {
  // PathArcTo only collects points in the list's current path; PathStroke draws them and empties
  // the path for the next shape. Angles are in radians and grow clockwise on screen because y
  // points down.
  list_.PathArcTo(toIm(p.centre), p.radius, p.start, p.end, p.segments);
  list_.PathStroke(toImColor(p.color), p.closed ? ImDrawFlags_Closed : ImDrawFlags_None, p.thickness);
}

void PrimitivePainter::draw(const UiCircle& p) {
  list_.AddCircle(toIm(p.centre), p.radius, toImColor(p.color), p.segments, p.thickness);
}

void PrimitivePainter::draw(const UiTextRun& p) {
  const ImFont& font = fonts_.font(p.size, p.bold ? FontLibrary::Weight::Bold : FontLibrary::Weight::Regular);
  FontLibrary::addText(list_, font, p.size, toIm(p.at), toImColor(p.color), p.text);
}

// One pre-blurred nine-slice image reaching two spreads out, offset down: a soft shadow.
void PrimitivePainter::draw(const UiShadow& p) {
  const GlShadowCache::Slices slices = shadows_.slices(p.rounding, p.spread);
  const float k = p.spread / static_cast<float>(GlShadowCache::kSpread);  // pixels per texel
  const float drop = p.spread * 0.8f;
  const float reach = slices.edge * k, corner = slices.corner * k;
  // Grid lines of the nine slices: the corners keep the image's scale of k pixels per texel, and
  // only the middle row and column stretch with the box. The rows below are also moved down by the
  // drop, 8 pixels for a spread of 10.
  const float xs[4] = {p.min.x - reach, p.min.x - reach + corner, p.max.x + reach - corner, p.max.x + reach};
  const float ys[4] = {p.min.y - reach + drop, p.min.y - reach + corner + drop, p.max.y + reach - corner + drop,
                       p.max.y + reach + drop};
  // The stretched middle of the image is two texels wide, between the two corner parts.
  const float uvs[4] = {0.0f, slices.corner / slices.size, (slices.corner + 2.0f) / slices.size, 1.0f};
  const ImU32 tint = toImColor({0, 0, 0, p.opacity});
  // The middle slice lies wholly under an opaque face once the corners reach below the drop.
  const bool middleHidden = p.underOpaqueFace && (slices.corner - slices.edge) * k >= drop;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // The slice's lower edge is at max.y + reach - corner + drop. With a drop of 8 and a corner
      // 9 pixels larger than the reach, it ends 1 pixel above the face's bottom, so drawing it
      // would only cost fill.
      if (middleHidden && row == 1 && column == 1) continue;
      list_.AddImage(imTexture(*slices.texture), ImVec2(xs[column], ys[row]), ImVec2(xs[column + 1], ys[row + 1]),
                     ImVec2(uvs[column], uvs[row]), ImVec2(uvs[column + 1], uvs[row + 1]), tint);
    }
  }
}

}  // namespace engine
