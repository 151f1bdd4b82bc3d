#pragma once

namespace engine {

/// A request from a loading wait to the renderer, if one runs: upload the run's decoded textures
/// and make the draw states a level's first frame would otherwise make, a slice per drawn frame,
/// so that frame costs what the next ones do. Headless nothing takes the request.
class RenderWarmup {
 public:
  /// Asks for a warm-up; a renderer starts it in its next frame.
  static void request();
  /// Returns whether a warm-up was asked for since the last call, and forgets the request.
  static bool take();
};

}  // namespace engine
