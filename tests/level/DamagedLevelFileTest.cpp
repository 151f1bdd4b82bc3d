/*
 * Runs the level reader over a copy of level01.json for each entry of kEveryDamage, and checks
 * that a refusal gives no level and a single line of error text starting with the label passed in,
 * not the copy's own path.
 */
#include <string>

#include <gtest/gtest.h>

#include "level/LevelFile.h"
#include "platform/core/Resources.h"
#include "support/DamagedFile.h"

namespace {

using namespace testing_support;

class DamagedLevelFileTest : public testing::TestWithParam<Damage> {};

// The level table logs the error text as its one line and leaves the slot unavailable.
TEST_P(DamagedLevelFileTest, GivesOneLineNamingTheFile) {
  TempFolder folder;
  const auto file = damagedCopy(folder.path(), "level01.json", engine::Resources::root() / "levels" / "level01.json",
                                GetParam());
  std::string error;
  std::optional<LevelLayout> level;
  {
    Unprivileged reader;
    level = LevelFile::read(file, "levels/level01.json", error);
  }
  // This damage can leave a file that still reads as a level, and then there is no error text to
  // check.
  if (GetParam() == Damage::BadMiddle && level) return;
  EXPECT_FALSE(level);
  EXPECT_TRUE(error.starts_with("levels/level01.json: ")) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  if (const char* why = damageReason(GetParam())) {
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedLevelFileTest, testing::ValuesIn(kEveryDamage),
                         [](const auto& info) { return damageName(info.param); });

}  // namespace
