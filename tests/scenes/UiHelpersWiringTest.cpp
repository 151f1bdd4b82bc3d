#include <string>

#include <gtest/gtest.h>

#include "foundation/GameSettings.h"
#include "mediation/MediationAdsHandler.h"
#include "platform/ads_sdk/BannerAd.h"
#include "platform/ads_sdk/BannerAlign.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Reachability.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "scenes/UiHelpersWiring.h"
#include "support/EngineFixture.h"
#include "ui/ConsoleLogHandler.h"
#include "ui/InternetCheck.h"

namespace {

using engine::NetworkReachability;
using engine::Reachability;

class UiHelpersWiringTest : public testing_support::EngineFixture {
 protected:
  UiHelpersWiringTest() : events(engine::UiEventSystem::install()) {}

  /// Returns the object at `path` ("Root/Child/...") among the loaded scenes, or nullptr.
  engine::GameObject* find(const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::GameObject* at = nullptr;
    engine().forEachObject([&](engine::GameObject& go) {
      if (!at && !go.transform().parent() && go.name() == path.substr(0, slash)) at = &go;
    });
    for (std::size_t from = slash; at && from != std::string::npos;) {
      const std::size_t next = path.find('/', from + 1);
      const std::string name = path.substr(from + 1, next - from - 1);
      engine::GameObject* child = nullptr;
      for (int i = 0; i < at->transform().childCount(); ++i) {
        if (at->transform().child(i)->gameObject().name() == name) {
          child = &at->transform().child(i)->gameObject();
        }
      }
      at = child;
      from = next;
    }
    return at;
  }

  int count(const std::string& name) {
    int n = 0;
    engine().forEachObject([&](engine::GameObject& go) { n += go.name() == name; });
    return n;
  }

  engine::UiEventSystem& events;
};

TEST_F(UiHelpersWiringTest, TheStartUpWatcherShowsOneAnimatedDialogPerOutageInEveryScene) {
  Reachability::setOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  loadSceneNow("StartupLoading", [] { ui_helpers_wiring::connectivityWatcher(); });
  loadSceneNow("MainMenu", [] { ui_helpers_wiring::screenLayoutSwitch(); });
  runFrames(2);
  EXPECT_EQ(count("InternetCheck"), 1);
  EXPECT_EQ(count("NoInternetDialog"), 0);

  Reachability::setOverride(NetworkReachability::NotReachable);
  runFrames(10);
  EXPECT_EQ(count("NoInternetDialog"), 1);
  engine::GameObject* icon = find("NoInternetDialog/Panel/WifiIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_GT(icon->getComponent<engine::Image>()->fillAmount(), 0.0f);
  EXPECT_EQ(log.count("Started"), 1);

  loadSceneNow("Garage", [] {});
  runFrames(10);
  EXPECT_EQ(count("NoInternetDialog"), 1);
  // The dialog covers the scene: a tap anywhere lands on its shade.
  EXPECT_EQ(events.raycast({5, 5}), find("NoInternetDialog/Shade"));

  Reachability::setOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
  runFrames(1);
  EXPECT_EQ(count("NoInternetDialog"), 0);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(UiHelpersWiringTest, TheLogConsoleIsToggledByItsButtonAndRecordsWhileHidden) {
  loadSceneNow("MainMenu", [] { ui_helpers_wiring::logConsole(); });
  engine::GameObject* panel = find("LogConsole/ConsolePanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  engine::Log::error("Pause Screen Missing!!!");
  engine::Log::info("Trigger Called");

  ASSERT_TRUE(events.clickObject(*find("LogConsole/ConsoleButton")));
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(find("LogConsole/ConsolePanel/ConsoleText")->getComponent<engine::Text>()->text(),
            "<color=red>Pause Screen Missing!!!</color>\nTrigger Called\n");
  events.clickObject(*find("LogConsole/ConsoleButton"));
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(UiHelpersWiringTest, TheScreenLayoutSwitchAdaptsTheScenesCanvases) {
  engine::Screen::setSize(2340, 1080);
  loadSceneNow("MainMenu", [] {
    ui_helpers_wiring::logConsole();
    ui_helpers_wiring::screenLayoutSwitch();
  });
  runFrames(1);
  EXPECT_FLOAT_EQ(find("LogConsole")->getComponent<engine::CanvasScaler>()->matchWidthOrHeight(),
                  1.0f);
}

TEST_F(UiHelpersWiringTest, TheMediationBridgeShowsTheBannerAtTheTopAfterTwoRealSeconds) {
  engine::Time::setTimeScale(Ravelin::GameSettings::getPausedTimeScale());
  loadSceneNow("MainMenu", [] { ui_helpers_wiring::mediationBridge(); });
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
