/*
 * Replaces the level folder with indexes that are broken or name a level without a file, then
 * opens the menu, the gameplay scene and the level grid. Each case says where the player ends up,
 * how many errors are logged and what one of them says. The folder must be filled before the first
 * scene opens, as the scenes read the levels from it.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "platform/core/Time.h"
#include "support/game/GameFixture.h"
#include "support/game/LevelFolder.h"

namespace {

using Ravelin::PrefsConstants;

struct Slots {
  const char* name;
  std::vector<std::string> levels;  // index entries; "missing" has no file; empty: a broken index
  int selected;
  bool freeMode;
  const char* scene;     // where the gameplay scene leaves the player
  int errors;            // lines the gameplay scene writes (the controller adds one without levels)
  const char* why;       // in one of them
  const char* stars;     // the main menu's star total
  friend void PrintTo(const Slots& c, std::ostream* os) { *os << c.name; }
};

class UnavailableLevelTest : public testing_support::GameFixture, public testing::WithParamInterface<Slots> {
 protected:
  testing_support::LevelFolder folder;
};

TEST_P(UnavailableLevelTest, TheGameGoesOnWithoutTheLevelsItCannotRead) {
  const Slots& c = GetParam();
  // Only "copy" gets a file, so an index entry "missing" points at nothing.
  folder.copyShipped("level01", "copy");
  if (c.levels.empty()) {
    // Cut off in the middle of the array, so the index can't be parsed at all.
    testing_support::TempFolder::writeBytes(folder.path() / "index.json", "{\"levels\": [");
  } else {
    folder.index(c.levels);
  }
  open(PrefsConstants::MAIN_MENU_SCENE_NAME());
  // The total counts index entries, readable or not: two entries give 2 * 3 = 6.
  EXPECT_EQ(text("Canvas/TopBar/StarsText"), c.stars);

  prefs().setInt(PrefsConstants::SELECTED_LEVEL, c.selected);
  prefs().setInt(PrefsConstants::FREE_MODE, c.freeMode ? 1 : 0);
  // The menu has already read the broken levels; clearing leaves only the gameplay scene's lines
  // to count.
  log.clear();
  open(PrefsConstants::GAMEPLAY_SCENE_NAME());
  runFrames(2);
  EXPECT_EQ(sceneName(), c.scene);
  if (sceneName() == PrefsConstants::LEVEL_SELECTION_SCENE_NAME()) {
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the objective paused the game on the way out";
  }
  EXPECT_EQ(log.errorCount(), c.errors) << testing::PrintToString(log.errors());
  // Where errors are due, the reason must appear once: NoLevels logs two errors, but just one
  // tells of the way back.
  EXPECT_EQ(log.countContaining(c.why), c.errors > 0 ? 1 : static_cast<int>(log.lines().size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnavailableLevelTest,
    testing::Values(
        Slots{"Playable", {"copy", "missing"}, 0, false, "GamePlay", 0, "", "Stars 0 / 6"},
        Slots{"Unavailable", {"copy", "missing"}, 1, false, "LevelSelection", 1,
              "/levels/missing.json) is unavailable; back to the level selection", "Stars 0 / 6"},
        Slots{"NoLevels", {}, 0, false, "LevelSelection", 2, "There are no levels; back to the level selection",
              "Stars 0 / 0"},
        Slots{"FreeModeWithoutLevels", {}, 0, true, "GamePlay", 1, "levelInfo is empty", "Stars 0 / 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnavailableLevelTest, WithoutLevelsTheGridSaysSo) {
  // Valid JSON without the levels key, so the error says "missing" and isn't a parse failure.
  testing_support::TempFolder::writeBytes(folder.path() / "index.json", "{}");
  open(PrefsConstants::LEVEL_SELECTION_SCENE_NAME());
  EXPECT_TRUE(active("Canvas/LevelSelectionPanel/NoLevels"));
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs().getInt(PrefsConstants::TOTAL_LEVELS, -1), 0);
  EXPECT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("levels/index.json: levels: missing; no levels to play"), 1);
}

}  // namespace
