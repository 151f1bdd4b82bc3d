#include "platform/sdl_gl/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include <imgui.h>
#include <imgui_freetype.h>

#include "platform/core/Log.h"
#include "platform/sdl_gl/FontFace.h"
#include "platform/sdl_gl/FontPage.h"

namespace engine {
namespace {

constexpr float kSmallestStep = 12.0f;  // pixels
constexpr int kStepsPerOctave = 4;
constexpr int kLastStep = 20;  // 384 px
constexpr float kFirstSizes[] = {16.0f, 20.0f, 28.0f};  // the GUI's own and common labels

// What the game writes: printable ASCII, Latin-1 and a little punctuation; the subset fonts in
// assets/fonts hold exactly these (scripts/make-fonts).
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x007E, 0x00A0, 0x00FF, 0x2013, 0x2014, 0x2018, 0x201D,
                                    0x2022, 0x2022, 0x2026, 0x2026, 0x20AC, 0x20AC, 0x2212, 0x2212, 0};

}  // namespace

FontLibrary::FontLibrary(ImFontAtlas& atlas, const std::filesystem::path& folder) {
  // Pages as tall as their glyphs need: a power-of-two height wastes up to half of each.
  atlas.Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoPowerOfTwoHeight;
  pages_.push_back(std::make_unique<FontPage>(atlas));
  std::string error;
  for (const char* name : {kRegularFile, kBoldFile}) {
    std::optional<FontFace> face = FontFace::read(folder / name, error);
    if (!face) {
      Log::error("UI font " + error + "; texts use the built-in font");
      builtIn_ = true;
      break;
    }
    faces_.push_back(std::make_unique<FontFace>(std::move(*face)));
  }
  if (!builtIn_) {
    lastStep_ = largestFittingStep();
    if (lastStep_ < 0) {
      Log::error("UI fonts in '" + folder.string() +
                 "' can't be rasterised at any size texts use; texts use the built-in font");
      builtIn_ = true;
    }
  }
  // ImGui's default font, which the GUI pass draws with, is the atlas's first.
  const Step defaultFont{stepFor(20.0f), Weight::Regular};
  if (!builtIn_) {
    std::vector<Step> first{defaultFont};
    for (float size : kFirstSizes) {
      for (Weight weight : {Weight::Regular, Weight::Bold}) {
        if (const Step step{stepFor(size), weight}; step != defaultFont) first.push_back(step);
      }
    }
    if (!bake(atlas, first)) {
      Log::error("UI fonts could not be rasterised; texts use the built-in font");
      builtIn_ = true;
    }
  }
  if (builtIn_) {
    atlas.FontBuilderIO = nullptr;
    fallback_ = atlas.AddFontDefault();
    atlas.Build();
  } else {
    fallback_ = fonts_.at(defaultFont);
  }
}

FontLibrary::~FontLibrary() = default;

int FontLibrary::stepFor(float pixelSize) const {
  const float steps = std::log2(std::max(pixelSize, 1.0f) / kSmallestStep) * kStepsPerOctave;
  return std::clamp(static_cast<int>(std::ceil(steps - 1e-3f)), 0, std::max(lastStep_, 0));
}

int FontLibrary::largestFittingStep() const {
  // Glyphs grow with the size, so the largest step that fits is found by halving.
  auto fits = [&](int step) {
    return std::all_of(faces_.begin(), faces_.end(),
                       [&](const auto& face) { return face->bakes(stepSize(step), kGlyphRanges); });
  };
  int below = -1, above = kLastStep + 1;  // fits at `below` (none at -1), not at `above`
  while (above - below > 1) {
    const int middle = (below + above) / 2;
    (fits(middle) ? below : above) = middle;
  }
  return below;
}

float FontLibrary::stepSize(int step) {
  return std::round(kSmallestStep * std::exp2(static_cast<float>(step) / kStepsPerOctave));
}

ImFont& FontLibrary::font(float pixelSize, Weight weight) {
  if (builtIn_) return *fallback_;
  const Step step{stepFor(pixelSize), weight};
  if (auto it = fonts_.find(step); it != fonts_.end()) return *it->second;
  wanted_.insert(step);
  return nearest(step);
}

bool FontLibrary::baked(float pixelSize, Weight weight) const {
  return builtIn_ || fonts_.count(Step{stepFor(pixelSize), weight}) > 0;
}

ImFont& FontLibrary::nearest(Step step) const {
  ImFont* nearest = fallback_;
  int distance = kLastStep + 1;
  for (const auto& [baked, font] : fonts_) {
    if (baked.second == step.second && std::abs(baked.first - step.first) < distance) {
      distance = std::abs(baked.first - step.first);
      nearest = font;
    }
  }
  return *nearest;
}

bool FontLibrary::bakeRequested() {
  if (wanted_.empty()) return false;
  const std::vector<Step> steps(wanted_.begin(), wanted_.end());
  wanted_.clear();
  auto page = std::make_unique<FontPage>();
  // Shapes use the first page's baked lines.
  page->atlas().Flags |=
      ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoBakedLines | ImFontAtlasFlags_NoPowerOfTwoHeight;
  if (!bake(page->atlas(), steps)) {
    // The sizes baked before still draw: no reason to fall back to the built-in font.
    Log::error("UI fonts could not be rasterised at a new size; those texts keep the nearest baked size");
    for (const Step& step : steps) fonts_[step] = &nearest(step);
    return false;
  }
  pages_.push_back(std::move(page));
  return true;
}

bool FontLibrary::bake(ImFontAtlas& atlas, const std::vector<Step>& steps) {
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  auto faceOf = [&](const Step& step) -> const FontFace& { return *faces_[step.second == Weight::Bold ? 1 : 0]; };
  // A size the face's glyphs outgrow would overrun the builder's glyph buffer.
  if (!std::all_of(steps.begin(), steps.end(),
                   [&](const Step& step) { return faceOf(step).bakes(stepSize(step.first), kGlyphRanges); })) {
    return false;
  }
  std::vector<std::pair<Step, ImFont*>> added;
  for (const Step& step : steps) {
    const FontFace& face = faceOf(step);
    ImFontConfig config;
    config.PixelSnapH = true;
    // The atlas frees the copy it is given.
    const std::span<const std::uint8_t> bytes = face.bytes();
    void* copy = IM_ALLOC(bytes.size());
    std::memcpy(copy, bytes.data(), bytes.size());
    added.emplace_back(step, atlas.AddFontFromMemoryTTF(copy, static_cast<int>(bytes.size()), stepSize(step.first),
                                                        &config, kGlyphRanges));
  }
  if (!atlas.Build()) {
    atlas.Clear();
    return false;
  }
  fonts_.insert(added.begin(), added.end());
  return true;
}

void FontLibrary::upload() {
  for (; uploaded_ < pages_.size(); ++uploaded_) pages_[uploaded_]->upload();
}

void FontLibrary::addText(ImDrawList& list, const ImFont& font, float pixelSize, const ImVec2& at, unsigned int color,
                          std::string_view text) {
  // A draw list's text must come from the texture it draws with; pushing the one it already
  // has starts no new draw command.
  list.PushTextureID(font.ContainerAtlas->TexID);
  list.AddText(&font, pixelSize, at, color, text.data(), text.data() + text.size());
  list.PopTextureID();
}

}  // namespace engine
