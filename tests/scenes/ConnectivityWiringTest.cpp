#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/UiEventSystem.h"
#include "support/game/GameFixture.h"

namespace scenes_test {
namespace {

// The start-up scene's watcher, seen through a whole outage that spans the move to the main menu.
class ConnectivityWiringTest : public testing_support::GameFixture {};

TEST_F(ConnectivityWiringTest, AnOutageShowsOneDialogAcrossTheSceneChangeUntilTheNetworkIsBack) {
  open("StartupLoading");
  command("frames 5");
  EXPECT_EQ(count("NoInternetDialog"), 0) << "no dialog while the network is there";

  command("network none");
  command("frames 5");
  EXPECT_EQ(count("NoInternetDialog"), 1);
  EXPECT_EQ(query("active NoInternetDialog/Panel/WifiIcon"), true);
  EXPECT_EQ(log.count("Started"), 1) << "the wifi icon animates";
  engine::GameObject* icon = find("NoInternetDialog/Panel/WifiIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_GT(icon->getComponent<engine::Image>()->fillAmount(), 0.0f) << "the icon fills";

  ASSERT_LE(runUntilScene("MainMenu", 2.5), 2.5);
  command("wait 1");
  EXPECT_EQ(count("InternetCheck"), 1) << "one watcher serves the run";
  EXPECT_EQ(count("NoInternetDialog"), 1) << "the outage keeps its one dialog";
  EXPECT_EQ(query("active NoInternetDialog"), true);
  // The dialog covers the scene: a tap anywhere lands on its shade.
  EXPECT_EQ(engine::UiEventSystem::install().raycast({5, 5}), find("NoInternetDialog/Shade"));

  command("network carrier");
  command("frames 1");
  EXPECT_EQ(count("NoInternetDialog"), 0);

  // The next outage, now in the main menu, gets a dialog of its own, removed the same way.
  command("network none");
  command("frames 3");
  EXPECT_EQ(count("NoInternetDialog"), 1);
  command("network lan");
  command("frames 1");
  EXPECT_EQ(count("NoInternetDialog"), 0);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

}  // namespace
}  // namespace scenes_test
