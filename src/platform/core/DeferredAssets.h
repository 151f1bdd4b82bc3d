#pragma once

#include <functional>
#include <vector>

namespace engine {

/// Assets that reach the assets folder after the start: the browser downloads the levels'
/// textures, models and sounds once the menu shows, so the menu comes sooner. Without a source
/// (the desktop, tests) every asset is there from the start.
class DeferredAssets {
 public:
  struct Source {
    std::function<void()> fetch;      // starts the download; called once a run
    std::function<float()> progress;  // 0 to 1; 1 once every file is in the assets folder
  };

  /// Makes `source` the one that brings them (empty functions: none, all there).
  static void install(Source source);
  /// Starts the download unless it has started; no effect when every asset is there.
  static void request();
  /// Returns whether every asset is in the assets folder.
  static bool arrived();
  /// Returns the share downloaded, 0 to 1 (1 once arrived).
  static float progress();
  /// Calls `then` once every asset is there: at once when they are, else from the first poll()
  /// after they came.
  static void whenArrived(std::function<void()> then);
  /// Calls the whenArrived() calls waiting, once every asset is there; the runner calls it each
  /// frame.
  static void poll();
};

}  // namespace engine
