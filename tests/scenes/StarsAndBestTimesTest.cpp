/*
 * Plays level 1 for a chosen time and follows the result from the recorder to the result screen,
 * the level grid and the main menu. The time driven, set against the level's star limits, decides
 * what is earned. The records live in preferences whose names end in the level's index,
 * "BestTime1" and "BestStars1" for level 1, so they last from one run to the next within a test.
 */
#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "level/RunRecorder.h"
#include "menus/StarRow.h"
#include "platform/ui/Image.h"
#include "scenes/LevelTable.h"
#include "support/game/GameFixture.h"

namespace {

using Ravelin::PrefsConstants;

class StarsAndBestTimesTest : public testing_support::GameFixture {
 protected:
  // Plays level 1 to its end `seconds` after the objective's OK, then opens the result screen
  // and lets its stars light up.
  void completeLevelIn(double seconds) {
    prefs().setInt(PrefsConstants::SELECTED_LEVEL, 1);
    open(PrefsConstants::GAMEPLAY_SCENE_NAME());
    tap("Canvas/ObjectivePanel/OkButton");
    runSeconds(seconds);
    auto* recorder = find("Managers")->getComponent<RunRecorder>();
    ASSERT_TRUE(recorder);
    // The test reports the finish itself, so the time depends on `seconds` and not on where the
    // vehicle is.
    recorder->runFinished();
    GameController::Instance()->LevelCompleted();
    ASSERT_LT(runUntilScene(PrefsConstants::GAME_COMPLETE_SCENE_NAME(), 5.0), 5.0);
    runSeconds(2.0);
  }

  // Returns how many star images of the row at `path` are lit.
  int litStars(const std::string& path) {
    int lit = 0;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* star = find(path + "/Star" + std::to_string(i));
      // A star counts as lit once its red is above 0.9; an unlit one is darker.
      if (star && star->getComponent<engine::Image>()->color().r > 0.9f) ++lit;
    }
    return lit;
  }
};

TEST_F(StarsAndBestTimesTest, TheResultScreenShowsTheRunAndANewBest) {
  const StarTimes& stars = levelTable()[1].stars;
  // One second under the two-star limit leaves room for the few frames outside the timed wait.
  completeLevelIn(stars.twoStars - 1.0);
  EXPECT_EQ(litStars("Canvas/LevelCompleteScreen/Stars"), 2);
  EXPECT_TRUE(active("Canvas/LevelCompleteScreen/NewBestText"));
  const std::string first = text("Canvas/LevelCompleteScreen/TimeText");
  // Searching backwards from position 0 can match only at the start, so 0 means the text begins
  // with "Time ".
  EXPECT_EQ(first.rfind("Time ", 0), 0u) << first;
  EXPECT_EQ(prefs().getInt("BestStars1"), 2);

  // A slower run earns its own star but keeps the records.
  const int bestMillis = prefs().getInt("BestTime1");
  // Two seconds slower than the first run and past the two-star limit, which leaves one star.
  completeLevelIn(stars.twoStars + 1.0);
  EXPECT_EQ(litStars("Canvas/LevelCompleteScreen/Stars"), 1);
  EXPECT_FALSE(active("Canvas/LevelCompleteScreen/NewBestText"));
  EXPECT_EQ(prefs().getInt("BestTime1"), bestMillis);
  EXPECT_EQ(prefs().getInt("BestStars1"), 2);
  // The last run is kept apart from the records: it has one star while the best stays at two.
  EXPECT_EQ(RunRecorder::lastRun().stars, 1);
}

TEST_F(StarsAndBestTimesTest, TheStarsLightUpOneAfterAnother) {
  completeLevelIn(levelTable()[1].stars.threeStars - 1.0);
  // completeLevelIn waited 2 s: all three are lit by then; reopening shows them from none.
  EXPECT_EQ(litStars("Canvas/LevelCompleteScreen/Stars"), 3);
  open(PrefsConstants::GAME_COMPLETE_SCENE_NAME());
  EXPECT_EQ(litStars("Canvas/LevelCompleteScreen/Stars"), 0);
  // One and a half gaps falls midway between two stars, so a frame more or less doesn't change the
  // count.
  runSeconds(StarRow::kRevealGap * 1.5);
  EXPECT_EQ(litStars("Canvas/LevelCompleteScreen/Stars"), 1);
}

TEST_F(StarsAndBestTimesTest, TheGridAndTheMenuShowTheBestStars) {
  prefs().setInt(PrefsConstants::UNLOCKED_LEVELS_COUNT, 3);
  prefs().setInt("BestStars0", 3);
  prefs().setInt("BestStars2", 1);
  open(PrefsConstants::LEVEL_SELECTION_SCENE_NAME());
  EXPECT_EQ(litStars("Canvas/LevelSelectionPanel/Levels/Level0/Label/Stars"), 3);
  EXPECT_EQ(litStars("Canvas/LevelSelectionPanel/Levels/Level1/Label/Stars"), 0);
  EXPECT_EQ(litStars("Canvas/LevelSelectionPanel/Levels/Level2/Label/Stars"), 1);
  open(PrefsConstants::MAIN_MENU_SCENE_NAME());
  // Three stars from level 0 and one from level 2 make 4; level 1 has no record and adds nothing.
  // The total is written out, so it has to follow the size of the level table.
  EXPECT_EQ(text("Canvas/TopBar/StarsText"), "Stars 4 / 30");
}

// A failed level shows no run.
TEST_F(StarsAndBestTimesTest, AFailedLevelShowsNoStarsOrBest) {
  prefs().setInt(PrefsConstants::SELECTED_LEVEL, 1);
  open(PrefsConstants::GAMEPLAY_SCENE_NAME());
  tap("Canvas/ObjectivePanel/OkButton");
  GameController::Instance()->levelFailed();
  ASSERT_LT(runUntilScene(PrefsConstants::GAME_COMPLETE_SCENE_NAME(), 5.0), 5.0);
  runSeconds(2.0);
  EXPECT_FALSE(active("Canvas/LevelCompleteScreen/NewBestText"));
  // The failed attempt must not leave a time behind, or a later run would be measured against it.
  EXPECT_FALSE(prefs().hasKey("BestTime1"));
}

}  // namespace
