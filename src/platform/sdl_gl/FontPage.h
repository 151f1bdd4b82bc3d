#pragma once

#include <memory>

#include "platform/sdl_gl/GlFontTexture.h"

struct ImFontAtlas;

namespace engine {

/// One bake of UI fonts: an ImGui atlas of the sizes rasterised together and, once uploaded, its
/// GL texture, which ImGui draws that atlas's fonts with (ImFont::ContainerAtlas). A page is
/// never rebuilt: sizes wanted later go on a page of their own, so the fonts it holds stay valid
/// for its whole life.
class FontPage {
 public:
  /// Makes a page over `atlas`, which outlives it (ImGui's own atlas).
  explicit FontPage(ImFontAtlas& atlas);
  /// Makes a page with an empty atlas of its own.
  FontPage();
  ~FontPage();
  FontPage(const FontPage&) = delete;
  FontPage& operator=(const FontPage&) = delete;

  /// Returns the page's atlas, for adding fonts and building it.
  ImFontAtlas& atlas() { return *atlas_; }
  /// Uploads the built atlas as the page's texture and frees its CPU pixels. Needs a current GL
  /// context from then until the page is gone.
  void upload() { texture_.upload(*atlas_); }

 private:
  std::unique_ptr<ImFontAtlas> owned_;
  ImFontAtlas* atlas_;
  GlFontTexture texture_;
};

}  // namespace engine
