#include "menus/LoadingManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "ads/AdsHandler.h"
#include "foundation/GameServices.h"
#include "foundation/PrefsConstants.h"
#include "platform/core/DeferredAssets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/AssetPreloader.h"
#include "platform/render/RenderWarmup.h"
#include "platform/store/PrefStore.h"
#include "ui/ScreenResolutionHandler.h"

namespace Ravelin {

void LoadingManager::start() {
  engine::PrefStore& store = engine::PrefStore::active();
  // A cold start always ends in the main menu, whatever the last run left behind.
  if (engine::Engine::current().activeScene().name() ==
      PrefsConstants::START_UP_LOADING_SCENE_NAME()) {
    store.setString(PrefsConstants::AFTER_LOADING_SCENE_NAME,
                    PrefsConstants::MAIN_MENU_SCENE_NAME());
  }
  LoadScene(store.getString(PrefsConstants::AFTER_LOADING_SCENE_NAME,
                            PrefsConstants::MAIN_MENU_SCENE_NAME()));
}

void LoadingManager::LoadScene(std::string sceneName) {
  startRoutine(loadAsychronously(std::move(sceneName)));
}

engine::Routine LoadingManager::loadAsychronously(std::string sceneName) {
  engine::Engine& engine = engine::Engine::current();
  // A stale or mistyped target would leave the player on the loading screen for good.
  if (!engine.hasScene(sceneName)) {
    engine::Log::error("There is no scene '" + sceneName + "' to load; opening the main menu");
    sceneName = PrefsConstants::MAIN_MENU_SCENE_NAME();
  }
  if (sceneName == PrefsConstants::MAIN_MENU_SCENE_NAME()) {
    startRoutine(preloadAssets(sceneName, false));
    waitStartedAt_ = engine::Time::time();
    waitSeconds_ = 2.0;
    co_await engine::waitSeconds(waitSeconds_);
    engine::DeferredAssets::request();  // the levels' assets come while the menu shows
    engine.loadScene(sceneName);
    co_return;
  }
  if (drawsLevel(sceneName)) {
    engine::DeferredAssets::request();
    waitsForAssets_ = !engine::DeferredAssets::arrived();
  }
  if (sceneName == PrefsConstants::GAMEPLAY_SCENE_NAME()) {
    GameServices::placeAd(&AdsHandler::showLoadingAd, "loading ad");
    startRoutine(preloadAssets(sceneName, true));
    waitStartedAt_ = engine::Time::time();
    waitSeconds_ = 4.0;
    co_await engine::waitSeconds(waitSeconds_);
    // A level never opens without its textures and sounds: the bar follows their download.
    while (waitsForAssets_ && !preloaded_) co_await engine::nextFrame();
    engine.loadScene(sceneName);
    co_return;
  }
  GameServices::setActive(loadingScreen, true, "LoadingManager: loadingScreen");
  if (loadingText) loadingText->setActive(showLoadingText);
  if (waitsForAssets_) startRoutine(preloadAssets(sceneName, true));
  while (waitsForAssets_ && !preloaded_) {
    showProgress(progress());
    co_await engine::nextFrame();
  }
  std::shared_ptr<engine::AsyncOperation> operation = engine.loadSceneAsync(sceneName);
  operation_ = operation;
  while (true) {
    showProgress(operation->progress());
    if (operation->isDone()) co_return;
    co_await engine::nextFrame();
  }
}

bool LoadingManager::drawsLevel(const std::string& sceneName) const {
  return sceneName == PrefsConstants::GAMEPLAY_SCENE_NAME() ||
         std::find(levelScenes.begin(), levelScenes.end(), sceneName) != levelScenes.end();
}

engine::Routine LoadingManager::preloadAssets(std::string sceneName, bool withDeferred) {
  // One file a frame: the largest (a 512 x 512 texture) decodes in a few milliseconds.
  engine::AssetPreloader preloader;
  while (preloader.step()) co_await engine::nextFrame();
  if (withDeferred && !engine::DeferredAssets::arrived()) {
    while (!engine::DeferredAssets::arrived()) co_await engine::nextFrame();
    engine::AssetPreloader arrivals = engine::AssetPreloader::since(preloader);
    while (arrivals.step()) co_await engine::nextFrame();
  }
  engine::RenderWarmup::request();  // the GPU copies and draw states, in the frames left
  requestTextSizesOf(sceneName);
  preloaded_ = true;
}

void LoadingManager::requestTextSizesOf(const std::string& sceneName) {
  auto screen = screens.find(sceneName);
  if (screen == screens.end()) return;
  // Under an inactive holder nothing of it runs or draws; its creation hooks still place it.
  engine::GameObject& holder = engine::GameObject::create("Screen Preview");
  holder.setActive(false);
  engine::Ref<engine::GameObject> root = screen->second.instantiate(&holder.transform());
  if (root) {
    // The layout the scene will choose for this screen, phone forms included.
    if (auto* layout = engine::findObjectOfType<ScreenResolutionHandler>()) layout->setMultiResolutionScreens();
    std::vector<engine::RenderWarmup::TextSize> sizes;
    for (const engine::Text* text : root->getComponentsInChildren<engine::Text>(true)) {
      // Only what the screen opens with: a panel shown later bakes its sizes then, rather than
      // holding their pages (a megabyte for the largest) from the start.
      bool shown = true;
      for (const engine::Transform* t = &text->transform(); shown && t != &root->transform(); t = t->parent()) {
        shown = t->gameObject().activeSelf();
      }
      if (const float size = text->drawnSize(); shown && size >= 1.0f) sizes.push_back({size, text->bold()});
    }
    engine::RenderWarmup::requestTextSizes(sizes);
  }
  engine::destroy(holder);
}

float LoadingManager::progress() const {
  if (operation_) return operation_->progress();
  const bool downloading = waitsForAssets_ && !preloaded_;
  if (waitSeconds_ <= 0.0 && !downloading) return 0.0f;
  float shown = waitSeconds_ <= 0.0 ? 1.0f
      : static_cast<float>(std::clamp((engine::Time::time() - waitStartedAt_) / waitSeconds_, 0.0, 1.0));
  if (downloading) shown = std::min(shown, engine::DeferredAssets::progress());
  return shown;
}

void LoadingManager::showProgress(float progress) {
  // Both displays are optional: a loading screen may show no numbers at all.
  if (slider) {
    slider->setValue(slider->minValue() + progress * (slider->maxValue() - slider->minValue()));
  }
  if (loadingPercentage) {
    loadingPercentage->setText(std::to_string(std::lround(progress * 100.0f)) + "%");
  }
}

}  // namespace Ravelin
