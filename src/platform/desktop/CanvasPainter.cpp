#include "platform/desktop/CanvasPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <imgui.h>

#include "platform/core/Angles.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/desktop/FontLibrary.h"
#include "platform/desktop/GlShadowCache.h"
#include "platform/desktop/GlSpriteCache.h"
#include "platform/ui/Arrow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/widgets/ColorPickerSurface.h"
#include "platform/widgets/Hsv.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace engine {
namespace {

ImU32 toImColor(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

ImTextureID imTexture(const GlTexture& texture) {
  return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture.id()));
}

// The width of a face's focus ring and of its shadow's steps, in pixels: both follow its size.
float edgeSize(ImVec2 min, ImVec2 max) { return std::max(3.0f, std::min(max.x - min.x, max.y - min.y) * 0.06f); }

// Lines of a text are this many font sizes apart: DejaVu's ascent and descent span 1.16 em.
constexpr float kLineSpacing = 1.17f;
// A text shrinks to at most this share of its size to fit its widest word.
constexpr float kSmallestShrink = 0.7f;

}  // namespace

void CanvasPainter::paint(ImDrawList& list, float screenHeight, FontLibrary& fonts, GlSpriteCache& sprites,
                          GlShadowCache& shadows) {
  CanvasPainter painter(list, screenHeight, fonts, sprites, shadows);
  painter.events_ = Engine::current().module<UiEventSystem>();
  for (const Canvas* canvas : Canvas::rootCanvasesInDrawOrder()) painter.paintTree(canvas->gameObject());
}

void CanvasPainter::paintTree(const GameObject& object) {
  if (!object.activeInHierarchy()) return;
  if (const RectTransform* rect = object.getComponent<RectTransform>()) {
    for (const auto& component : object.components()) {
      if (!component->isActiveAndEnabled()) continue;
      if (auto* image = dynamic_cast<const Image*>(component.get())) paintImage(*image, *rect);
      if (auto* text = dynamic_cast<const Text*>(component.get())) paintText(*text, *rect);
      if (auto* arrow = dynamic_cast<const Arrow*>(component.get())) paintArrow(*arrow, *rect);
      if (auto* surface = dynamic_cast<const ColorPickerSurface*>(component.get())) paintPickerSurface(*surface, *rect);
    }
  }
  const Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) paintTree(t.child(i)->gameObject());
}

void CanvasPainter::paintImage(const Image& image, const RectTransform& rect) {
  Rect r = rect.screenRect();
  if (image.rotation() != 0.0f) {
    paintTurned(image, r);
    return;
  }
  const ImU32 color = toImColor(image.color());
  // Texture coordinates of the part shown: t runs down the picture, y up the screen.
  ImVec2 uvMin(0.0f, 0.0f), uvMax(1.0f, 1.0f);
  if (image.type() == Image::Type::Filled) {
    const float amount = image.fillAmount();
    const bool fromFar = image.fillOrigin() == 1;  // right or top
    switch (image.fillMethod()) {
      case Image::FillMethod::Horizontal:
        if (fromFar) r.x += r.width * (1.0f - amount);
        r.width *= amount;
        (fromFar ? uvMin.x : uvMax.x) = fromFar ? 1.0f - amount : amount;
        break;
      case Image::FillMethod::Vertical:
        if (fromFar) r.y += r.height * (1.0f - amount);
        r.height *= amount;
        (fromFar ? uvMax.y : uvMin.y) = fromFar ? amount : 1.0f - amount;
        break;
      case Image::FillMethod::Radial360:
        if (image.ringThickness() > 0.0f) {
          paintRing(r, image.fillOrigin(), amount, image.ringThickness(), color);
        } else {
          paintRadial(r, image.fillOrigin(), amount, color);
        }
        return;
    }
  }
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const float rounding = std::min(image.cornerRadius() * rect.screenScale().y, std::min(r.width, r.height) * 0.5f);
  const ImVec2 min(r.x, screenHeight_ - r.y - r.height), max(r.x + r.width, screenHeight_ - r.y);
  if (image.shadow()) paintShadow(min, max, rounding, image.color().a);
  const ImU32 look = toImColor(lookOf(image));
  if (const GlTexture* pixels = image.sprite() ? sprites_.texture(*image.sprite()) : nullptr) {
    list_.AddImageRounded(imTexture(*pixels), min, max, uvMin, uvMax, look, rounding);
  } else {
    list_.AddRectFilled(min, max, look, rounding);
  }
  if (events_ && events_->focusedObject() == &image.gameObject()) paintFocusRing(min, max, rounding);
}

// The picture as a quad turned about the rectangle's centre (clockwise on screen).
void CanvasPainter::paintTurned(const Image& image, const Rect& r) {
  const float radians = image.rotation() * kDegToRad;
  const float c = std::cos(radians), s = std::sin(radians);
  const Vector2 centre = r.center();
  auto corner = [&](float x, float y) {  // x right, y down from the centre, in pixels
    return ImVec2(centre.x + x * c - y * s, screenHeight_ - centre.y + x * s + y * c);
  };
  const float w = r.width * 0.5f, h = r.height * 0.5f;
  const ImVec2 p[4] = {corner(-w, -h), corner(w, -h), corner(w, h), corner(-w, h)};
  const ImU32 color = toImColor(lookOf(image));
  if (const GlTexture* pixels = image.sprite() ? sprites_.texture(*image.sprite()) : nullptr) {
    list_.AddImageQuad(imTexture(*pixels), p[0], p[1], p[2], p[3], ImVec2(0, 0), ImVec2(1, 0), ImVec2(1, 1),
                       ImVec2(0, 1), color);
  } else {
    list_.AddQuadFilled(p[0], p[1], p[2], p[3], color);
  }
}

// White over a dark edge, a gap outside the face: plain on orange, on white and on the sky alike.
void CanvasPainter::paintFocusRing(ImVec2 min, ImVec2 max, float rounding) {
  const float width = edgeSize(min, max);  // the gap outside the face is as wide
  auto ring = [&](float out, float thickness, ImU32 color) {
    list_.AddRect(ImVec2(min.x - out, min.y - out), ImVec2(max.x + out, max.y + out), color, rounding + out,
                  ImDrawFlags_None, thickness);
  };
  ring(width * 1.5f, width + 2.0f, IM_COL32(20, 30, 60, 230));
  ring(width * 1.5f, width, IM_COL32(255, 255, 255, 255));
}

// One pre-blurred nine-slice image reaching two edge sizes out, offset down: a soft shadow.
void CanvasPainter::paintShadow(ImVec2 min, ImVec2 max, float rounding, float opacity) {
  const float spread = edgeSize(min, max);
  const GlShadowCache::Slices slices = shadows_.slices(rounding, spread);
  const float k = spread / static_cast<float>(GlShadowCache::kSpread);  // pixels per texel
  const float drop = spread * 0.8f;
  const float reach = slices.edge * k, corner = slices.corner * k;
  const float xs[4] = {min.x - reach, min.x - reach + corner, max.x + reach - corner, max.x + reach};
  const float ys[4] = {min.y - reach + drop, min.y - reach + corner + drop, max.y + reach - corner + drop,
                       max.y + reach + drop};
  const float uvs[4] = {0.0f, slices.corner / slices.size, (slices.corner + 2.0f) / slices.size, 1.0f};
  const ImU32 tint = IM_COL32(0, 0, 0, static_cast<int>(255 * opacity));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      list_.AddImage(imTexture(*slices.texture), ImVec2(xs[column], ys[row]), ImVec2(xs[column + 1], ys[row + 1]),
                     ImVec2(uvs[column], uvs[row]), ImVec2(uvs[column + 1], uvs[row + 1]), tint);
    }
  }
}

// A button's face shows its state: greyed when it takes no taps, darker while pressed, lighter
// under the mouse.
Color CanvasPainter::lookOf(const Image& image) const {
  Color c = image.color();
  const auto* button = image.gameObject().getComponent<Button>();
  if (!button) return c;
  auto scaled = [&c](float k) { return Color{std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; };
  if (!button->interactable()) {
    const float grey = (c.r + c.g + c.b) / 3.0f;
    return {grey * 0.6f, grey * 0.6f, grey * 0.6f, c.a};
  }
  if (events_ && events_->pressedObject() == &image.gameObject()) return scaled(0.75f);
  if (events_ && events_->hoveredObject() == &image.gameObject()) return scaled(1.12f);
  return c;
}

// A pie cut from the rectangle, clockwise from the origin's edge. Between the rectangle's corners
// its boundary is straight, so one triangle per stretch between corners is exact.
void CanvasPainter::paintRadial(const Rect& r, int origin, float amount, unsigned color) {
  if (amount <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
  const float half[2] = {r.width * 0.5f, r.height * 0.5f};
  const Vector2 centre = r.center();
  const float startDegrees = -90.0f + 90.0f * static_cast<float>(origin);  // bottom, right, top, left
  const float sweep = 360.0f * amount;
  std::vector<float> stops{0.0f, sweep};
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      const float corner = std::atan2(sy * half[1], sx * half[0]) * kRadToDeg;
      const float along = std::fmod(std::fmod(startDegrees - corner, 360.0f) + 360.0f, 360.0f);
      if (along > 0.0f && along < sweep) stops.push_back(along);
    }
  }
  std::sort(stops.begin(), stops.end());
  auto edgePoint = [&](float along) {
    const float radians = (startDegrees - along) * kDegToRad;
    const float dx = std::cos(radians), dy = std::sin(radians);
    const float t = std::min(std::abs(dx) > 1e-6f ? half[0] / std::abs(dx) : FLT_MAX,
                             std::abs(dy) > 1e-6f ? half[1] / std::abs(dy) : FLT_MAX);
    return ImVec2(centre.x + dx * t, screenHeight_ - (centre.y + dy * t));
  };
  const ImVec2 middle(centre.x, screenHeight_ - centre.y);
  // Feathered edges would leave see-through seams between the triangles.
  const ImDrawListFlags flags = list_.Flags;
  list_.Flags &= ~ImDrawListFlags_AntiAliasedFill;
  for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
    list_.AddTriangleFilled(middle, edgePoint(stops[i]), edgePoint(stops[i + 1]), color);
  }
  list_.Flags = flags;
}

// An arc of a circle inscribed in the rectangle, clockwise from the origin's edge like the pie.
void CanvasPainter::paintRing(const Rect& r, int origin, float amount, float thickness, unsigned color) {
  if (amount <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
  const float radius = std::min(r.width, r.height) * 0.5f;
  const float width = radius * thickness;
  const Vector2 centre = r.center();
  // Screen y runs down here: clockwise on screen is increasing angle.
  const float start = (90.0f - 90.0f * static_cast<float>(origin)) * kDegToRad;
  const float sweep = 2.0f * 3.14159265f * amount;
  const int segments = std::max(8, static_cast<int>(64 * amount));
  list_.PathArcTo(ImVec2(centre.x, screenHeight_ - centre.y), radius - width * 0.5f, start, start + sweep, segments);
  list_.PathStroke(color, amount >= 1.0f ? ImDrawFlags_Closed : ImDrawFlags_None, width);
}

// The saturation/value square in the picker's hue, or the hue strip, with the current colour marked.
void CanvasPainter::paintPickerSurface(const ColorPickerSurface& surface, const RectTransform& rect) {
  const Rect r = rect.screenRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const ImVec2 min(r.x, screenHeight_ - r.y - r.height), max(r.x + r.width, screenHeight_ - r.y);
  const Hsv hsv = surface.picker ? surface.picker->hsv() : Hsv{};
  const Vector2 mark = surface.marker();
  const ImVec2 at(min.x + (max.x - min.x) * mark.x, max.y - (max.y - min.y) * mark.y);
  if (surface.part == ColorPickerSurface::Part::SaturationValue) {
    const ImU32 hue = toImColor(Hsv{hsv.h, 1.0f, 1.0f}.toColor());
    list_.AddRectFilledMultiColor(min, max, IM_COL32_WHITE, hue, hue, IM_COL32_WHITE);
    list_.AddRectFilledMultiColor(min, max, IM_COL32(0, 0, 0, 0), IM_COL32(0, 0, 0, 0), IM_COL32_BLACK, IM_COL32_BLACK);
    list_.AddCircle(at, 9.0f, IM_COL32_BLACK, 24, 4.0f);
    list_.AddCircle(at, 9.0f, IM_COL32_WHITE, 24, 2.0f);
    return;
  }
  constexpr int kBands = 6;  // red, yellow, green, cyan, blue, magenta, red: linear between them
  const float band = (max.y - min.y) / kBands;
  for (int i = 0; i < kBands; ++i) {
    const ImU32 top = toImColor(Hsv{static_cast<float>(i) / kBands, 1.0f, 1.0f}.toColor());
    const ImU32 bottom = toImColor(Hsv{static_cast<float>(i + 1) / kBands, 1.0f, 1.0f}.toColor());
    list_.AddRectFilledMultiColor(ImVec2(min.x, min.y + band * i), ImVec2(max.x, min.y + band * (i + 1)), top, top,
                                  bottom, bottom);
  }
  list_.AddRect(ImVec2(min.x - 3, at.y - 4), ImVec2(max.x + 3, at.y + 4), IM_COL32_BLACK, 2.0f, 0, 3.0f);
  list_.AddRect(ImVec2(min.x - 3, at.y - 4), ImVec2(max.x + 3, at.y + 4), IM_COL32_WHITE, 2.0f, 0, 1.5f);
}

// A broad arrowhead on a short shaft, turned about the rectangle's centre.
void CanvasPainter::paintArrow(const Arrow& arrow, const RectTransform& rect) {
  const Rect r = rect.screenRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const float radians = arrow.angle() * kDegToRad;
  const float c = std::cos(radians), s = std::sin(radians);
  const Vector2 centre = r.center();
  const float half = std::min(r.width, r.height) * 0.5f;
  // Outline in units of `half`, pointing up (y up), centred on the rectangle.
  const Vector2 head[] = {{0.0f, 1.0f}, {0.85f, 0.05f}, {-0.85f, 0.05f}};
  const Vector2 shaft[] = {{-0.32f, 0.1f}, {0.32f, 0.1f}, {0.32f, -0.95f}, {-0.32f, -0.95f}};
  auto place = [&](Vector2 p) {
    const float x = (p.x * c + p.y * s) * half, y = (-p.x * s + p.y * c) * half;  // clockwise
    return ImVec2(centre.x + x, screenHeight_ - (centre.y + y));
  };
  const ImU32 color = toImColor(arrow.color());
  ImVec2 points[4];
  for (int i = 0; i < 3; ++i) points[i] = place(head[i]);
  list_.AddConvexPolyFilled(points, 3, color);
  for (int i = 0; i < 4; ++i) points[i] = place(shaft[i]);
  list_.AddConvexPolyFilled(points, 4, color);
}

void CanvasPainter::paintText(const Text& text, const RectTransform& rect) {
  if (text.text().empty()) return;
  const Rect r = rect.screenRect();
  float size = static_cast<float>(text.fontSize()) * rect.screenScale().y;
  if (size < 1.0f) return;
  const FontLibrary::Weight weight = text.bold() ? FontLibrary::Weight::Bold : FontLibrary::Weight::Regular;
  ImFont* font = &fonts_.font(size, weight);
  const TextLayout::Measure measure = [&](std::string_view piece) {
    return font->CalcTextSizeA(size, FLT_MAX, 0.0f, piece.data(), piece.data() + piece.size()).x;
  };
  // A word too wide for the rectangle shrinks the text a little (the margin covers hinting at the
  // smaller size); beyond that the layout breaks the word rather than make it unreadably small.
  if (const float fit = TextLayout::fitScale(text.text(), r.width, measure); fit < 1.0f) {
    size *= std::max(kSmallestShrink, fit * 0.97f);
    font = &fonts_.font(size, weight);
  }
  const TextLayout::Box box{r.width, r.height, size * kLineSpacing, text.alignment()};
  const float left = r.x;
  const float top = screenHeight_ - r.y - r.height;
  for (const TextLayout::PlacedRun& run : TextLayout::layout(text.text(), text.color(), box, measure)) {
    // Whole pixels: glyphs were rasterised on the pixel grid.
    const ImVec2 at(std::round(left + run.x), std::round(top + run.y));
    FontLibrary::addText(list_, *font, size, at, toImColor(run.color), run.text);
  }
}

}  // namespace engine
