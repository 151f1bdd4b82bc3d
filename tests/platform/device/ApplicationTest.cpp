/*
 * Checks the app-wide calls against the engine behind them: the identifier, a quit request that
 * ends up on the engine and in the log, and device state that must not leak from one engine run to
 * the next.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/device/Application.h"
#include "platform/device/Reachability.h"
#include "platform/device/UrlOpener.h"
#include "support/EngineFixture.h"

namespace {

using engine::Application;

class ApplicationTest : public testing_support::EngineFixture {};

TEST_F(ApplicationTest, IdentifierIsTheBuildSetting) {
  EXPECT_EQ(Application::identifier(), CURBSIDE_TEST_APP_ID);
}

TEST_F(ApplicationTest, QuitRequestsEngineQuitAndLogsIt) {
  EXPECT_FALSE(engine().quitRequested());
  Application::quit();
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(log.count("Application quit requested"), 1);
  EXPECT_EQ(log.errorCount(), 0);
}

// Two runs in a row: nothing set in the first is visible in the second.
TEST(DeviceRunState, ResetsWithTheEngine) {
  {
    engine::Engine run;
    engine::UrlOpener::setLauncher("/nonexistent/opener");  // refuses to start: nothing opens
    Application::setHeadless(false);
    Application::openUrl("https://example.com");
    engine::Reachability::setOverride(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // The URL is recorded even though the launcher can't start, which gives the next run something
    // to have cleared.
    ASSERT_EQ(engine::UrlOpener::openedUrls().size(), 1u);
  }
  // Built after the block has destroyed the first engine, so the two never overlap.
  engine::Engine next;
  EXPECT_TRUE(Application::isHeadless());
  EXPECT_TRUE(engine::UrlOpener::openedUrls().empty());
  EXPECT_NE(engine::Reachability::current(), engine::NetworkReachability::ReachableViaCarrierDataNetwork);
}

}  // namespace
