/*
 * Opens the main menu and drives it by automation commands, reading the outcome from queries, the
 * log, the preferences and the banner's view. Time matters in several tests: commands such as
 * "wait" and "frames" move the scene on between two checks, so their order is part of what is
 * tested. A second fixture turns the test build switch on, which brings the developer panel and
 * the log console into the menu.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GameSettings.h"
#include "platform/ads_sdk/BannerAd.h"
#include "platform/ads_sdk/BannerAlign.h"
#include "platform/core/Log.h"
#include "platform/ui/GuiModule.h"
#include "support/game/GameFixture.h"

namespace scenes_test {
namespace {

const std::string kConsoleText = "LogConsole/ConsolePanel/ConsoleText";

class MainMenuWiringTest : public testing_support::GameFixture {
 protected:
  std::vector<std::string> guiLabels() {
    std::vector<std::string> labels;
    for (const auto& e : engine::GuiModule::current()->elements()) labels.push_back(e.text);
    return labels;
  }
};

TEST_F(MainMenuWiringTest, TheBannerShowsAtTheTopTwoSecondsAfterTheMenuOpens) {
  open("StartupLoading");
  ASSERT_LE(runUntilScene("MainMenu", 2.5), 2.5);
  // The two waits bracket the two-second mark: nothing at 1.9 s, a banner by 2.05 s. They count
  // from the moment the menu became active.
  command("wait 1.9");
  EXPECT_FALSE(engine::BannerAd::view().visible);
  EXPECT_EQ(query("active AdOverlay/Banner"), false);
  command("wait 0.15");
  const engine::BannerView banner = engine::BannerAd::view();
  EXPECT_TRUE(banner.visible);
  EXPECT_EQ(banner.alignment, engine::BannerAlign::Top | engine::BannerAlign::HorizontalCenter);
  EXPECT_EQ(banner.offsetX, 10);
  EXPECT_EQ(banner.offsetY, 10);
  EXPECT_EQ(query("active AdOverlay/Banner"), true) << "drawn on screen, not just reported";
}

TEST_F(MainMenuWiringTest, MenuButtonsPopBeforeTheyActAndIgnoreTapsWhilePopping) {
  open("MainMenu");
  command("tap Canvas/MainPanel/PlayButton");
  // Both taps reach the button, hence two pointer clicks in the log, but the second falls within
  // the pop and sets off nothing.
  command("tap Canvas/MainPanel/PlayButton");
  EXPECT_EQ(log.count("on pointer click"), 2);
  EXPECT_EQ(log.count("Button Click"), 1);
  EXPECT_FALSE(prefs().hasKey("SceneToLoad")) << "the action waits for the top of the pop";
  // After two frames the button is on its way up; the further 0.05 s takes it past the top, where
  // the action runs.
  command("frames 2");
  EXPECT_GT(find("Canvas/MainPanel/PlayButton")->transform().localScale().x, 1.0f);
  command("wait 0.05");
  EXPECT_EQ(prefs().getString("SceneToLoad", ""), "LevelSelection");
  EXPECT_EQ(log.count("Show Start up AD"), 1) << "acted once";
  ASSERT_LE(runUntilScene("LevelSelection", 0.3), 0.3);
}

TEST_F(MainMenuWiringTest, ARegularBuildHasNoLogConsole) {
  open("MainMenu");
  EXPECT_EQ(count("LogConsole"), 0);
}

class TestBuildMainMenuTest : public MainMenuWiringTest {
 protected:
  // Set in the constructor, so the switch is already on when a test builds the menu.
  TestBuildMainMenuTest() { Ravelin::GameSettings::SetIsTestBuild(true); }
};

TEST_F(TestBuildMainMenuTest, TheDeveloperPanelShowsAndHidesTheLogConsole) {
  open("MainMenu");
  EXPECT_EQ(guiLabels(), (std::vector<std::string>{"Delete Pref", "Coins Gift", "Unlock Levels",
                                                   "Log Console"}));
  EXPECT_EQ(query("active LogConsole/ConsolePanel"), false);
  command("gui Log Console");
  EXPECT_EQ(query("active LogConsole/ConsolePanel"), true);
  command("gui Log Console");
  EXPECT_EQ(query("active LogConsole/ConsolePanel"), false);
}

TEST_F(TestBuildMainMenuTest, TheConsoleShowsErrorsInRedAndStaysWithinTenThousandCharacters) {
  open("MainMenu");
  command("gui Log Console");
  engine::Log::warning("Low memory");
  engine::Log::error("Pause Screen Missing!!!");
  engine::Log::info("Trigger Called");
  // The check covers just the end of the text, since lines logged earlier may stand before these.
  EXPECT_TRUE(query("text " + kConsoleText)
                  .get<std::string>()
                  .ends_with("<color=red>Pause Screen Missing!!!</color>\nTrigger Called\n"));

  // A tester's long session: the console keeps the newest lines and never passes 10000.
  std::string longest;
  // The info lines alone come to 13090 characters with their line breaks, so the limit is sure to
  // be reached. An error after each seventh line puts colour tags among the text that gets cut.
  for (int i = 0; i < 600; ++i) {
    engine::Log::info("current control : " + std::to_string(i));
    if (i % 7 == 0) engine::Log::error("Timer Text Missing!!!");
    const std::string shown = query("text " + kConsoleText).get<std::string>();
    ASSERT_LE(shown.size(), 10000u) << "after line " << i;
    if (shown.size() > longest.size()) longest = shown;
  }
  const std::string shown = query("text " + kConsoleText).get<std::string>();
  // The longest text seen is used because the final one may have been cut shortly before.
  EXPECT_GT(longest.size(), 9900u) << "it was cut only when full";
  // 595 is 7 times 85, so an error follows that line; it must survive whole and in order.
  EXPECT_NE(shown.find("current control : 595\n<color=red>Timer Text Missing!!!</color>\n"
                       "current control : 596\n"),
            std::string::npos);
  EXPECT_TRUE(shown.ends_with("current control : 599\n")) << "the newest lines are kept";
}

}  // namespace
}  // namespace scenes_test
