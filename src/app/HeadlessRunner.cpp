#include "app/HeadlessRunner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/ScriptedDriver.h"
#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "scenes/LevelTable.h"
#include "scenes/SceneRegistry.h"

namespace {

using Ravelin::PrefsConstants;

// A fresh folder for a throw-away store, removed when the run ends.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "curbside-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

int HeadlessRunner::run() {
  TemporaryFolder scratch;
  std::filesystem::path storeFile =
      options_.storeFile.empty() ? scratch.path() / "prefs.sqlite" : std::filesystem::path(options_.storeFile);

  engine::Engine engine(engine::EngineConfig{options_.seed});
  engine::PrefStore::install(engine::PrefStore::openFile(storeFile));
  engine::AudioClip::registerWavReader();
  registerGameScenes(engine);

  const auto& levels = levelTable();
  int level = options_.level;
  if (level >= static_cast<int>(levels.size())) {
    engine::Log::error("There is no level " + std::to_string(level) + "; the game has " +
                       std::to_string(levels.size()));
    return 2;
  }
  engine::PrefStore::active().setInt(PrefsConstants::SELECTED_LEVEL, level);
  engine.loadScene(PrefsConstants::GAMEPLAY_SCENE_NAME());

  const double start = engine.time().realtimeSinceStartup;
  const double limit = levels[static_cast<std::size_t>(level)].levelTime * 1.5 + 30.0;
  bool driving = false;
  while (engine.activeScene().name() != PrefsConstants::GAME_COMPLETE_SCENE_NAME()) {
    if (engine.time().realtimeSinceStartup - start > limit) {
      engine::Log::error("The level did not end within " + std::to_string(limit) + " s");
      return 1;
    }
    engine.frame(options_.frameTime);
    auto controller = GameController::Instance();
    if (!driving && controller && controller->currentVehicle) {
      // The player reads the objective, taps OK and drives.
      if (controller->objectiveScreen && controller->objectiveScreen->activeSelf()) {
        controller->objectiveOkClickListener();
      }
      auto& driver = controller->currentVehicle->addComponent<ScriptedDriver>();
      auto& root = controller->levelInfo[static_cast<std::size_t>(level)].parentLevelObject;
      if (auto* finish = root ? root->transform().find("Finish") : nullptr) {
        driver.target = engine::Ref<engine::GameObject>(finish->gameObject());
      }
      driving = true;
    }
  }
  bool success = GameController::levelCompleteStatus.get() == LevelCompleteStatus::Successful;
  std::printf("level %d: %s, %.1f s, coins %d, unlocked %d\n", level,
              success ? "Successful" : "Fail", engine.time().realtimeSinceStartup - start,
              engine::PrefStore::active().getInt(PrefsConstants::TOTAL_COINS),
              engine::PrefStore::active().getInt(PrefsConstants::UNLOCKED_LEVELS_COUNT));
  return 0;
}
