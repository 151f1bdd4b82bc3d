#pragma once

#include <vector>

namespace engine {

/// A request from a loading wait to the renderer, if one runs: upload the run's decoded textures,
/// make the draw states a level's first frame would otherwise make and bake the text sizes the
/// next scene's screen will draw, a slice per drawn frame, so that frame costs what the next ones
/// do. Headless nothing takes the request.
class RenderWarmup {
 public:
  /// A text size to have ready: pixels as drawn, and the weight.
  struct TextSize {
    float pixels = 0.0f;
    bool bold = false;
    bool operator==(const TextSize&) const = default;
  };

  /// Asks for a warm-up; a renderer starts it in its next frame.
  static void request();
  /// Returns whether a warm-up was asked for since the last call, and forgets the request.
  static bool take();
  /// Adds `sizes` to the text sizes to bake ahead (repeats are kept once).
  static void requestTextSizes(const std::vector<TextSize>& sizes);
  /// Returns the text sizes asked for since the last call, and forgets them.
  static std::vector<TextSize> takeTextSizes();
};

}  // namespace engine
