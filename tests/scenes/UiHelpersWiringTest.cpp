/*
 * Builds scenes from the log console, layout switch and mediation bridge helpers and checks what
 * they do without the menu round them. Each test gives loadSceneNow() a function that calls the
 * helpers, then acts by clicks, log lines, frames or time.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/GameSettings.h"
#include "mediation/MediationAdsHandler.h"
#include "platform/ads_sdk/BannerAd.h"
#include "platform/ads_sdk/BannerAlign.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "scenes/UiHelpersWiring.h"
#include "support/game/GameFixture.h"
#include "ui/ConsoleLogHandler.h"

namespace {

// The wiring pieces one at a time, each in a scene of its own.
class UiHelpersWiringTest : public testing_support::GameFixture {
 protected:
  // The event system is installed before a test builds its scene; the fixture keeps a reference
  // for sending clicks.
  UiHelpersWiringTest() : events(engine::UiEventSystem::install()) {}

  engine::UiEventSystem& events;
};

TEST_F(UiHelpersWiringTest, TheLogConsoleIsToggledByItsButtonAndRecordsWhileHidden) {
  loadSceneNow("ConsoleOnly", [] { ui_helpers_wiring::logConsole(); });
  engine::GameObject* panel = find("LogConsole/ConsolePanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  // Logged while the panel is inactive: the console has to listen from the start, not from its
  // first showing.
  engine::Log::error("Pause Screen Missing!!!");
  engine::Log::info("Trigger Called");

  ASSERT_TRUE(events.clickObject(*find("LogConsole/ConsoleButton")));
  EXPECT_TRUE(panel->activeSelf());
  // The whole text is compared, so one more recorded line before this point would fail the test.
  EXPECT_EQ(find("LogConsole/ConsolePanel/ConsoleText")->getComponent<engine::Text>()->text(),
            "<color=red>Pause Screen Missing!!!</color>\nTrigger Called\n");
  events.clickObject(*find("LogConsole/ConsoleButton"));
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(UiHelpersWiringTest, TheScreenLayoutSwitchAdaptsTheScenesCanvases) {
  // Set before the scene is built, so the switch finds the wide screen, about 2.17 to 1, from its
  // first frame.
  engine::Screen::setSize(2340, 1080);
  loadSceneNow("ConsoleAndLayout", [] {
    ui_helpers_wiring::logConsole();
    ui_helpers_wiring::screenLayoutSwitch();
  });
  runFrames(1);
  EXPECT_FLOAT_EQ(find("LogConsole")->getComponent<engine::CanvasScaler>()->matchWidthOrHeight(),
                  1.0f);
}

TEST_F(UiHelpersWiringTest, TheMediationBridgeShowsTheBannerAtTheTopAfterTwoRealSeconds) {
  // With the game paused, a delay counted in scaled time would miss the window between 1.9 s and
  // 2.1 s checked below.
  engine::Time::setTimeScale(Ravelin::GameSettings::getPausedTimeScale());
  loadSceneNow("BridgeOnly", [] { ui_helpers_wiring::mediationBridge(); });
  runSeconds(1.9);
  EXPECT_FALSE(engine::BannerAd::view().visible);
  runSeconds(0.2);
  const engine::BannerView banner = engine::BannerAd::view();
  EXPECT_TRUE(banner.visible);
  EXPECT_EQ(banner.alignment, engine::BannerAlign::Top | engine::BannerAlign::HorizontalCenter);
  EXPECT_EQ(banner.offsetX, 10);
  EXPECT_EQ(banner.offsetY, 10);
}

}  // namespace
