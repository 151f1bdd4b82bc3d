#include <gtest/gtest.h>

#include <string>

#include "foundation/PrefsConstants.h"
#include "level/CarControls.h"
#include "level/GameController.h"
#include "level/LevelTable.h"
#include "platform/core/Input.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/HintChip.h"
#include "support/game/GameFixture.h"

namespace {

using Ravelin::PrefsConstants;

class HintChipTest : public testing_support::GameFixture {};

// A level of the table with two checkpoints or more and a bay, gets hints of the test's own:
// one for the start, none for the checkpoint after, one for the bay.
TEST_F(HintChipTest, TheHintFollowsTheObjectiveStepAndGoesWhenTheLevelEnds) {
  const auto& levels = levelTable();
  int level = 0;
  while (level < static_cast<int>(levels.size()) &&
         (levels[level].checkpoints.size() < 2 || !levels[level].parkingZone)) {
    ++level;
  }
  ASSERT_LT(level, static_cast<int>(levels.size())) << "no level has two checkpoints and a bay";
  const LevelLayout& layout = levels[level];
  const int bayStep = static_cast<int>(layout.checkpoints.size());
  const std::string chip = "Canvas/Hud/Hint/Chip";

  prefs().setInt(PrefsConstants::SELECTED_LEVEL, level);
  open(PrefsConstants::GAMEPLAY_SCENE_NAME());
  find("Canvas/Hud/Hint")->getComponent<HintChip>()->hints[level] = {{0, "Through the first gate"},
                                                                     {bayStep, "Into the bay"}};
  runFrames(1);
  EXPECT_FALSE(active(chip)) << "behind the objective panel";
  tap("Canvas/ObjectivePanel/OkButton");
  runFrames(1);
  ASSERT_TRUE(active(chip));
  EXPECT_EQ(text(chip + "/Text"), "Through the first gate");

  engine::GameObject& vehicle = *GameController::Instance()->currentVehicle;
  for (int passed = 1; passed <= bayStep; ++passed) {
    vehicle.transform().setPosition(layout.checkpoints[static_cast<std::size_t>(passed - 1)] + engine::Vector3{0, 0, -1});
    vehicle.getComponent<engine::Rigidbody>()->setVelocity({});
    runSeconds(0.3);
    EXPECT_EQ(active(chip), passed == bayStep) << passed << " passed";
  }
  EXPECT_EQ(text(chip + "/Text"), "Into the bay");
  GameController::Instance()->LevelCompleted();
  runFrames(1);
  EXPECT_FALSE(active(chip)) << "the level is over";
}

// The hint names the keys until the player presses with a finger, then the on-screen controls
// of the scheme the level drives with.
TEST_F(HintChipTest, TheHintNamesTheControlsOfTheInputThePlayerLastUsed) {
  prefs().setInt(PrefsConstants::SELECTED_LEVEL, 0);
  open(PrefsConstants::GAMEPLAY_SCENE_NAME());
  find("Canvas/Hud/Hint")->getComponent<HintChip>()->hints[0] = {{0, "{steer} to the gate"}};
  tap("Canvas/ObjectivePanel/OkButton");
  runFrames(1);
  const std::string shown = "Canvas/Hud/Hint/Chip/Text";
  EXPECT_EQ(text(shown), "STEER (A/D or Left/Right) to the gate");
  engine().input().setPointer(5, 5, true, 1);  // a finger on an empty part of the screen
  runFrames(1);
  EXPECT_EQ(text(shown), "STEER (the arrows) to the gate");
  engine().input().setPointer(5, 5, false, 1);
  CarControls::Instance()->changeControls();  // the steering wheel
  runFrames(1);
  EXPECT_EQ(text(shown), "Turn the WHEEL to the gate");
  engine().input().pressKey(engine::Key::Up);
  runFrames(1);
  EXPECT_EQ(text(shown), "STEER (A/D or Left/Right) to the gate");
}

TEST(HintForTest, TheFirstHintForTheStepIsShown) {
  const std::vector<LevelHint> hints{{1, "a"}, {0, "b"}, {1, "c"}};
  EXPECT_EQ(HintChip::hintFor(hints, 1), "a");
  EXPECT_EQ(HintChip::hintFor(hints, 0), "b");
  EXPECT_EQ(HintChip::hintFor(hints, 2), "");
}

}  // namespace
