/*
 * Checks where the ad settings get their values: from a JSON asset in the resources folder if it
 * is usable, otherwise from built-in placeholders. Getters and setters both work on one shared
 * instance, which is loaded once, so a test has to point the resources root at its own folder
 * before the first access.
 */
#include <gtest/gtest.h>

#include "mediation/AdsSettings.h"
#include "platform/core/Resources.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using Ravelin::AdsSettings;

class AdsSettingsTest : public testing_support::EngineFixture {
 protected:
  /// Points the run's resources at a fresh folder holding "Ads Settings" with `json`.
  void writeAsset(const std::string& json) {
    testing_support::TempFolder::writeBytes(folder.path() / "Ads Settings.json", json);
    engine::Resources::setRoot(folder.path());
  }

  testing_support::TempFolder folder;
};

TEST_F(AdsSettingsTest, WithoutAnAssetThePlaceholdersAreUsed) {
  // The folder is empty, so the lookup finds no asset; that is an accepted state and logs no
  // error.
  engine::Resources::setRoot(folder.path());
  EXPECT_EQ(AdsSettings::getAdmobBannerId(), "ADMOB_BANNER_ID");
  EXPECT_EQ(AdsSettings::getAdmobInsterstitialId(), "ADMOB_INSTERSTITIAL_ID");
  EXPECT_EQ(AdsSettings::getAdColonyAppId(), "ADCOLONY_APP_ID");
  EXPECT_EQ(AdsSettings::getAdColonyZoneId(), "ADCOLONY_ZONE_ID");
  EXPECT_EQ(AdsSettings::getNetworkAppId(), AdsSettings::networkExampleAppIDLabel);
  EXPECT_EQ(AdsSettings::getRavelinVersion(), "Version 1.09 beta 1");
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(AdsSettingsTest, TheAssetsFieldsReplaceThePlaceholdersItNames) {
  writeAsset(R"({"kind": "AdsSettings", "AdMobBannerId": "ca-app-1/2", "adColonyZoneId": "vz9"})");
  EXPECT_EQ(AdsSettings::getAdmobBannerId(), "ca-app-1/2");
  EXPECT_EQ(AdsSettings::getAdColonyZoneId(), "vz9");
  // A field the asset leaves out keeps its placeholder.
  EXPECT_EQ(AdsSettings::getAdColonyAppId(), "ADCOLONY_APP_ID");
  EXPECT_EQ(&AdsSettings::Instance(), &AdsSettings::Instance());  // loaded once
}

class UnusableAdsSettingsTest : public AdsSettingsTest,
                                public testing::WithParamInterface<const char*> {};

TEST_P(UnusableAdsSettingsTest, GivesThePlaceholders) {
  writeAsset(GetParam());
  EXPECT_EQ(AdsSettings::getAdmobBannerId(), "ADMOB_BANNER_ID");
}

// Three ways to be unusable: an asset of another kind, a number where a string belongs, and JSON
// that breaks off. None of them may change the banner id.
INSTANTIATE_TEST_SUITE_P(Assets, UnusableAdsSettingsTest,
                         testing::Values(R"({"kind": "GameSettings", "AdMobBannerId": "x"})",
                                         R"({"kind": "AdsSettings", "AdMobBannerId": 7})",
                                         R"({"kind": "AdsSettings", )"));

TEST_F(AdsSettingsTest, SettersWriteTheSettingsInUse) {
  engine::Resources::setRoot(folder.path());
  // The setters are called on a separate object but write to the shared instance: the getter
  // returns "banner-1" while this object keeps its own placeholder.
  AdsSettings detached;
  detached.SetAdmobBannerId("banner-1");
  detached.SetAdColonyAppId("ADCOLONY_APP_ID");
  EXPECT_EQ(AdsSettings::getAdmobBannerId(), "banner-1");
  EXPECT_EQ(detached.AdMobBannerId, "ADMOB_BANNER_ID");
  EXPECT_EQ(AdsSettings::getAdColonyAppId(), "ADCOLONY_APP_ID");
}

}  // namespace
