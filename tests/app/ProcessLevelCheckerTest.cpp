#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/ProcessLevelChecker.h"
#include "app/TemporaryFolder.h"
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

// A worker that is a shell script of `body`, in `folder`.
std::filesystem::path script(const TemporaryFolder& folder, const std::string& body) {
  const std::filesystem::path file = folder.path() / "worker";
  std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  return file;
}

// What a worker gone wrong does: ends, writes something else than a check's lines, dies or hangs;
// or it can't be started at all.
TEST(ProcessLevelCheckerTest, AWorkerGoneWrongStopsTheCheckWithALine) {
  TemporaryFolder folder;
  using std::chrono::milliseconds;
  const struct {
    const char* body;
    milliseconds silence;  // given up on after; only the silent one waits that long
    const char* error;
  } cases[] = {
      {"echo '{\"progress\":0.5}'; echo 'Segmentation fault'; sleep 30", milliseconds(20000),
       "the check's output is not a JSON object"},
      {"echo '{\"progress\":0.5}'; kill -9 $$", milliseconds(20000), "the check stopped on signal 9"},
      {"exit 3", milliseconds(20000), "the check ended (exit code 3) without a verdict"},
      {"sleep 30", milliseconds(300), "the check said nothing for 0.3 s and was stopped"},
  };
  for (const auto& c : cases) {
    ProcessLevelChecker checker(script(folder, c.body), c.silence);
    std::string error;
    ASSERT_TRUE(checker.start("{}", error)) << error;
    const LevelChecker::State state = finished(checker);
    EXPECT_FALSE(state.running) << c.body;
    EXPECT_FALSE(state.verdict) << c.body;
    EXPECT_EQ(state.error, c.error) << c.body;
  }
  ProcessLevelChecker missing("/no/such/program");
  std::string error;
  EXPECT_FALSE(missing.start("{}", error));
  EXPECT_EQ(error.rfind("The check could not start: /no/such/program: ", 0), 0u) << error;
}

}  // namespace
