/*
 * Builds a headless game run and starts drives in it that can be measured. The constructor
 * prepares the store, audio readers and log listener before it registers scenes and loads the
 * empty one. startDrive then goes through load and hands back a Drive, which levelRunning checks.
 */
#include "support/GameRun.h"

#include "foundation/PrefsConstants.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/store/PrefStore.h"
#include "scenes/SceneRegistry.h"
#include "support/BenchSupport.h"

namespace bench {

GameRun::GameRun() {
  engine = makeQuietEngine(1);
  engine::PrefStore::install(engine::PrefStore::inMemory());
  engine::AudioClip::registerReaders();
  engine::Application::setHeadless(true);
  // The listener holds this object's address, so a GameRun must stay where it was constructed.
  engine::Log::addListener([this](const engine::LogMessage& m) {
    if (m.type >= engine::LogType::Error) ++errorLines;
  });
  registerGameScenes(*engine);
  engine->registerScene(kEmptyScene, [] {});
  load(kEmptyScene);
}

void GameRun::load(const std::string& name) {
  engine->loadScene(name);
  engine->frame(kFrame);
  engine->frame(kFrame);
}

bool GameRun::showing(const std::string& name) const { return engine->activeScene().name() == name; }

Drive startDrive(GameRun& run, int frames) {
  constexpr int kWarmUpFrames = 60;
  // Going by way of the empty scene means a running level is left before the next one loads.
  run.load(kEmptyScene);
  engine::PrefStore::active().setInt(Ravelin::PrefsConstants::SELECTED_LEVEL, 0);
  run.load(Ravelin::PrefsConstants::GAMEPLAY_SCENE_NAME());
  Drive drive{GameController::Instance(), {}, frames};
  // Without a controller or vehicle the drive comes back unstarted, and levelRunning answers false
  // for it.
  if (!drive.controller || !drive.controller->currentVehicle) return drive;
  drive.controller->objectiveOkClickListener();
  run.engine->input().setAxis("Throttle", 1.0f);
  for (int i = 0; i < kWarmUpFrames; ++i) run.engine->frame(kFrame);
  drive.start = drive.controller->currentVehicle->transform().position();
  return drive;
}

bool levelRunning(const Drive& drive) {
  auto shows = [](const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); };
  const auto& c = drive.controller;
  return c && c->currentVehicle && !shows(c->gameCompleteDialog) && !shows(c->gameFailedDialog);
}

}  // namespace bench
