/*
 * Plays a run by building an engine, opening the gameplay scene and feeding a driver's inputs into
 * it at a fixed frame step. The setup order matters: the store is installed, the selections and
 * any own layout are set, the game is prepared, and only then is the scene loaded. After the
 * objective's OK is tapped, a loop alternates between deciding inputs and advancing one frame
 * until the level ends or a frame cap is reached. The outcome is then read from the controller,
 * with time and stars taken from the recorder.
 */
#include "app/PlaytestSession.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "app/AutomationCommand.h"
#include "app/AutomationSession.h"
#include "app/GameStart.h"
#include "app/LevelDriver.h"
#include "app/LevelReadings.h"
#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "level/LevelTable.h"
#include "level/RunRecorder.h"
#include "platform/core/Angles.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Screen.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/EditorSession.h"
#include "scenes/PlayedLevel.h"
#include "scenes/ShownObjective.h"

namespace {

using Ravelin::PrefsConstants;

constexpr int kOpeningFrames = 600;  // the gameplay scene opens within a frame or two

// One line of the trace: seconds, the car's ground position, heading (degrees from +z, right
// positive), speed along its nose (m/s), pedals, steering, scratches and the bay's fill.
void traceFrame(double seconds, const GameController& controller, const DriveInputs& in) {
  const engine::Transform& pose = controller.currentVehicle->transform();
  // The heading below uses atan2 with x first, which measures from +z: a nose along +z gives 0
  // degrees and one along +x gives 90.
  const engine::Vector3 at = pose.position(), nose = pose.forward();
  const auto* drive = controller.currentVehicle->getComponent<engine::VehicleController>();
  const std::optional<float> fill = LevelReadings(controller).bayFill();
  // A fill of -1 marks a frame without a bay reading, to tell it from a real 0.
  std::fprintf(stderr, "t %5.2f  at %7.2f %7.2f  heading %6.1f  speed %5.1f  gas %.2f brake %.2f steer %5.2f hand %.0f  scr %d  fill %.2f\n",
               seconds, at.x, at.z, std::atan2(nose.x, nose.z) * engine::kRadToDeg,
               drive ? drive->forwardSpeed() : 0.0f, in.throttle, in.brake, in.steer, in.handbrake,
               LevelReadings::scratches(controller), fill.value_or(-1.0f));
}

}  // namespace

PlaytestRun PlaytestSession::play(PlaytestRun run) {
  return playLayout(run, levelTable()[static_cast<std::size_t>(run.level)], false);
}

PlaytestRun PlaytestSession::playOwn(PlaytestRun run, const LevelLayout& layout) {
  return playLayout(run, layout, true);
}

PlaytestRun PlaytestSession::playLayout(PlaytestRun run, const LevelLayout& layout, bool own) {
  run.limit = layout.levelTime;
  engine::Engine engine(engine::EngineConfig{run.seed});
  // Thousands of runs: only errors reach standard error, each naming its run.
  engine::Log::setEchoToStderr(false);
  engine::Log::addListener([&run](const engine::LogMessage& line) {
    if (line.type == engine::LogType::Info || line.type == engine::LogType::Warning) return;
    std::fprintf(stderr, "playtest %s level %d vehicle %d seed %llu: %s\n", DriverProfile::name(run.driver),
                 run.level + 1, run.vehicle, static_cast<unsigned long long>(run.seed), line.message.c_str());
  });
  engine::Screen::setSize(1280, 720);
  // The in-memory store goes in first, so that the selections below are written to it and not to
  // one kept on disk.
  engine::PrefStore::install(engine::PrefStore::inMemory());
  engine::PrefStore& store = engine::PrefStore::active();
  store.setInt(PrefsConstants::SELECTED_LEVEL, run.level);
  store.setInt(PrefsConstants::SELECTED_VEHICLE, run.vehicle);
  store.setInt(PrefsConstants::FREE_MODE, 0);
  if (own) PlayedLevel::set(layout, EditorSession::kUnsavedRecord);
  prepareGame(engine, true);
  engine.loadScene(PrefsConstants::GAMEPLAY_SCENE_NAME());

  std::ostringstream answers;
  AutomationSession session(engine, kFrame, answers);
  // At 60 frames a second, 600 frames give the scene 10 s to open; after that the loop just stops
  // and leaves the start check below to judge.
  for (int frame = 0; frame < kOpeningFrames && engine.activeScene().name() != PrefsConstants::GAMEPLAY_SCENE_NAME();
       ++frame) {
    session.advanceFrames(1);
  }
  session.advanceFrames(1);  // the controller's first frame sets the level up
  AutomationCommand ok;
  AutomationCommand::parse("tap Canvas/ObjectivePanel/OkButton", 0, ok);
  std::string error;
  auto controller = GameController::Instance();
  // A run that can't start goes back with its limit filled in and the rest as it was passed, so
  // ended stays false for a freshly planned run.
  if (!session.run(ok, error) || !controller || !controller->currentVehicle) {
    engine::Log::error("playtest: level " + std::to_string(run.level + 1) + " did not start: " + error);
    return run;
  }

  LevelDriver driver(*controller, run.profile());
  engine::InputState& input = engine.input();
  // The cap stops a run whose level never ends: a 60 s countdown allows 60 * 1.5 + 10 = 100 s,
  // about 6000 frames, which is well past the countdown itself.
  const int frames = static_cast<int>((layout.levelTime * 1.5 + 10.0) / kFrame);
  // For laying levels: the car's path and the driver's pedals, four lines a second.
  const bool trace = std::getenv("CURBSIDE_PLAYTEST_TRACE") != nullptr;
  const ShownObjective objective(*controller);
  const LevelReadings readings(*controller);
  for (int frame = 0; frame < frames; ++frame) {
    // Progress is read before the end test, so what the last frame brought still counts when that
    // frame ended the level.
    run.furthestStep = std::max(run.furthestStep, objective.step());
    run.parked = run.parked || readings.bayFill().value_or(0.0f) > 0.0f;
    if (LevelReadings::ended(*controller)) break;
    const DriveInputs in = driver.decide(*controller);
    if (trace && frame % 15 == 0) traceFrame(frame * kFrame, *controller, in);
    // The inputs go in before the frame advances, so the decision made from this state drives the
    // very next step.
    in.applyTo(input);
    session.advanceFrames(1);
  }
  run.completed = LevelReadings::completed(*controller);
  run.ended = LevelReadings::ended(*controller);
  if (!run.ended) engine::Log::error("playtest: level " + std::to_string(run.level + 1) + " did not end");
  const RunRecorder::Run& recorded = RunRecorder::lastRun();
  // lastRun() is reached through the class and not through this session, so its figures are taken
  // only when they are for a completed run of this level. Otherwise seconds and stars stay as they
  // were passed in, 0 for a fresh run.
  if (run.completed && recorded.completed && recorded.level == controller->recordedLevel()) {
    run.seconds = recorded.seconds;
    run.stars = recorded.stars;
  }
  run.scratches = controller ? LevelReadings::scratches(*controller) : 0;
  return run;
}
