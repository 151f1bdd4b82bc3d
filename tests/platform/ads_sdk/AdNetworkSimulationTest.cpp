/*
 * Checks where the simulated ad network's settings come from: built-in defaults, a JSON asset laid
 * over them, or a value set by code, which wins over the asset. Each test gets a temporary folder
 * as resource root, so an asset exists only if the test writes one, and it must do so before the
 * settings are read.
 */
#include <string>

#include <gtest/gtest.h>

#include "AdSdkFixture.h"
#include "platform/ads_sdk/AdNetworkSimulation.h"
#include "platform/core/Resources.h"
#include "support/TempFolder.h"

namespace {

using engine::AdNetworkSimulation;
using testing_support::TempFolder;

class AdNetworkSimulationTest : public ads_test::AdSdkFixture {
 protected:
  void SetUp() override {
    // An empty path means there is no folder to work in; the assertion stops the setup before the
    // resource root is pointed at it.
    ASSERT_FALSE(folder.path().empty());
    engine::Resources::setRoot(folder.path());
  }
  void writeAsset(const std::string& json) {
    TempFolder::writeBytes(folder.path() / "Ad Network Simulation.json", json);
  }
  TempFolder folder;
};

TEST_F(AdNetworkSimulationTest, MissingAssetGivesTheDefaults) {
  AdNetworkSimulation s = engine::AdSdk::simulation();
  EXPECT_TRUE(s.initializeSucceeds);
  EXPECT_TRUE(s.banner.fills);
  EXPECT_EQ(s.banner.afterRequests, 1);
  EXPECT_EQ(s.interstitial.afterSeconds, 0.0);
  EXPECT_EQ(s.rewardedVideoSeconds, 5.0);
  EXPECT_EQ(s.bannerWidth, 320);
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(AdNetworkSimulationTest, AssetFieldsAreReadAndTheRestKeepDefaults) {
  writeAsset(R"({"kind": "AdNetworkSimulation",
                 "banner": {"afterRequests": 3, "afterSeconds": 1.5},
                 "interstitial": {"fills": false},
                 "rewardedVideoSeconds": 2.5,
                 "bannerHeight": 90})");
  AdNetworkSimulation s = engine::AdSdk::simulation();
  EXPECT_EQ(s.banner.afterRequests, 3);
  EXPECT_EQ(s.banner.afterSeconds, 1.5);
  // Defaults also apply inside a nested object: `banner` appears in the asset but leaves out
  // `fills`.
  EXPECT_TRUE(s.banner.fills);
  EXPECT_FALSE(s.interstitial.fills);
  EXPECT_EQ(s.rewardedVideoSeconds, 2.5);
  EXPECT_EQ(s.bannerHeight, 90);
  EXPECT_EQ(s.bannerWidth, 320);
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(AdNetworkSimulationTest, AnUnusableAssetLogsOneErrorAndGivesTheDefaults) {
  // One reason for refusal per entry: text for a number, a number for an object, a number for a
  // boolean, a negative duration, a width beyond 32-bit range, and a zero width.
  const char* bad[] = {
      R"({"kind": "AdNetworkSimulation", "banner": {"afterRequests": "three"}})",
      R"({"kind": "AdNetworkSimulation", "banner": 3})",
      R"({"kind": "AdNetworkSimulation", "initializeSucceeds": 1})",
      R"({"kind": "AdNetworkSimulation", "rewardedVideoSeconds": -2})",
      R"({"kind": "AdNetworkSimulation", "bannerWidth": 99999999999})",
      R"({"kind": "AdNetworkSimulation", "bannerWidth": 0})",
  };
  for (const char* json : bad) {
    // Cleared per entry so that the count of one belongs to this asset alone.
    log.clear();
    writeAsset(json);
    engine::Resources::setRoot(folder.path());  // forgets the asset read before
    AdNetworkSimulation s = AdNetworkSimulation::load();
    EXPECT_EQ(log.errorCount(), 1) << json;
    // The same three defaults are checked for every entry, so a bad field must neither come
    // through itself nor disturb the others.
    EXPECT_EQ(s.rewardedVideoSeconds, 5.0) << json;
    EXPECT_EQ(s.banner.afterRequests, 1) << json;
    EXPECT_EQ(s.bannerWidth, 320) << json;
  }
}

TEST_F(AdNetworkSimulationTest, CodeOverridesTheAsset) {
  // The asset is valid and would give 2.5, so reading 9.0 shows which source wins.
  writeAsset(R"({"kind": "AdNetworkSimulation", "rewardedVideoSeconds": 2.5})");
  AdNetworkSimulation mine;
  mine.rewardedVideoSeconds = 9.0;
  engine::AdSdk::setSimulation(mine);
  EXPECT_EQ(engine::AdSdk::simulation().rewardedVideoSeconds, 9.0);
}

}  // namespace
