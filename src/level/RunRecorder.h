#pragma once

#include "level/LevelGhost.h"
#include "level/StarTimes.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

class ScratchCounter;

/// Times each attempt of a level in the gameplay scene, from the objective's OK to the level's
/// completion, with the scratches the driven vehicle's ScratchCounter counted meanwhile, and keeps
/// a better run in LevelRecords (and its path through `ghost`). The result scene reads the last
/// run. A level's star times come from the controller's LevelInfo.
/// Wire runStarted to every level's objective event and runFinished before the controller's
/// LevelCompleted; free mode records nothing.
class RunRecorder : public engine::Component {
 public:
  /// The last level run of this app run, for the result screen.
  struct Run {
    bool completed = false;  // false until a level is completed; then the fields below hold
    int level = 0;  // the level number its records are kept under (GameController::recordedLevel)
    float seconds = 0.0f;  // scaled game time from the objective's OK
    int scratches = 0;
    int stars = 0;
    StarTimes starTimes;   // what the level asked for two and three stars
    bool newBest = false;  // became the level's best run (also the first one)
  };
  /// Returns the last completed run; `completed` false after an attempt that failed or is running.
  static const Run& lastRun() { return *last; }

  engine::Ref<LevelGhost> ghost;  // records each run and shows the best; optional

  /// Starts timing the controller's current level and a fresh scratch count on its vehicle.
  void runStarted();
  /// Stops the clock, works out the stars and records a better run; once per attempt.
  void runFinished();

 private:
  // Returns the counter on the controller's current vehicle; null without one.
  static ScratchCounter* scratchCounter();

  static engine::RunStatic<Run> last;
  bool timing_ = false;
  double startedAt_ = 0.0;
};
