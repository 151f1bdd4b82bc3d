/*
 * Checks that a level layout survives being written as text and parsed again. A hand-built layout
 * and the shipped table both go through the same write and parse helper and are compared with the
 * original. The text is also written a second time, and sent through a share code, to show that
 * neither step changes a character.
 */
#include <string>

#include <gtest/gtest.h>

#include "level/ShareCode.h"
#include "level/LevelFile.h"
#include "level/LevelTable.h"
#include "level/LevelWriter.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

class LevelWriterTest : public testing_support::EngineFixture {};

// Returns `layout` written and read back, failing the test on a read error.
LevelLayout reread(const LevelLayout& layout) {
  std::string error;
  // The file name is handed to the parser beside the text, so the layout read back can match on
  // that field too.
  std::optional<LevelLayout> back = LevelFile::parse(LevelWriter::text(layout), layout.file, error);
  EXPECT_TRUE(back) << error << "\n" << LevelWriter::text(layout);
  // EXPECT_TRUE doesn't stop the test, so a failed parse yields an empty layout and the caller's
  // comparison can still run.
  return back.value_or(LevelLayout{});
}

// A level using every field, with numbers a careless writer would round.
LevelLayout everyField() {
  LevelLayout level;
  level.file = "mine";
  level.name = "Ünder the bridge";
  level.environment = Environment_Type::Desert_Track;
  level.levelTime = 41.3f;
  level.stars = {33.7f, 0.1f};
  level.objective = "Weave, then back in.";
  level.hints = {{0, "Gently"}, {2, "Reverse now"}};
  // 30.000002f is the next float above 30, so six significant digits would turn it into 30; 1e-7f
  // would become zero with six decimals.
  level.checkpoints = {{0.1f, 0, 30.000002f}, {-319.99f, 0, 1e-7f}};
  level.checkpointComments = {"", "far left on purpose"};
  level.parkingZone = BayPlacement{{3.3f, 0, 80}, -90.5f, 2.7f, 11.9f, BayEntry::ReverseIn, "tight"};
  level.props = {{PropKind::Cone, {1, 0, 2}},
                 {PropKind::ParkedCar, {-2.25f, 0, 77.7f}, 15},
                 {PropKind::TimedBarrier, {0, 0, 50}, 359.9f}};
  level.props[1].comment = "blocks the short way";
  level.waypoints = {{{4, 0, 60}, false}, {{3.3f, 0, 75}, true}};
  level.checkpointTags = {"Player", "ParkingSensor"};
  level.scenery = {{SceneryKind::House, {-30.5f, 0, 12}, 90, 0, "the old farm"},
                   {SceneryKind::Rock, {40, 0, -7.25f}, 0, 4.5f, ""}};
  level.areaMargin = 22;
  level.comment = "made on a train";
  return level;
}

TEST_F(LevelWriterTest, EveryFieldAndNoteReadsBackExactlyAndWritesTheSameText) {
  const LevelLayout level = everyField();
  const LevelLayout back = reread(level);
  EXPECT_EQ(back, level);
  EXPECT_EQ(back.props[1].comment, "blocks the short way");
  EXPECT_EQ(LevelWriter::text(back), LevelWriter::text(level));
}

TEST_F(LevelWriterTest, EveryShippedLevelReadsBackAsItWasRead) {
  const auto& levels = levelTable();
  ASSERT_FALSE(levels.empty());
  for (const LevelLayout& level : levels) {
    // An unavailable level ends the whole test here, before its layout is compared.
    ASSERT_TRUE(level.available) << level.file;
    EXPECT_EQ(reread(level), level) << level.file;
  }
}

TEST_F(LevelWriterTest, ExportedCodeImportsAsTheSameFile) {
  const std::string text = LevelWriter::text(everyField());
  std::string error;
  const std::optional<std::string> imported = ShareCode::decode(ShareCode::encode(text), error);
  ASSERT_TRUE(imported) << error;
  EXPECT_EQ(*imported, text);
}

}  // namespace
