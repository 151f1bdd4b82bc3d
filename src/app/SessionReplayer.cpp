/*
 * Rebuilds a recorded run without a window: it loads the recording, fills a new store file from
 * it, starts the game on that file and then alternates between performing a frame's steps and
 * running the frame with its recorded time step. The order matters, because the seed, the store
 * and the screen size have to be in place before startGame.
 */
#include "app/SessionReplayer.h"

#include <cstddef>
#include <ostream>

#include "app/GameStart.h"
#include "app/ObjectPath.h"
#include "app/RunRecording.h"
#include "app/TemporaryFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Reachability.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/GuiModule.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiEventSystem.h"

namespace {

using Step = RunRecording::Step;

// Puts the recorded starting store into a new store file.
void writeStore(const std::filesystem::path& file, const RunRecording& recording) {
  // The store handle is released when this function returns, before startGame is given the same
  // file.
  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::openFile(file);
  for (const auto& e : recording.store) {
    if (e.isText) store->setString(e.key, e.textValue);
    else store->setInt(e.key, e.intValue);
  }
}

void perform(engine::Engine& engine, const Step& step) {
  switch (step.kind) {
    case Step::Kind::Input:
      engine.input().feed(step.input);
      return;
    case Step::Kind::Tap:
      // A path that finds no object is skipped silently, and the replay goes on.
      if (engine::GameObject* go = findObjectByPath(step.text)) {
        engine::UiEventSystem::install().clickObject(*go);
      }
      return;
    case Step::Kind::Gui:
      engine::GuiModule::install().queueClick(step.text);
      return;
    case Step::Kind::SetInt:
      engine::PrefStore::active().setInt(step.text, step.value);
      return;
    case Step::Kind::SetString:
      engine::PrefStore::active().setString(step.text, step.textValue);
      return;
    case Step::Kind::Screen:
      engine::Screen::setSize(step.value, step.height);
      return;
  }
}

}  // namespace

int SessionReplayer::run() {
  std::string error;
  std::optional<RunRecording> recording = RunRecording::load(options_.replayFile, error);
  if (!recording) {
    errors_ << "curbside: " << error << '\n';
    return 2;
  }
  // Declared before the engine, so it is destroyed after it and the folder is removed once the
  // engine is gone.
  TemporaryFolder scratch;
  const std::filesystem::path storeFile = options_.storeFile.empty()
                                              ? scratch.path() / "prefs.sqlite"
                                              : std::filesystem::path(options_.storeFile);
  std::error_code ec;
  if (std::filesystem::exists(storeFile, ec)) {
    errors_ << "curbside: --replay starts a fresh store, and '" << storeFile.string()
            << "' already exists\n";
    return 2;
  }
  writeStore(storeFile, *recording);

  engine::Engine engine(engine::EngineConfig{recording->seed});
  engine::Screen::setSize(recording->screenWidth, recording->screenHeight);
  std::size_t answer = 0;
  engine::Reachability::setAnswerHook([&](engine::NetworkReachability live) {
    // Answers are handed out in recorded order; with three recorded, the fourth question gets the
    // live answer.
    return answer < recording->reachability.size() ? recording->reachability[answer++] : live;
  });
  startGame(engine, storeFile, true);
  engine::UiEventSystem::install();
  engine::GuiModule::install();
  for (const RunRecording::Frame& frame : recording->frames) {
    if (engine.quitRequested()) break;
    for (const Step& step : frame.before) perform(engine, step);
    engine.frame(frame.seconds);
  }
  // The trailing steps follow the last frame, so they are left out when the game quit during the
  // replay.
  if (!engine.quitRequested()) {
    for (const Step& step : recording->after) perform(engine, step);
  }
  // The hook refers to locals of this function and must not outlive them.
  engine::Reachability::setAnswerHook(nullptr);
  return 0;
}
