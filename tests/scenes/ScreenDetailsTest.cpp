/*
 * Checks that the objective panel, the level grid and the garage show what the level table and
 * vehicle roster hold. Tests that need a certain state write the preferences before opening the
 * scene, then read the canvas by object path. Expected texts mostly come from the tables
 * themselves, so retuning a level keeps them passing, but at least three levels and two vehicles
 * must exist.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "level/LevelTable.h"
#include "level/ObjectiveDetails.h"
#include "level/StarConditions.h"
#include "scenes/VehicleRoster.h"
#include "support/game/GameFixture.h"

namespace {

using Ravelin::PrefsConstants;

class ScreenDetailsTest : public testing_support::GameFixture {};

// The time limit, then what two and three stars ask; free mode has no stars to ask for.
TEST_F(ScreenDetailsTest, TheObjectiveNamesTheLevelItsTimeLimitAndWhatEachStarAsks) {
  // Levels count from zero, so index 2 reads "Level 3", and 95 s splits into 1 min 35 s.
  EXPECT_EQ(ObjectiveDetails::levelLine(2, 95.0f), "Level 3  \u00b7  Time limit 01:35");
  prefs().setInt(PrefsConstants::SELECTED_LEVEL, 2);
  open(PrefsConstants::GAMEPLAY_SCENE_NAME());
  runFrames(1);
  EXPECT_EQ(text("Canvas/ObjectivePanel/DetailsText"), ObjectiveDetails::levelLine(2, levelTable()[2].levelTime));
  const std::string conditions = "Canvas/ObjectivePanel/StarConditions/";
  EXPECT_EQ(text(conditions + "TwoStars/Text"), StarConditions::requirement(levelTable()[2].stars, 2));
  EXPECT_EQ(text(conditions + "ThreeStars/Text"), StarConditions::requirement(levelTable()[2].stars, 3));
  EXPECT_TRUE(active(conditions + "ThreeStars/Star2"));

  // The selected level stays 2, so only the free mode flag can change the panel.
  prefs().setInt(PrefsConstants::FREE_MODE, 1);
  open(PrefsConstants::GAMEPLAY_SCENE_NAME());
  runFrames(1);
  EXPECT_EQ(text("Canvas/ObjectivePanel/DetailsText"), "Free Mode");
  EXPECT_FALSE(active(conditions + "TwoStars"));
}

TEST_F(ScreenDetailsTest, TheLevelGridMarksTheNewestUnlockedLevel) {
  const int levels = static_cast<int>(levelTable().size());
  for (int unlocked : {0, 3, levels + 5}) {
    SCOPED_TRACE(unlocked);
    prefs().setInt(PrefsConstants::UNLOCKED_LEVELS_COUNT, unlocked);
    open(PrefsConstants::LEVEL_SELECTION_SCENE_NAME());
    // The count doubles as an index: 0 marks the first level, and levels + 5 is capped to the
    // last.
    const int newest = std::min(unlocked, levels - 1);
    for (int i = 0; i < levels; ++i) {
      EXPECT_EQ(active("Canvas/LevelSelectionPanel/Levels/Level" + std::to_string(i) + "/Newest"), i == newest) << i;
    }
  }
}

TEST_F(ScreenDetailsTest, TheGarageNamesTheVehicleOnShow) {
  open(PrefsConstants::GARAGE_SCENE_NAME());
  EXPECT_EQ(text("Canvas/VehicleName"), vehicleRoster()[0].name);
  tap("Canvas/NextButton");
  runFrames(1);
  EXPECT_EQ(text("Canvas/VehicleName"), vehicleRoster()[1].name);
}

}  // namespace
