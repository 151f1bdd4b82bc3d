/*
 * Runs a GameController inside a scene built by GameplayScene and checks how it starts a level,
 * dresses the environment and ends the level. The controller reads its stored settings and wiring
 * in its first frame, so a test writes prefs before startGameplay(), or calls loadGameplay(),
 * alters the controller and then runs one frame itself. Results are read back from the prefs, the
 * scene objects, the error log, the global time scale and the active scene's name. Parameterised
 * tables cover rules with several boundary cases, such as unlocking, delayed endings and broken
 * environment data.
 */
#include <climits>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "level/GameplayScene.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSettings.h"

namespace level_test {
namespace {

class GameControllerTest : public GameplayFixture {};

// ---- level end ---------------------------------------------------------------------------------

TEST_F(GameControllerTest,
       CompletingLevelZeroOnAFreshStoreUnlocksPaysAndOpensTheResultTwoRealSecondsLater) {
  // With no SelectedLevel stored, the controller starts level 0, the level whose completion is
  // checked here.
  startGameplay();
  GameController::levelCompleteStatus = LevelCompleteStatus::Fail;  // must be overwritten

  scene.controller->LevelCompleted();

  EXPECT_EQ(prefs().getInt("UnlockedLevelsCount", -1), 1);
  EXPECT_EQ(prefs().getInt("TotalCoins", -1), 1000);
  EXPECT_EQ(*GameController::levelCompleteStatus, LevelCompleteStatus::Successful);
  EXPECT_TRUE(scene.completeDialog->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
  // The two checks bracket the two-second mark at 60 frames a second: 119 frames fall just short
  // of it and 121 just past it. Measured in scaled time at 0.01, the same wait would take 200 real
  // seconds.
  runFrames(119);
  EXPECT_EQ(sceneName(), "GamePlay") << "the wait is real time, not slowed by the paused scale";
  runFrames(2);
  EXPECT_EQ(sceneName(), "GameComplete");
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

// One row of the unlock table: the store before the level ends, the level completed, and the store
// afterwards. An empty optional leaves its key unwritten, so that row exercises the controller's
// own default rather than a stored zero.
struct UnlockCase {
  const char* name;
  std::optional<int> storedUnlocked;
  std::optional<int> storedTotal;
  int coinsBefore;
  int completedLevel;
  int unlockedAfter;  // -1: key still absent
  int coinsAfter;
  friend void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }
};

class LevelUnlockTest : public GameControllerTest,
                        public testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelUnlockTest, UnlocksOnlyTheHighestLevelAndAlwaysPays) {
  const UnlockCase& c = GetParam();
  if (c.storedUnlocked) prefs().setInt("UnlockedLevelsCount", *c.storedUnlocked);
  if (c.storedTotal) prefs().setInt("TotalLevels", *c.storedTotal);
  prefs().setInt("TotalCoins", c.coinsBefore);
  startGameplay();
  // Set after the start, because starting with an index outside the scene's three levels would
  // fall back to level 0. This lets a row complete level 9 without building ten levels.
  scene.controller->currentLevelNo = c.completedLevel;

  scene.controller->LevelCompleted();

  EXPECT_EQ(prefs().getInt("UnlockedLevelsCount", -1), c.unlockedAfter);
  EXPECT_EQ(prefs().getInt("TotalCoins"), c.coinsAfter);
}

// Completing level n should raise the unlocked count to n + 1, but not lower it and not pass the
// total. With 3 stored, finishing level 1 would give 2, so 3 stays. With 9 stored, finishing level
// 9 gives 10 when the total is 10, yet stays 9 when no total is stored. In the last row the 1000
// coin reward no longer fits into an int, so the balance stops at INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelUnlockTest,
    testing::Values(UnlockCase{"FreshLevelZero", {}, {}, 0, 0, 1, 1000},
                    UnlockCase{"ReplayedOlderLevel", 3, {}, 200, 1, 3, 1200},
                    UnlockCase{"OlderLevelBelowFour", 4, 10, 0, 2, 4, 1000},
                    UnlockCase{"LastOfTenReachesTen", 9, 10, 0, 9, 10, 1000},
                    UnlockCase{"LastOfTenAgainStaysTen", 10, 10, 1000, 9, 10, 2000},
                    UnlockCase{"DefaultTotalNineCaps", 9, {}, 0, 9, 9, 1000},
                    UnlockCase{
                        "BalanceSaturatesInsteadOfWrapping", {}, {}, INT_MAX - 10, 0, 1, INT_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

// Both calls complete level 0 within the same frame. The reward is added per call, 1000 + 1000,
// while the unlocked count is worked out from the level number and so comes to 1 both times.
TEST_F(GameControllerTest, ASecondCompletionPaysAgainButUnlocksNothingMore) {
  startGameplay();
  scene.controller->LevelCompleted();
  scene.controller->LevelCompleted();
  EXPECT_EQ(prefs().getInt("UnlockedLevelsCount"), 1);
  EXPECT_EQ(prefs().getInt("TotalCoins"), 2000);
}

TEST_F(GameControllerTest, TheCountdownRunningOutFailsWithoutPayingAndOpensTheResult) {
  prefs().setInt("SelectedLevel", 1);  // 3 s on the clock
  startGameplay();

  // The failure has to come within these 3.5 s, and the result scene follows two real seconds
  // after it. At 5.0 s in total the game scene is still active, and by 6.0 s the result scene must
  // have replaced it.
  runSeconds(3.5);

  EXPECT_EQ(*GameController::levelCompleteStatus, LevelCompleteStatus::Fail);
  EXPECT_TRUE(scene.failedDialog->activeSelf());
  EXPECT_FALSE(scene.completeDialog->activeSelf());
  // Testing for the key itself proves that failing writes nothing, which reading a value with a
  // default of 0 could not tell from a stored 0.
  EXPECT_FALSE(prefs().hasKey("TotalCoins"));
  EXPECT_FALSE(prefs().hasKey("UnlockedLevelsCount"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
  EXPECT_EQ(log.count("Time's Up . . . . .. . . . .  ."), 1);
  runSeconds(1.5);
  EXPECT_EQ(sceneName(), "GamePlay");
  runSeconds(1.0);
  EXPECT_EQ(sceneName(), "GameComplete");
}

// One row for a delayed ending. The delay passed in is 3 s of scaled time, so realSeconds must
// equal 3 / timeScale: 3 at normal speed and 300 at 0.01.
struct DelayedEndCase {
  const char* name;
  // A pointer to member lets one test body drive both the failing and the completing call, which
  // share a signature.
  void (GameController::*end)(float);
  float timeScale;
  double realSeconds;  // when the end is due
  LevelCompleteStatus outcome;
  friend void PrintTo(const DelayedEndCase& c, std::ostream* os) { *os << c.name; }
};

class DelayedEndTest : public GameControllerTest,
                       public testing::WithParamInterface<DelayedEndCase> {};

TEST_P(DelayedEndTest, EndsAfterTheDelayInScaledTime) {
  const DelayedEndCase& c = GetParam();
  startGameplay();
  // Starts from the opposite outcome, so the final comparison can pass only if the delayed call
  // really wrote the status.
  GameController::levelCompleteStatus = c.outcome == LevelCompleteStatus::Fail
                                            ? LevelCompleteStatus::Successful
                                            : LevelCompleteStatus::Fail;
  engine::Time::setTimeScale(c.timeScale);

  (scene.controller.get()->*c.end)(3.0f);
  // Stops one second before the end is due and then runs to one second after it, for example 299 s
  // and 301 s in the paused row. Before the due time the dialogs are checked rather than the
  // status, which already holds the preset value.
  runSeconds(c.realSeconds - 1.0);
  EXPECT_FALSE(scene.failedDialog->activeSelf() || scene.completeDialog->activeSelf());
  runSeconds(2.0);
  EXPECT_EQ(*GameController::levelCompleteStatus, c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DelayedEndTest,
    testing::Values(DelayedEndCase{"FailedAtNormalSpeed", &GameController::TimedLevelFailed, 1.0f,
                                   3.0, LevelCompleteStatus::Fail},
                    DelayedEndCase{"FailedWhilePaused", &GameController::TimedLevelFailed, 0.01f,
                                   300.0, LevelCompleteStatus::Fail},
                    DelayedEndCase{"CompletedAtNormalSpeed", &GameController::TimedLevelComplete,
                                   1.0f, 3.0, LevelCompleteStatus::Successful}),
    [](const auto& info) { return std::string(info.param.name); });

// The two expected errors are one for the missing dialog and one for the missing ad handler.
// Neither may stop the level from being marked as failed or keep the result scene from opening.
TEST_F(GameControllerTest, AMissingDialogOrAdHandlerIsReportedAndTheLevelStillEnds) {
  startGameplay();
  engine::destroy(*scene.ads);
  // Clears the controller's reference; the dialog object itself stays in the scene.
  scene.controller->gameFailedDialog = nullptr;
  // Gives the destroy request a frame to take effect before the level ends.
  runFrames(1);

  scene.controller->levelFailed();
  // Slightly more than the two real seconds between the end of a level and the result scene.
  runSeconds(2.1);

  EXPECT_EQ(log.errorCount(), 2) << testing::PrintToString(log.errors());
  EXPECT_EQ(*GameController::levelCompleteStatus, LevelCompleteStatus::Fail);
  EXPECT_EQ(sceneName(), "GameComplete");
}

// ---- level start -------------------------------------------------------------------------------

class FreeModeValueTest : public GameControllerTest, public testing::WithParamInterface<int> {};

TEST_P(FreeModeValueTest, ANormalLevelActivatesOnlyItsOwnObjectsAndStartsTheCountdown) {
  prefs().setInt("FreeMode", GetParam());
  prefs().setInt("SelectedLevel", 2);
  startGameplay();

  EXPECT_FALSE(scene.controller->isFreeMode);
  // The level roots and both environments are built active, so an inactive one here shows that the
  // controller switched it off.
  EXPECT_FALSE(scene.levelRoots[0]->activeSelf());
  EXPECT_FALSE(scene.levelRoots[1]->activeSelf());
  EXPECT_TRUE(scene.levelRoots[2]->activeSelf());
  EXPECT_FALSE(scene.freeRoot->activeSelf());
  EXPECT_TRUE(scene.timer->isRunning);
  // Level 2 lasts 30.5 s and at most one frame has passed, so the display drops the fraction
  // instead of rounding up to 00:31.
  EXPECT_EQ(scene.timerText->text(), "00:30");
  EXPECT_TRUE(scene.environments[0]->activeSelf());
  EXPECT_FALSE(scene.environments[1]->activeSelf());
  EXPECT_EQ(scene.objectiveText->text(), "Drive safely") << "level 2 has no objective text";
}

// Only a stored 1 means free mode.
INSTANTIATE_TEST_SUITE_P(StoredValues, FreeModeValueTest, testing::Values(0, 2));

// The scene builds the object to enable inactive and the object to disable active, so both checks
// fail if the controller leaves them alone.
TEST_F(GameControllerTest, LevelZeroSetsItsObjectiveTextAndTogglesItsListedObjects) {
  startGameplay();
  EXPECT_EQ(scene.objectiveText->text(), "Reach the flag");
  EXPECT_TRUE(scene.level0Enable->activeSelf());
  EXPECT_FALSE(scene.level0Disable->activeSelf());
  EXPECT_TRUE(scene.levelRoots[0]->activeSelf());
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

// Free mode has no environment of its own and borrows the one of the selected level, here the
// desert with its fixed sky. It replaces the rest of the level start: no level root is active, the
// countdown stays off and the vehicle stands on the free marker instead of the marker of level 1.
TEST_F(GameControllerTest, FreeModeActivatesTheFreeAreaInTheSelectedLevelsEnvironment) {
  prefs().setInt("FreeMode", 1);
  prefs().setInt("SelectedLevel", 1);  // desert
  startGameplay();

  EXPECT_TRUE(scene.controller->isFreeMode);
  EXPECT_TRUE(scene.freeRoot->activeSelf());
  EXPECT_TRUE(scene.freeEnable->activeSelf());
  EXPECT_FALSE(scene.freeDisable->activeSelf());
  for (const auto& root : scene.levelRoots) EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(scene.timer->isRunning);
  EXPECT_FLOAT_EQ(scene.camera->farClipPlane(), 300.0f);
  EXPECT_TRUE(scene.environments[1]->activeSelf());
  EXPECT_FALSE(scene.environments[0]->activeSelf());
  EXPECT_EQ(engine::RenderSettings::skybox(), scene.desertSky);
  EXPECT_EQ(scene.vehicles[0]->transform().position(), scene.freeMarker->transform().position());
  EXPECT_EQ(scene.objectiveText->text(), "Drive safely");
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(GameControllerTest, FreeModeLeavesALevelRootInactiveEvenWhenItIsAlsoTheFreeArea) {
  prefs().setInt("FreeMode", 1);
  loadGameplay();
  // Must be set between loading and the first frame, since the start is what activates and
  // deactivates these objects. The same object is now both free area and level root, and switching
  // off the level roots has to win.
  scene.controller->freeMode.parentLevelObject = scene.levelRoots[0];
  runFrames(1);
  EXPECT_FALSE(scene.levelRoots[0]->activeSelf());
}

TEST_F(GameControllerTest, OnlyTheSelectedVehicleIsActiveAndStandsOnTheLevelMarker) {
  prefs().setInt("SelectedVehicle", 2);
  prefs().setInt("SelectedLevel", 1);
  startGameplay();

  for (int i = 0; i < GameplayScene::kVehicles; ++i) {
    EXPECT_EQ(scene.vehicles[i]->activeSelf(), i == 2) << "vehicle " << i;
  }
  EXPECT_EQ(scene.controller->currentVehicle, scene.vehicles[2]);
  const engine::Transform& vehicle = scene.vehicles[2]->transform();
  // Marker 1 is placed at x = 10 * 1 and turned by 30 * (1 + 1) = 60 degrees. Each level marker
  // has its own position and angle, so using the wrong one would show.
  EXPECT_EQ(vehicle.position(), (engine::Vector3{10.0f, 1.0f, 5.0f}));
  EXPECT_NEAR(vehicle.eulerAngles().y, 60.0f, 1e-3f);
}

// Covers both ends of the range: 7 is past the three levels and -1 lies below the first vehicle.
// Each error has to name the key and the rejected value, and the level still starts with entry 0.
TEST_F(GameControllerTest, StoredIndicesOutsideTheScenesListsFallBackToZeroWithOneErrorEach) {
  prefs().setInt("SelectedLevel", 7);
  prefs().setInt("SelectedVehicle", -1);
  startGameplay();

  EXPECT_EQ(scene.controller->currentLevelNo, 0);
  EXPECT_TRUE(scene.levelRoots[0]->activeSelf());
  EXPECT_EQ(scene.controller->currentVehicle, scene.vehicles[0]);
  EXPECT_EQ(log.errorCount(), 2) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("SelectedLevel 7"), 1);
  EXPECT_EQ(log.countContaining("SelectedVehicle -1"), 1);
}

// Unlike an index out of range, an empty list is not an error: the current vehicle stays null,
// nothing is logged and the countdown still starts.
TEST_F(GameControllerTest, AnEmptyVehicleListSkipsPlacementSilently) {
  loadGameplay();
  scene.controller->vehicleArray.clear();
  runFrames(1);
  EXPECT_EQ(scene.controller->currentVehicle, nullptr);
  EXPECT_TRUE(scene.timer->isRunning);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

// A draw from n candidates yields 0 to n - 2, except that a single candidate is still used. Three
// skies therefore give only the first two, and a material with two candidates gets the first each
// time. With 200 rounds, missing one of two possible values by chance is practically ruled out.
TEST_F(GameControllerTest, RandomDrawsNeverPickTheLastCandidate) {
  startGameplay();
  std::set<Material> skies;
  std::set<Texture> twoPick, threePick;
  for (int i = 0; i < 200; ++i) {
    scene.controller->selectEnvironment();
    skies.insert(engine::RenderSettings::skybox());
    EXPECT_EQ(scene.oneTexture->mainTexture(), scene.scenery[0]);
    EXPECT_EQ(scene.twoTextures->mainTexture(), scene.scenery[0]);
    // One draw must serve both slots: the emission map gets the same texture as the main one, not
    // a second random pick.
    EXPECT_EQ(scene.twoTextures->texture("_EmissionMap"), scene.scenery[0]);
  }
  EXPECT_EQ(skies, (std::set<Material>{scene.skyboxes[0], scene.skyboxes[1]}));
  EXPECT_EQ(scene.field->mainTexture(), scene.grass);

  // selectEnvironment() looks up the current level on each call, so changing the number is enough
  // to switch to the desert without a restart.
  scene.controller->currentLevelNo = 1;  // desert: three scenery candidates
  for (int i = 0; i < 200; ++i) {
    scene.controller->selectEnvironment();
    threePick.insert(scene.threeTextures->mainTexture());
    EXPECT_EQ(scene.threeTextures->texture("_EmissionMap"), scene.threeTextures->mainTexture());
  }
  EXPECT_EQ(threePick, (std::set<Texture>{scene.scenery[0], scene.scenery[1]}));
  EXPECT_EQ(scene.field->mainTexture(), scene.sand);
}

TEST_F(GameControllerTest, GetRandomIndexStaysBelowTheLastIndex) {
  startGameplay();
  // A length of 1 has to give 0, as leaving out the last index would otherwise leave nothing to
  // pick. Lengths of zero or less give -1, which callers must not use as an index.
  EXPECT_EQ(scene.controller->getRandomIndex(1), 0);
  EXPECT_EQ(scene.controller->getRandomIndex(0), -1);
  EXPECT_EQ(scene.controller->getRandomIndex(-4), -1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(scene.controller->getRandomIndex(5));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

// One way of damaging the environment data and what should survive it. The function pointer takes
// a lambda without captures, which is applied to the loaded controller before its first frame.
struct BrokenEnvironmentCase {
  const char* name;
  int level;
  void (*breakIt)(GameController&);
  bool dressed;  // whether the ground and the other scenery still get their textures
  friend void PrintTo(const BrokenEnvironmentCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenEnvironmentTest : public GameControllerTest,
                              public testing::WithParamInterface<BrokenEnvironmentCase> {};

TEST_P(BrokenEnvironmentTest, SkipsOnlyThatStepWithOneErrorLine) {
  const BrokenEnvironmentCase& c = GetParam();
  prefs().setInt("SelectedLevel", c.level);
  loadGameplay();
  c.breakIt(*scene.controller);
  runFrames(1);

  EXPECT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  // The materials start without a main texture, so a null here means that the dressing step did
  // not reach them.
  EXPECT_EQ(scene.field->mainTexture() != nullptr, c.dressed);
  // On level 0 this is the second generator's material, because one row empties the first
  // generator; it shows that the loop carries on after a bad entry. On level 1 it is the desert's
  // only scenery material.
  const Material& otherScenery = c.level == 0 ? scene.twoTextures : scene.threeTextures;
  EXPECT_EQ(otherScenery->mainTexture() != nullptr, c.dressed);
  EXPECT_TRUE(scene.levelRoots[c.level]->activeSelf()) << "the level still starts";
}

// Each row must hit a level that uses the broken part. Shrinking the list to one entry leaves only
// green, so the desert level 1 finds none and stays undressed. The skybox list matters to level 0,
// whose environment draws a random sky; the ground and scenery are still dressed there.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenEnvironmentTest,
    testing::Values(
        BrokenEnvironmentCase{"NoEntryForTheEnvironment", 1,
                              [](GameController& c) { c.environmentSelections.resize(1); }, false},
        BrokenEnvironmentCase{"NoSkyboxCandidates", 0,
                              [](GameController& c) { c.skyboxesMat.clear(); }, true},
        BrokenEnvironmentCase{
            "GeneratorWithoutTextures", 0,
            [](GameController& c) {
              c.environmentSelections[0].randomTextureGenerator[0].textures.clear();
            },
            true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameControllerTest, TheObjectiveScreenPausesUntilConfirmed) {
  loadGameplay();
  scene.controller->showObjectiveScreen = true;
  runFrames(1);
  EXPECT_TRUE(scene.objectiveScreen->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);

  // Confirming has three effects that belong together: the panel closes, the event of the current
  // level fires and time returns to normal speed. Level 0 is the level whose event raises the
  // counter.
  scene.controller->objectiveOkClickListener();

  EXPECT_FALSE(scene.objectiveScreen->activeSelf());
  EXPECT_EQ(scene.objectiveConfirmations, 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameControllerTest, WithoutTheObjectiveScreenTheStartNeitherPausesNorShowsIt) {
  startGameplay();
  EXPECT_FALSE(scene.objectiveScreen->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// Pausing without a panel would leave the game at 0.01 speed with nothing to confirm, so the pause
// depends on the panel being there.
TEST_F(GameControllerTest, AMissingObjectiveScreenIsReportedAndDoesNotPause) {
  loadGameplay();
  scene.controller->showObjectiveScreen = true;
  scene.controller->objectiveScreen = nullptr;
  runFrames(1);
  EXPECT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The counter is attached to level 0 and not to the free mode entry, so a count of 1 shows that
// the listener uses the selected level's event in free mode as well.
TEST_F(GameControllerTest, TheObjectiveEventFiresInFreeModeToo) {
  prefs().setInt("FreeMode", 1);
  startGameplay();
  scene.controller->objectiveOkClickListener();
  EXPECT_EQ(scene.objectiveConfirmations, 1);
}

TEST_F(GameControllerTest, SetCameraFarSetsTheFollowCameraOrReportsItsAbsence) {
  startGameplay();
  scene.controller->setCameraFar(450);
  EXPECT_FLOAT_EQ(scene.camera->farClipPlane(), 450.0f);

  scene.controller->vehicleCamera = nullptr;
  scene.controller->setCameraFar(300);
  // The log is read once at the end, so a count of 1 also shows that the first call, with the
  // camera present, reported nothing.
  EXPECT_EQ(log.errorCount(), 1);
}

}  // namespace
}  // namespace level_test
