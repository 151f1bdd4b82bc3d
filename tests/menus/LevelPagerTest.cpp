/*
 * Checks how the level selection spreads its levels over pages of ten. Each test first writes a
 * level table and stores the player's progress, then opens the screen, since the page shown first
 * depends on both. After that, pages are turned by taps, drags or keys, and the outcome is read
 * from the visible buttons, the page text and the stored preferences. Taps that should be refused
 * go through a helper that reports refusal and doesn't fail the test.
 */
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AutomationCommand.h"
#include "menus/MenuFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEventSystem.h"
#include "support/game/LevelFolder.h"

namespace menus_test {
namespace {

const std::string kPanel = "Canvas/LevelSelectionPanel/";
std::string gridButton(int i) { return kPanel + "Levels/Level" + std::to_string(i); }

class LevelPagerTest : public MenuFixture {
 protected:
  // A table of `count` copies of the first shipped level; the names in `missing` have no file.
  void levels(int count, const std::vector<int>& missing = {}) {
    folder.copyShipped("level01", "copy");
    std::vector<std::string> names(static_cast<std::size_t>(count), "copy");
    for (int i : missing) names[static_cast<std::size_t>(i)] = "missing";
    folder.index(names);
  }
  // Returns the levels whose buttons show.
  std::vector<int> shown(int count) {
    std::vector<int> levels;
    for (int i = 0; i < count; ++i) {
      if (active(gridButton(i))) levels.push_back(i);
    }
    return levels;
  }
  // The end is left out, so range(10, 20) is the second page, levels 10 to 19.
  static std::vector<int> range(int from, int to) {
    std::vector<int> levels;
    for (int i = from; i < to; ++i) levels.push_back(i);
    return levels;
  }
  // Returns false when the tap is refused, and drops the error text, because callers expect some
  // taps to fail.
  bool tapTaken(const std::string& path) {
    AutomationCommand tap;
    AutomationCommand::parse("tap " + path, 1, tap);
    std::string error;
    return session->run(tap, error);
  }
  bool interactable(const std::string& path) { return find(path)->getComponent<engine::Button>()->interactable(); }
  // Drags finger 1 across the grid's middle from `from` to `to` (fractions of its width).
  void drag(float from, float to) {
    // The answer lists x, y, width and height, so the finger's path is worked out from the grid's
    // real place on the screen.
    const nlohmann::json rect = query("rect " + kPanel + "Levels");
    const float x = rect[0].get<float>(), width = rect[2].get<float>();
    const float y = rect[1].get<float>() + rect[3].get<float>() / 2;
    command("touch 1 " + std::to_string(x + from * width) + " " + std::to_string(y));
    // A frame after each step lets the screen see the press, the move and the lift as separate
    // events.
    runFrames(1);
    command("touch 1 " + std::to_string(x + to * width) + " " + std::to_string(y));
    runFrames(1);
    command("lift 1");
    runFrames(1);
  }
  std::string pageText() { return text(kPanel + "PageText"); }

  testing_support::LevelFolder folder;
};

struct FirstPage {
  const char* name;
  // Left empty, the preference isn't written at all, which stands for a player's first visit.
  std::optional<int> unlocked;
  const char* page;
  int firstShown;
  friend void PrintTo(const FirstPage& c, std::ostream* os) { *os << c.name; }
};

class LevelPagerFirstPageTest : public LevelPagerTest, public testing::WithParamInterface<FirstPage> {};

TEST_P(LevelPagerFirstPageTest, TwentyLevelsShowOnTwoPagesFromTheNewestUnlockedOnesPage) {
  levels(20);
  // The stored number is the zero-based index of the newest open level: 9 is still on the first
  // page, 10 opens the second, and 50 is brought back to the last page.
  if (GetParam().unlocked) prefs().setInt("UnlockedLevelsCount", *GetParam().unlocked);
  open("LevelSelection");
  EXPECT_EQ(pageText(), GetParam().page);
  EXPECT_EQ(shown(20), range(GetParam().firstShown, GetParam().firstShown + 10));
  EXPECT_EQ(prefs().getInt("TotalLevels", -1), 20);  // the hidden page's levels count too
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

INSTANTIATE_TEST_SUITE_P(Progress, LevelPagerFirstPageTest,
                         testing::Values(FirstPage{"FreshStore", std::nullopt, "1 / 2", 0},
                                         FirstPage{"TenthOpen", 9, "1 / 2", 0},
                                         FirstPage{"EleventhOpen", 10, "2 / 2", 10},
                                         FirstPage{"BeyondTheLast", 50, "2 / 2", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelPagerTest, ThePageButtonsTurnThePagesAndAHiddenLevelTakesNoTap) {
  levels(20);
  prefs().setInt("UnlockedLevelsCount", 20);
  // Any value but 0 would do. Opening replaces it, so a 0 further down shows that no refused tap
  // has picked a level.
  prefs().setInt("SelectedLevel", 7);
  open("LevelSelection");  // every visit stores level 0 as selected
  ASSERT_EQ(pageText(), "2 / 2");
  EXPECT_TRUE(interactable(kPanel + "PreviousPageButton"));
  EXPECT_FALSE(interactable(kPanel + "NextPageButton"));
  EXPECT_FALSE(tapTaken(gridButton(3)));
  // On the last page the next button is visible but disabled, so it refuses the tap too.
  EXPECT_FALSE(tapTaken(kPanel + "NextPageButton"));
  EXPECT_EQ(prefs().getInt("SelectedLevel", -1), 0);

  tap(kPanel + "PreviousPageButton");
  EXPECT_EQ(pageText(), "1 / 2");
  EXPECT_EQ(shown(20), range(0, 10));
  EXPECT_FALSE(interactable(kPanel + "PreviousPageButton"));
  EXPECT_FALSE(tapTaken(gridButton(13)));
  // Only the accepted tap makes a click; the refused ones before it must not be counted.
  EXPECT_EQ(clicks(), 1);
  tap(kPanel + "NextPageButton");
  EXPECT_EQ(shown(20), range(10, 20));
  EXPECT_EQ(clicks(), 2);
}

TEST_F(LevelPagerTest, ASidewaysDragAcrossTheGridTurnsThePage) {
  levels(20);
  open("LevelSelection");
  // The distance is 0.3 of the grid's width, enough to turn the page; the next drag covers only
  // 0.05 and must not.
  drag(0.8f, 0.5f);  // leftwards, a third of the grid
  EXPECT_EQ(pageText(), "2 / 2");
  drag(0.5f, 0.55f);  // too short: a slip of the finger
  EXPECT_EQ(pageText(), "2 / 2");
  // A drag to the right goes back a page, the opposite of the first one.
  drag(0.3f, 0.7f);
  EXPECT_EQ(pageText(), "1 / 2");
  EXPECT_EQ(prefs().getInt("SelectedLevel", -1), 0) << "a drag over a button is no tap on it";
  EXPECT_FALSE(active("Canvas/GameModePanel"));
}

TEST_F(LevelPagerTest, TheArrowKeysReachThePageButtons) {
  levels(20);
  prefs().setInt("UnlockedLevelsCount", 20);  // locked buttons take no focus; page 2 opens
  open("LevelSelection");
  // Press and release are both sent before the frame runs, so each call counts as one key stroke.
  auto key = [this](const char* name) {
    command(std::string("press ") + name);
    command(std::string("release ") + name);
    runFrames(1);
  };
  engine::UiEventSystem& events = engine::UiEventSystem::install();
  // With nothing focused yet, the first arrow only picks a starting button; moving begins with the
  // next key.
  key("right");  // the first button takes the focus
  ASSERT_EQ(events.focusedObject(), find(gridButton(10)));
  key("left");
  ASSERT_EQ(events.focusedObject(), find(kPanel + "PreviousPageButton"));
  // Activating the button turns to the first page, where it gets disabled while it still has the
  // focus, so the focus has to move.
  key("return");
  EXPECT_EQ(pageText(), "1 / 2");
  // Previous leads nowhere now: the ring moves to Next, and Left goes back into the grid.
  ASSERT_EQ(events.focusedObject(), find(kPanel + "NextPageButton"));
  key("left");
  const std::vector<int> firstPage = range(0, 10);
  // Which grid button gets the focus depends on the layout, so any level of the visible page is
  // accepted.
  EXPECT_TRUE(std::any_of(firstPage.begin(), firstPage.end(),
                          [&](int i) { return events.focusedObject() == find(gridButton(i)); }));
}

TEST_F(LevelPagerTest, AnUnavailableLevelShowsItsMarkAndTakesNoTap) {
  levels(3, {1});
  // Level 1 lies within the unlocked range, so it is the missing file and not a lock that refuses
  // the tap.
  prefs().setInt("UnlockedLevelsCount", 2);
  open("LevelSelection");
  EXPECT_TRUE(active(gridButton(1) + "/Unavailable"));
  EXPECT_FALSE(active(gridButton(1) + "/Lock"));
  EXPECT_FALSE(tapTaken(gridButton(1)));
  EXPECT_EQ(find(gridButton(2))->transform().find("Unavailable"), nullptr);
  // The missing level still counts toward the total, so the levels after it keep their numbers.
  EXPECT_EQ(prefs().getInt("TotalLevels", -1), 3);
  tap(gridButton(2));
  EXPECT_EQ(prefs().getInt("SelectedLevel", -1), 2);
  EXPECT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());  // the missing file's
}

TEST_F(LevelPagerTest, OnePageHidesThePageControls) {
  // Ten levels fill one page exactly, the largest table that needs no second one.
  levels(10);
  open("LevelSelection");
  EXPECT_EQ(shown(10), range(0, 10));
  for (const char* control : {"PreviousPageButton", "NextPageButton", "PageText"}) {
    EXPECT_FALSE(active(kPanel + control)) << control;
  }
}

}  // namespace
}  // namespace menus_test
