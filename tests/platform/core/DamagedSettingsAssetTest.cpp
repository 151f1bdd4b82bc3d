/*
 * Loads required assets that are damaged or absent and checks that the caller gets null and the
 * log exactly one line, which names the file or asset. The damage test runs once for each value in
 * kEveryDamage: it puts a damaged copy of the shipped settings in a temporary folder, points the
 * resource root there for the load and then compares the log with the reason for that damage.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Resources.h"
#include "support/DamagedFile.h"
#include "support/LogCapture.h"

namespace {

using namespace testing_support;

class SettingsForDamageTest : public engine::Asset {};

class DamagedSettingsAssetTest : public testing::TestWithParam<Damage> {};

// A settings asset that can't be read gives one line and no asset, and its owner the defaults.
TEST_P(DamagedSettingsAssetTest, GivesOneLineAndTheDefaults) {
  engine::Resources::registerKind("GameSettings", [](const nlohmann::json&, const std::string&) {
    return std::static_pointer_cast<engine::Asset>(std::make_shared<SettingsForDamageTest>());
  });
  TempFolder folder;
  const auto file = damagedCopy(folder.path(), "Game Settings.json", engine::Resources::root() / "Game Settings.json",
                                GetParam());
  const auto shipped = engine::Resources::root();
  engine::Resources::setRoot(folder.path());
  LogCapture log;
  std::shared_ptr<engine::Asset> asset;
  {
    // Lives for this block only, so that it covers the load and neither the making of the copy nor
    // the checks.
    Unprivileged reader;
    asset = engine::Resources::loadRequired("Game Settings", "using the defaults");
  }
  // The root is shared by everything that loads resources, so it is put back before the first
  // check that can leave the test early.
  engine::Resources::setRoot(shipped);
  // This damage may still leave a file that loads, so an asset is accepted here; when none comes,
  // the checks below hold for it as well.
  if (GetParam() == Damage::BadMiddle && asset) return;
  EXPECT_FALSE(asset);
  ASSERT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("'" + file.string() + "'"), 1);
  // Null means that no particular wording is expected for this damage.
  if (const char* why = damageReason(GetParam())) {
    EXPECT_EQ(log.countContaining(why), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSettingsAssetTest, testing::ValuesIn(kEveryDamage),
                         [](const auto& info) { return damageName(info.param); });

TEST(RequiredAssetTest, AMissingOneIsNamedOnceARun) {
  LogCapture log;
  EXPECT_FALSE(engine::Resources::loadRequired("no such sound", "it stays silent"));
  // The second request also gives nothing but adds no line, so the count below stays 1.
  EXPECT_FALSE(engine::Resources::loadRequired("no such sound", "it stays silent"));
  ASSERT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("Asset 'no such sound' is missing from '"), 1);
  EXPECT_EQ(log.countContaining("; it stays silent"), 1);
}

}  // namespace
