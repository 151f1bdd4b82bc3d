#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/ProcessLevelChecker.h"
#include "level/LevelWriter.h"
#include "scenes/LevelEditor.h"

namespace {

// Polls `checker` until its check ends; gives up after a minute (a worker that never ends).
LevelChecker::State finished(LevelChecker& checker) {
  LevelChecker::State state = checker.poll();
  for (int i = 0; state.running && i < 6000; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    state = checker.poll();
  }
  return state;
}

// The blank level with its bay fenced in by parked cars: no one can get in.
LevelLayout fencedIn() {
  LevelLayout level = LevelEditor::blank();
  level.levelTime = 10.0f;  // each failed drive ends with the countdown
  level.stars = {8.0f, 6.0f};
  for (float x : {-2.3f, 2.3f}) {
    for (float z : {25.5f, 34.5f}) level.props.emplace_back(PropKind::ParkedCar, engine::Vector3{x, 0, z}, 90.0f);
  }
  for (float x : {-3.6f, 3.6f}) {
    for (float z : {28.0f, 32.0f}) level.props.emplace_back(PropKind::ParkedCar, engine::Vector3{x, 0, z});
  }
  return level;
}

// Through the game's own program in check mode, as the editor runs it.
TEST(ProcessLevelCheckerTest, ProposesTimesForAFairLevelAndSaysWhyAFencedInBayIsUnfair) {
  ProcessLevelChecker checker(CURBSIDE_PROGRAM);
  std::string error;
  ASSERT_TRUE(checker.start(LevelWriter::text(LevelEditor::blank()), error)) << error;
  LevelChecker::State fair = finished(checker);
  ASSERT_TRUE(fair.verdict) << fair.error;
  EXPECT_TRUE(fair.verdict->fair());
  EXPECT_DOUBLE_EQ(fair.progress, 1.0);
  EXPECT_GT(fair.verdict->threeStars, 0.0f);
  EXPECT_LT(fair.verdict->threeStars, fair.verdict->twoStars);
  EXPECT_LT(fair.verdict->twoStars, fair.verdict->time);

  ASSERT_TRUE(checker.start(LevelWriter::text(fencedIn()), error)) << error;
  LevelChecker::State unfair = finished(checker);
  ASSERT_TRUE(unfair.verdict) << unfair.error;
  EXPECT_EQ(unfair.verdict->reasons,
            (std::vector<std::string>{"No driver gets parked in the bay", "The bot can't finish it"}));
}

// A worker that isn't the game ends at once, having said nothing a check says.
TEST(ProcessLevelCheckerTest, AWorkerThatEndsWithoutAVerdictStopsTheCheckWithALine) {
  ProcessLevelChecker shell("/bin/sh");
  std::string error;
  ASSERT_TRUE(shell.start("{}", error)) << error;
  const LevelChecker::State state = finished(shell);
  EXPECT_FALSE(state.running);
  EXPECT_FALSE(state.verdict);
  EXPECT_EQ(state.error.rfind("the check ended (exit code ", 0), 0u) << state.error;

  ProcessLevelChecker missing("/no/such/program");
  EXPECT_FALSE(missing.start("{}", error));
  EXPECT_EQ(error.rfind("The check could not start: /no/such/program: ", 0), 0u) << error;
}

}  // namespace
