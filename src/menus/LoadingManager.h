#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Ravelin {

/// Runs the two loading scenes: opens the scene named under "SceneToLoad" (always the main menu
/// from the start-up loading scene). The main menu opens after 2 s and the gameplay scene after
/// 4 s of scaled time, with the assets folder's textures, models and sounds decoded one a frame
/// meanwhile (so the scene built at the end finds them cached); any other scene loads
/// asynchronously behind `loadingScreen`, which shows the progress. A name no scene is registered under logs one error line and opens the main menu.
/// The main menu asks for the assets that come after the start (engine::DeferredAssets); a scene
/// that draws a level (the gameplay scene, `levelScenes`) waits for them, its bar following the
/// download, and, when they were not all there as the wait began, for the decoding of those that
/// came.
class LoadingManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> loadingScreen;  // inactive in the scene
  engine::Ref<engine::Slider> slider;             // load progress, 0 to 1
  engine::Ref<engine::Text> loadingPercentage;    // load progress, "90%"
  bool showLoadingText = false;
  engine::Ref<engine::GameObject> loadingText;  // shown with the screen when showLoadingText
  std::vector<std::string> levelScenes;         // beside the gameplay scene, those drawing a level
  /// The screens of scenes this one may open, by scene name, as they open (panels shown then
  /// active): the one of the scene waited for is built once, hidden, when the wait's files are
  /// decoded, so the renderer bakes the sizes of its shown texts ahead (RenderWarmup), then
  /// destroyed.
  std::map<std::string, engine::Prefab> screens;

  /// Decides the target and starts loading it.
  void start() override;

  /// Starts loading `sceneName` as the first frame does; leaves "SceneToLoad" untouched.
  void LoadScene(std::string sceneName);
  /// Routine: waits or loads asynchronously, then switches to `sceneName`.
  engine::Routine loadAsychronously(std::string sceneName);
  /// Returns the share of the way to the next scene, 0 to 1: the time waited over the fixed
  /// wait, or the asynchronous load's own progress. Read by the progress bar outside
  /// `loadingScreen`, which keeps its own activation.
  float progress() const;

 private:
  void showProgress(float progress);
  bool drawsLevel(const std::string& sceneName) const;
  // Routine: decodes the assets into the run's caches, one file a frame (`withDeferred`: then
  // waits for the deferred ones and decodes them too), then asks for the renderer's warm-up
  // for `sceneName`.
  engine::Routine preloadAssets(std::string sceneName, bool withDeferred);
  // Asks for the text sizes of `sceneName`'s screen, built hidden and destroyed again.
  void requestTextSizesOf(const std::string& sceneName);

  double waitStartedAt_ = 0.0;  // scaled seconds
  double waitSeconds_ = 0.0;
  std::shared_ptr<engine::AsyncOperation> operation_;
  bool waitsForAssets_ = false;  // the deferred assets were not there when the wait began
  bool preloaded_ = false;
};

}  // namespace Ravelin
