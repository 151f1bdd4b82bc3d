/*
 * Keeps a growing set of font steps baked into one ImGui atlas. font() answers from what is baked
 * and notes a missing step in wanted_; bakeRequested() later moves those notes into baked_ and
 * rebuilds the whole atlas. A rebuild destroys the earlier ImFont objects, so a reference from
 * font() must not be kept across a bake. Once builtIn_ is set it stays set, and font() then
 * returns the fallback without noting anything.
 */
#include "platform/desktop/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include <imgui.h>
#include <imgui_freetype.h>

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr float kSmallestStep = 12.0f;  // pixels
constexpr int kStepsPerOctave = 4;
constexpr int kLastStep = 20;  // 384 px
// These land on steps 2, 3 and 5, baked at 17, 20 and 29 px. The 20 px entry has to stay:
// rebuild() looks that step up with at(), which throws when it is absent.
constexpr float kFirstSizes[] = {16.0f, 20.0f, 28.0f};  // the GUI's own and common labels

// What the game writes: printable ASCII, Latin-1 and a little punctuation; the subset fonts in
// assets/fonts hold exactly these (scripts/make-fonts).
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x007E, 0x00A0, 0x00FF, 0x2013, 0x2014, 0x2018, 0x201D,
                                    0x2022, 0x2022, 0x2026, 0x2026, 0x20AC, 0x20AC, 0x2212, 0x2212, 0};

bool readable(const std::filesystem::path& file) { return std::ifstream(file, std::ios::binary).good(); }

}  // namespace

FontLibrary::FontLibrary(ImFontAtlas& atlas, std::filesystem::path folder)
    : atlas_(atlas), regular_(folder / kRegularFile), bold_(folder / kBoldFile) {
  atlas_.Flags |= ImFontAtlasFlags_NoMouseCursors;
  for (const std::filesystem::path& face : {regular_, bold_}) {
    if (!readable(face)) {
      Log::error("UI font '" + face.string() + "' can't be read; texts use the built-in font");
      builtIn_ = true;
      break;
    }
  }
  for (float size : kFirstSizes) {
    wanted_.insert({stepFor(size), Weight::Regular});
    wanted_.insert({stepFor(size), Weight::Bold});
  }
  bakeRequested();
}

int FontLibrary::stepFor(float pixelSize) {
  // Counts quarter octaves above 12 px: 16 px gives 1.66 and rounds up to step 2. The small
  // subtraction keeps a size that sits exactly on a step, such as 24 px at 4.0, from being pushed
  // to the next one by float error.
  const float steps = std::log2(std::max(pixelSize, 1.0f) / kSmallestStep) * kStepsPerOctave;
  return std::clamp(static_cast<int>(std::ceil(steps - 1e-3f)), 0, kLastStep);
}

float FontLibrary::stepSize(int step) {
  return std::round(kSmallestStep * std::exp2(static_cast<float>(step) / kStepsPerOctave));
}

ImFont& FontLibrary::font(float pixelSize, Weight weight) {
  if (builtIn_) return *fallback_;
  const std::pair<int, Weight> key{stepFor(pixelSize), weight};
  if (auto it = fonts_.find(key); it != fonts_.end()) return *it->second;
  wanted_.insert(key);
  ImFont* nearest = fallback_;
  int distance = kLastStep + 1;
  // Picks the baked step of the same weight closest to the wanted one: with steps 2, 3 and 5
  // baked, 48 px (step 8) gets step 5. The map is ordered by step and the test is strict, so a tie
  // goes to the smaller step.
  for (const auto& [baked, font] : fonts_) {
    if (baked.second == weight && std::abs(baked.first - key.first) < distance) {
      distance = std::abs(baked.first - key.first);
      nearest = font;
    }
  }
  return *nearest;
}

bool FontLibrary::bakeRequested() {
  // The null fallback_ marks the constructor's first call, which must build even with nothing
  // wanted.
  if (wanted_.empty() && fallback_) return false;
  baked_.insert(wanted_.begin(), wanted_.end());
  wanted_.clear();
  rebuild();
  return true;
}

void FontLibrary::rebuild() {
  // Clearing drops the glyphs of earlier bakes too, which is why baked_ remembers every step and
  // not just the new ones.
  atlas_.Clear();
  fonts_.clear();
  if (!builtIn_) {
    atlas_.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas_.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    // The regular 20 px step first: ImGui's default font, which the GUI pass draws with.
    std::vector<std::pair<int, Weight>> order(baked_.begin(), baked_.end());
    std::stable_partition(order.begin(), order.end(),
                          [](const auto& key) { return key == std::pair{stepFor(20.0f), Weight::Regular}; });
    for (const auto& key : order) {
      ImFontConfig config;
      config.PixelSnapH = true;
      const std::string file = (key.second == Weight::Bold ? bold_ : regular_).string();
      fonts_[key] = atlas_.AddFontFromFileTTF(file.c_str(), stepSize(key.first), &config, kGlyphRanges);
    }
    if (!atlas_.Build()) {
      Log::error("UI fonts could not be rasterised; texts use the built-in font");
      builtIn_ = true;
      atlas_.Clear();
      fonts_.clear();
    }
  }
  if (builtIn_) {
    atlas_.FontBuilderIO = nullptr;
    fallback_ = atlas_.AddFontDefault();
    atlas_.Build();
  } else {
    fallback_ = fonts_.at({stepFor(20.0f), Weight::Regular});
  }
}

}  // namespace engine
