#pragma once

#include <vector>

#include "level/LevelGhost.h"
#include "level/StarTimes.h"
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

/// Times each attempt of a level in the gameplay scene, from the objective's OK to the level's
/// completion, and keeps a better run in LevelRecords (and its path through `ghost`). The
/// result scene reads the last run.
/// Wire runStarted to every level's objective event and runFinished before the controller's
/// LevelCompleted; free mode records nothing.
class RunRecorder : public engine::Component {
 public:
  /// The last level run of this app run, for the result screen.
  struct Run {
    bool completed = false;  // false until a level is completed; then the fields below hold
    int level = 0;
    float seconds = 0.0f;  // scaled game time from the objective's OK
    int stars = 0;
    bool newBest = false;  // faster than every earlier completion (also the first one)
  };
  /// Returns the last completed run; `completed` false after an attempt that failed or is running.
  static const Run& lastRun() { return *last; }

  std::vector<StarTimes> starTimes;  // index = level number
  engine::Ref<LevelGhost> ghost;     // records each run and shows the best; optional

  /// Starts timing the controller's current level.
  void runStarted();
  /// Stops the clock, works out the stars and records a better run; once per attempt.
  void runFinished();

 private:
  static engine::RunStatic<Run> last;
  bool timing_ = false;
  double startedAt_ = 0.0;
};
