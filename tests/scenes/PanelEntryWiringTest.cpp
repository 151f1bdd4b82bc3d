#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GameSettings.h"
#include "support/game/GameFixture.h"

namespace scenes_test {
namespace {

using Ravelin::GameSettings;

// A panel or dialog of a game scene, shown by tapping through the scene as a player would.
struct EntryCase {
  const char* scene;
  std::vector<std::string> taps;  // the last one shows the panel
  const char* panel;
  engine::Vector2 side;  // where it comes from: (1, 0) the right, (0, 1) the top
  bool paused;           // shown at the paused time scale
};

std::ostream& operator<<(std::ostream& out, const EntryCase& c) { return out << c.panel; }

class PanelEntryWiringTest : public testing_support::GameFixture, public testing::WithParamInterface<EntryCase> {
 protected:
  PanelEntryWiringTest() { GameSettings::SetIsShowUiAnimation(true); }

  // How far the panel still is from its resting place, along the side it comes from.
  float offset() {
    const engine::Vector2 at = anchoredPosition(GetParam().panel);
    return at.x * GetParam().side.x + at.y * GetParam().side.y;
  }
  // How far it is off the straight line from its side to its resting place.
  float drift() {
    const engine::Vector2 at = anchoredPosition(GetParam().panel);
    return std::abs(at.x * GetParam().side.y) + std::abs(at.y * GetParam().side.x);
  }
};

TEST_P(PanelEntryWiringTest, SlidesInFromItsSideAndRestsExactlyInPlaceAfterItsDuration) {
  const EntryCase& c = GetParam();
  open(c.scene);
  for (const std::string& path : c.taps) command("tap " + path);
  ASSERT_EQ(query("active " + std::string(c.panel)), true);
  EXPECT_EQ(query("timescale") == GameSettings::getPausedTimeScale(), c.paused);

  const float distance = static_cast<float>(GameSettings::getUiAnimationDistance());
  const float shown = offset();
  EXPECT_GT(shown, 0.8f * distance) << "starts out on its side";
  EXPECT_LT(shown, distance) << "already one step along when first drawn";
  EXPECT_EQ(drift(), 0.0f);

  command("wait 0.1");  // half the duration, in real time also while paused
  EXPECT_GT(offset(), 0.3f * distance);
  EXPECT_LT(offset(), 0.7f * distance);

  // Paused, each step waits 0.02 s of real time, which at 60 frames a second takes two frames.
  command("wait " + std::string(c.paused ? "0.25" : "0.12"));
  EXPECT_EQ(anchoredPosition(c.panel).x, 0.0f);
  EXPECT_EQ(anchoredPosition(c.panel).y, 0.0f);
  command("wait 0.5");
  EXPECT_EQ(offset(), 0.0f) << "and stays there";
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, PanelEntryWiringTest,
    testing::Values(
        EntryCase{"LevelSelection", {"Canvas/LevelSelectionPanel/GameModesButton"},
                  "Canvas/GameModePanel", {1, 0}, false},
        EntryCase{"LevelSelection",
                  {"Canvas/LevelSelectionPanel/GameModesButton",
                   "Canvas/GameModePanel/FreeModeButton"},
                  "NoticeScreen/Panel", {0, 1}, false},
        EntryCase{"GamePlay",
                  {"Canvas/ObjectivePanel/OkButton", "Canvas/Hud/PauseButton"},
                  "PauseCanvas/PauseScreen", {1, 0}, true}));

// With the switch off, as it ships, panels just appear where they belong.
class PanelsWithoutEntryAnimationTest : public testing_support::GameFixture {};

TEST_F(PanelsWithoutEntryAnimationTest, AppearInPlace) {
  open("LevelSelection");
  command("tap Canvas/LevelSelectionPanel/GameModesButton");
  EXPECT_EQ(anchoredPosition("Canvas/GameModePanel").x, 0.0f);
}

}  // namespace
}  // namespace scenes_test
