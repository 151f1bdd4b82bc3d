/*
 * Sets an engine up for play in layers: startGame installs the store, startGameOnInstalledStore
 * queues the first scene, and prepareGame does the setup both need. The other functions derive the
 * captures folder from the environment and the window's sampling from the stored quality.
 */
#include "app/GameStart.h"

#include <cstdlib>
#include <memory>

#include "foundation/PrefsConstants.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/device/Application.h"
#include "platform/store/PrefStore.h"
#include "platform/store/PrefStoreRetry.h"
#include "scenes/SceneRegistry.h"

void prepareGame(engine::Engine& engine, bool headless) {
  engine::AudioClip::registerReaders();
  engine::Application::setHeadless(headless);
  registerGameScenes(engine);
  engine.addModule(std::make_unique<engine::PrefStoreRetry>());
}

void startGame(engine::Engine& engine, const std::filesystem::path& storeFile, bool headless) {
  engine::PrefStore::install(engine::PrefStore::openFile(storeFile));
  startGameOnInstalledStore(engine, headless);
}

void startGameOnInstalledStore(engine::Engine& engine, bool headless) {
  prepareGame(engine, headless);
  engine.loadScene(Ravelin::PrefsConstants::START_UP_LOADING_SCENE_NAME());
}

std::filesystem::path desktopCapturesFolder() {
  const char* pictures = std::getenv("XDG_PICTURES_DIR");
  // A relative value such as "Pictures" is passed over, since it would make the folder depend on
  // the working directory.
  if (pictures && std::filesystem::path(pictures).is_absolute()) return std::filesystem::path(pictures) / "Curbside";
  return engine::PrefStore::defaultPath().parent_path() / "captures";
}

namespace {

engine::GraphicsQuality qualityIn(engine::PrefStore& store) {
  const int value = store.getInt(Ravelin::PrefsConstants::GRAPHICS_QUALITY,
                                 static_cast<int>(engine::GraphicsQuality::High));
  // Compared rather than cast, so a number that matches neither quality can't become an enum
  // value: all but Low's number read as High.
  return value == static_cast<int>(engine::GraphicsQuality::Low) ? engine::GraphicsQuality::Low
                                                                 : engine::GraphicsQuality::High;
}

}  // namespace

engine::GraphicsQuality storedGraphicsQuality() { return qualityIn(engine::PrefStore::active()); }

int multisamplesFor(engine::GraphicsQuality quality) { return quality == engine::GraphicsQuality::High ? 4 : 0; }
