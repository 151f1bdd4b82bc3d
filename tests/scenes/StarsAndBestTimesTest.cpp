/*
 * Plays level 1 with a chosen time and number of scratches, then compares the result screen with
 * the stored records. completeLevelIn() does the whole run, and litStars() counts what a row shows
 * afterwards. Times are set relative to the level's own star limits, so the tests follow the table
 * when its limits change. Records stay in the prefs between runs of one test, which lets a later
 * run be measured against an earlier one.
 */
#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "level/LevelTable.h"
#include "level/RunRecorder.h"
#include "level/ScratchCounter.h"
#include "level/StarConditions.h"
#include "menus/StarRow.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "scenes/LevelContent.h"
#include "support/game/GameFixture.h"

namespace {

using Ravelin::PrefsConstants;

class StarsAndBestTimesTest : public testing_support::GameFixture {
 protected:
  // Plays level 1 to its end `seconds` after the objective's OK, nosing into a parked car
  // `scratches` times on the way, then opens the result screen and lets its stars light up.
  void completeLevelIn(double seconds, int scratches = 0) {
    prefs().setInt(PrefsConstants::SELECTED_LEVEL, 1);
    open(PrefsConstants::GAMEPLAY_SCENE_NAME());
    tap("Canvas/ObjectivePanel/OkButton");
    engine::GameObject& vehicle = *GameController::Instance()->currentVehicle;
    // Distance from the vehicle's centre to the prop's. A body 4 long gives 2 + 2.25 - 0.05 = 4.2;
    // the last term brings the two slightly closer, so they touch without any driving.
    const float reach = vehicle.getComponent<engine::BoxCollider>()->size().z / 2 + 2.25f - 0.05f;
    for (int i = 0; i < scratches; ++i) {
      engine::GameObject& car = engine::GameObject::create("Test Parked Car");
      // Placed from the vehicle's present position and heading, since the previous contact may
      // have moved it.
      LevelContent::buildProp(car, {PropKind::ParkedCar, vehicle.transform().position() +
                                                             vehicle.transform().forward() * reach},
                              i);
      runSeconds(0.1);
      // Removing the car and stopping the vehicle ends this contact, so the next car counts as a
      // new scratch instead of a continued one.
      engine::destroy(car);
      vehicle.getComponent<engine::Rigidbody>()->setVelocity({});
      runSeconds(0.1);
    }
    // A failed ASSERT leaves only this helper; the calling test still runs on.
    ASSERT_EQ(vehicle.getComponent<ScratchCounter>()->count(), scratches);
    // Each scratch has already used 0.1 + 0.1 s, so the total stays as asked: 20 s with 3
    // scratches leaves 19.4 s to wait.
    runSeconds(seconds - 0.2 * scratches);
    auto* recorder = find("Managers")->getComponent<RunRecorder>();
    ASSERT_TRUE(recorder);
    // The run is ended by hand instead of by driving the course: the recorder closes it first,
    // then the controller completes the level.
    recorder->runFinished();
    GameController::Instance()->LevelCompleted();
    ASSERT_LT(runUntilScene(PrefsConstants::GAME_COMPLETE_SCENE_NAME(), 5.0), 5.0);
    runSeconds(2.0);
  }

  // Returns how many of the `count` star images of the row at `path` are lit.
  int litStars(const std::string& path, int count = 3) {
    int lit = 0;
    for (int i = 0; i < count; ++i) {
      engine::GameObject* star = find(path + "/Star" + std::to_string(i));
      // Lit is judged by the red part of the image's colour. A star that isn't found counts as
      // unlit.
      if (star && star->getComponent<engine::Image>()->color().r > 0.9f) ++lit;
    }
    return lit;
  }
};

TEST_F(StarsAndBestTimesTest, TheResultScreenShowsTheRunAndANewBest) {
  const StarTimes& stars = levelTable()[1].stars;
  // One second inside the two-star limit, yet still too slow for three.
  completeLevelIn(stars.twoStars - 1.0);
  EXPECT_EQ(litStars("Canvas/LevelCompleteScreen/Stars"), 2);
  EXPECT_TRUE(active("Canvas/LevelCompleteScreen/NewBestText"));
  const std::string first = text("Canvas/LevelCompleteScreen/TimeText");
  EXPECT_EQ(first.rfind("Time ", 0), 0u) << first;
  EXPECT_EQ(prefs().getInt("BestStars1"), 2);

  // A slower run earns its own star but keeps the records.
  const int bestMillis = prefs().getInt("BestTime1");
  completeLevelIn(stars.twoStars + 1.0);
  EXPECT_EQ(litStars("Canvas/LevelCompleteScreen/Stars"), 1);
  EXPECT_FALSE(active("Canvas/LevelCompleteScreen/NewBestText"));
  EXPECT_EQ(prefs().getInt("BestTime1"), bestMillis);
  EXPECT_EQ(prefs().getInt("BestStars1"), 2);
  EXPECT_EQ(RunRecorder::lastRun().stars, 1);
}

// A clean run with more stars replaces a faster scratched one, time, stars and ghost; a faster
// run with fewer stars replaces none of them. The screen says why a star was missed.
TEST_F(StarsAndBestTimesTest, TheBestRunHasTheMostStarsThenTheLeastTime) {
  const StarTimes& stars = levelTable()[1].stars;
  const std::string screen = "Canvas/LevelCompleteScreen/";
  // The time alone would earn three stars; the scratch is what takes one away.
  completeLevelIn(stars.threeStars - 2.0, 1);
  EXPECT_EQ(RunRecorder::lastRun().stars, 2) << "one scratch caps at two";
  EXPECT_EQ(text(screen + "ScratchesText"), "Scratches 1   Best 1");
  EXPECT_EQ(text(screen + "ThreeStars/Text"), "missed: 1 scratch");
  EXPECT_EQ(text(screen + "TwoStars/Text"), "met: " + StarConditions::requirement(stars, 2));
  EXPECT_EQ(litStars(screen + "ThreeStars"), 0);
  EXPECT_EQ(litStars(screen + "TwoStars", 2), 2);
  const int scratchedMillis = prefs().getInt("BestTime1");
  const std::string scratchedGhost = prefs().getString("GhostRun1", "");

  completeLevelIn(stars.threeStars - 1.0);
  EXPECT_EQ(RunRecorder::lastRun().stars, 3);
  EXPECT_TRUE(active(screen + "NewBestText"));
  // The stored time gets worse, by about a second, because the star count is compared before the
  // time.
  EXPECT_GT(prefs().getInt("BestTime1"), scratchedMillis);
  EXPECT_EQ(prefs().getInt("BestStars1"), 3);
  EXPECT_EQ(prefs().getInt("BestScratches1"), 0);
  const std::string cleanGhost = prefs().getString("GhostRun1", "");
  EXPECT_NE(cleanGhost, scratchedGhost);

  // The fastest of the three runs, so only its scratches can keep it from becoming the best.
  completeLevelIn(stars.threeStars - 3.0, 3);
  EXPECT_EQ(RunRecorder::lastRun().stars, 1) << "three scratches cap at one";
  EXPECT_FALSE(active(screen + "NewBestText"));
  EXPECT_EQ(prefs().getInt("BestStars1"), 3);
  EXPECT_EQ(prefs().getString("GhostRun1", ""), cleanGhost);
  EXPECT_EQ(text(screen + "TwoStars/Text"), "missed: 3 scratches, at most 2");
  // The first number is this run's, the second belongs to the stored best run, which was the clean
  // one.
  EXPECT_EQ(text(screen + "ScratchesText"), "Scratches 3   Best 0");
}

TEST_F(StarsAndBestTimesTest, TheStarsLightUpOneAfterAnother) {
  completeLevelIn(levelTable()[1].stars.threeStars - 1.0);
  // completeLevelIn waited 2 s: all three are lit by then; reopening shows them from none.
  EXPECT_EQ(litStars("Canvas/LevelCompleteScreen/Stars"), 3);
  open(PrefsConstants::GAME_COMPLETE_SCENE_NAME());
  EXPECT_EQ(litStars("Canvas/LevelCompleteScreen/Stars"), 0);
  // One and a half gaps falls midway between two reveals, so a frame more or less doesn't change
  // the count.
  runSeconds(StarRow::kRevealGap * 1.5);
  EXPECT_EQ(litStars("Canvas/LevelCompleteScreen/Stars"), 1);
}

TEST_F(StarsAndBestTimesTest, TheGridAndTheMenuShowTheBestStars) {
  prefs().setInt(PrefsConstants::UNLOCKED_LEVELS_COUNT, 3);
  // Level 1 gets no entry: its row must show none lit, and the menu's sum is 3 + 0 + 1 = 4.
  prefs().setInt("BestStars0", 3);
  prefs().setInt("BestStars2", 1);
  open(PrefsConstants::LEVEL_SELECTION_SCENE_NAME());
  EXPECT_EQ(litStars("Canvas/LevelSelectionPanel/Levels/Level0/Label/Stars"), 3);
  EXPECT_EQ(litStars("Canvas/LevelSelectionPanel/Levels/Level1/Label/Stars"), 0);
  EXPECT_EQ(litStars("Canvas/LevelSelectionPanel/Levels/Level2/Label/Stars"), 1);
  open(PrefsConstants::MAIN_MENU_SCENE_NAME());
  // Three stars can be had per level, so a table of 10 levels would read "Stars 4 / 30".
  EXPECT_EQ(text("Canvas/TopBar/StarsText"), "Stars 4 / " + std::to_string(3 * levelTable().size()));
}

// A failed level shows no run.
TEST_F(StarsAndBestTimesTest, AFailedLevelShowsNoStarsOrBest) {
  prefs().setInt(PrefsConstants::SELECTED_LEVEL, 1);
  open(PrefsConstants::GAMEPLAY_SCENE_NAME());
  tap("Canvas/ObjectivePanel/OkButton");
  // The recorder isn't told of a finish here, so no best time may appear in the prefs.
  GameController::Instance()->levelFailed();
  ASSERT_LT(runUntilScene(PrefsConstants::GAME_COMPLETE_SCENE_NAME(), 5.0), 5.0);
  runSeconds(2.0);
  EXPECT_FALSE(active("Canvas/LevelCompleteScreen/NewBestText"));
  EXPECT_FALSE(prefs().hasKey("BestTime1"));
}

}  // namespace
