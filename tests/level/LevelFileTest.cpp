/*
 * Checks how level JSON becomes a LevelLayout, and what is reported when it can't. The error
 * suites write files into a temporary level folder and read them through levelTable(), so they
 * cover the table's handling of a bad file as well as the parser's message. The plain tests at the
 * end pass text straight to LevelFile::parse and need no folder. Each broken level is kLevel with
 * one edit, so kLevel itself must stay valid, and must keep the exact text that the cases search
 * for.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "level/LevelFile.h"
#include "level/LevelTable.h"
#include "support/EngineFixture.h"
#include "support/game/LevelFolder.h"

namespace {

using engine::Vector3;

// A small valid level; each case below breaks it in one place.
const std::string kLevel = R"({"name": "Test", "environment": "green", "time": 20,
  "stars": {"two": 15, "three": 10}, "objective": "Drive.", "checkpoints": [[0, 30]],
  "props": [{"kind": "cone", "from": [0, 10], "to": [0, 20], "count": 3}]})";

// One edit to kLevel and the error it must give. The error text need only be the start of the
// message, as the test looks for it as a substring.
struct BadFile {
  const char* name;
  const char* find;     // replaced in kLevel by `replace` (kLevel: the whole); empty: no file at all
  const char* replace;
  const char* error;    // what the one error line says after "levels/level01.json: "
  // GoogleTest finds this by argument lookup and prints the case's name in place of the struct's
  // raw contents.
  friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }
};

// EngineFixture already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second one.
class LevelFileErrorTest : public testing_support::EngineFixture, public testing::WithParamInterface<BadFile> {
 protected:
  testing_support::LevelFolder folder;
};

TEST_P(LevelFileErrorTest, GivesOneLineNamingFileAndFieldAndLeavesTheSlotUnavailable) {
  const BadFile& c = GetParam();
  std::string text = kLevel;
  // With nothing to find, level01 is never written, yet the index below still lists it: that is
  // the missing file case.
  if (*c.find) {
    // Stops a case whose search text has dropped out of kLevel; without this the replace would
    // throw on npos.
    ASSERT_NE(text.find(c.find), std::string::npos) << c.find;
    // Only the first match is replaced, so the search text should be unique in kLevel or come
    // first.
    text.replace(text.find(c.find), std::string(c.find).size(), c.replace);
    folder.write("level01", text);
  }
  // A valid second level shows that the failure stays with the first slot.
  folder.write("level02", kLevel);
  folder.index({"level01", "level02"});

  const auto& levels = levelTable();
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_FALSE(levels[0].available);
  // kLevel's own name is "Test", so this name comes from the slot's position even where the file's
  // name could be read.
  EXPECT_EQ(levels[0].name, "Level 1");
  EXPECT_NE(levels[0].file.find("levels/level01.json"), std::string::npos) << levels[0].file;
  EXPECT_TRUE(levels[1].available);  // the next level keeps its place and number
  // Exactly one line is allowed in total, so a second error about the same file, or any about
  // level02, fails the case.
  ASSERT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining(std::string("levels/level01.json: ") + c.error), 1)
      << testing::PrintToString(log.errors());
}

// The names become part of the test names, so they must be unique and use letters, digits or
// underscores only. Cases that search for "checkpoints" put a new field in front of it. The limits
// follow from kLevel: it has one checkpoint and no bay, so a hint may name step 0 or 1 and step 2
// is refused; two stars need 15 s, so 16 s for three is too long. Its prop already has a from and
// a to, so adding "at" gives both forms at once. NotAnObject searches for the whole of kLevel,
// which leaves just the array.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFileErrorTest,
    testing::Values(
        BadFile{"Damaged", "}]}", "}]", "not valid JSON: parse error at line 3"},
        BadFile{"MissingFile", "", "", "missing"},
        BadFile{"MissingField", R"("time": 20,)", "", "time: missing"},
        BadFile{"OutOfRange", R"("count": 3)", R"("count": 600)", "props[0].count: must be 1 to 100"},
        BadFile{"UnknownField", R"("time": 20,)", R"("time": 20, "colour": "red",)", "colour: unknown field"},
        BadFile{"UnknownNestedField", R"("count": 3)", R"("count": 3, "yaww": 90)", "props[0].yaww: unknown field"},
        BadFile{"WrongType", R"("time": 20)", R"("time": "20")", "time: must be a number"},
        BadFile{"NotAWholeNumber", R"("count": 3)", R"("count": 2.5)", "props[0].count: must be a whole number"},
        BadFile{"StarsOutOfOrder", R"("three": 10)", R"("three": 16)",
                "stars.three: must be above 0 and at most stars.two (15)"},
        BadFile{"FarPoint", "[[0, 30]]", "[[0, 321]]", "checkpoints[0][1]: must be -320 to 320"},
        BadFile{"NoTarget", "[[0, 30]]", "[]", "checkpoints: a level needs at least one checkpoint or a bay"},
        BadFile{"HintBeyondTheBay", R"("checkpoints")", R"("hints": [{"step": 2, "text": "Go"}], "checkpoints")",
                "hints[0].step: must be 0 to 1"},
        BadFile{"UnknownKind", R"("cone")", R"("cones")", "props[0].kind: must be one of \"pusher\""},
        BadFile{"OneAndRow", R"("count": 3)", R"("count": 3, "at": [1, 1])", "props[0]: give \"at\" for one prop"},
        BadFile{"PushNotThree", R"("count": 3)", R"("count": 3, "push": [1, 2])", "props[0].push: must be [x, y, z]"},
        BadFile{"PushTooHard", R"("count": 3)", R"("count": 3, "push": [0, 1001, 0])",
                "props[0].push[1]: must be -1000 to 1000"},
        BadFile{"GapTooShort", R"("count": 3)", R"("count": 3, "gap": 0.2)", "props[0].gap: must be 0.5 to 10"},
        BadFile{"EmptyNote", "[[0, 30]]", R"([{"at": [0, 30], "comment": ""}])",
                "checkpoints[0].comment: must be 1 to 200 characters"},
        BadFile{"UnknownScenery", R"("checkpoints")", R"("scenery": [{"kind": "palm", "at": [9, 9]}], "checkpoints")",
                "scenery[0].kind: must be one of \"tree\""},
        BadFile{"HugeScenery", R"("checkpoints")", R"("scenery": [{"kind": "rock", "at": [9, 9], "size": 13}], "checkpoints")",
                "scenery[0].size: must be 1 to 12"},
        BadFile{"WideMargin", R"("checkpoints")", R"("margin": 30, "checkpoints")", "margin: must be 6 to 24"},
        BadFile{"EmptyTag", "[[0, 30]]", R"([{"at": [0, 30], "tag": ""}])", "checkpoints[0].tag: must be 1 to 40 characters"},
        BadFile{"NotAnObject", kLevel.c_str(), "[1, 2]", "must be a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

// An index file's raw text and the start of the error it must give, matched as a substring.
struct BadIndex {
  const char* name;
  const char* text;  // null: no index.json
  const char* error;
  friend void PrintTo(const BadIndex& c, std::ostream* os) { *os << c.name; }
};

class LevelIndexErrorTest : public testing_support::EngineFixture, public testing::WithParamInterface<BadIndex> {
 protected:
  testing_support::LevelFolder folder;
};

TEST_P(LevelIndexErrorTest, GivesOneLineAndNoLevels) {
  // A readable level is in the folder, so an empty table can only come from the index.
  folder.write("level01", kLevel);
  // Written as raw bytes, so the text can be broken JSON; a null text leaves the folder without an
  // index.
  if (GetParam().text) testing_support::TempFolder::writeBytes(folder.path() / "index.json", GetParam().text);
  EXPECT_TRUE(levelTable().empty());
  ASSERT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining(std::string("levels/index.json: ") + GetParam().error), 1)
      << testing::PrintToString(log.errors());
}

// Unlike a bad level file, which costs one slot, each of these leaves no levels at all. The
// damaged text stops before its closing brackets.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelIndexErrorTest,
    testing::Values(BadIndex{"Missing", nullptr, "missing"},
                    BadIndex{"Damaged", R"({"levels": ["level01")", "not valid JSON"},
                    BadIndex{"OutsideTheFolder", R"({"levels": ["../level01"]})", "levels[0]: must be a file name"},
                    BadIndex{"UnknownField", R"({"levels": [], "level": []})", "level: unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives optional fields values unlike their defaults where it can, so a field that was skipped
// shows up.
TEST(LevelFileTest, ReadsEveryFieldIntoTheLayout) {
  const std::string text = R"({
    "name": "Back In", "environment": "desert", "time": 30, "stars": {"two": 20.5, "three": 20.5},
    "objective": "Reverse into the bay.",
    "hints": [{"step": 0, "text": "Gas"}, {"step": 1, "text": "Back up"}],
    "checkpoints": [[2, 10.5]],
    "bay": {"at": [-3, 40], "yaw": -90, "width": 2.5, "length": 5, "entry": "reverse-in"},
    "props": [
      {"kind": "parked-car", "at": [1, 2], "yaw": 45},
      {"kind": "barrier", "from": [0, 0], "to": [4, -8], "count": 3, "yaw": 90},
      {"kind": "timed-barrier", "from": [5, 5], "to": [9, 9], "count": 1},
      {"kind": "pusher", "at": [4, 24], "push": [-70, 10, 0]},
      {"kind": "spring", "at": [-6, 40], "yaw": 90, "gap": 1.2}
    ],
    "waypoints": [[1, 20], {"at": [-3, 30], "reverse": true}, {"at": [0, 35]}]
  })";
  std::string error;
  const std::optional<LevelLayout> read = LevelFile::parse(text, "back-in.json", error);
  // An assertion, because the next line dereferences the optional.
  ASSERT_TRUE(read) << error;
  const LevelLayout& l = *read;
  EXPECT_EQ(l.file, "back-in.json");
  EXPECT_TRUE(l.available);
  EXPECT_EQ(l.name, "Back In");
  EXPECT_EQ(l.environment, Environment_Type::Desert_Track);
  EXPECT_EQ(l.levelTime, 30.0f);
  // Both star times are 20.5: three stars may ask for the same time as two, but not a longer one.
  EXPECT_EQ(l.stars.twoStars, 20.5f);
  EXPECT_EQ(l.stars.threeStars, 20.5f);
  EXPECT_EQ(l.objective, "Reverse into the bay.");
  ASSERT_EQ(l.hints.size(), 2u);
  // With one checkpoint, step 0 is the checkpoint and step 1 is the bay.
  EXPECT_EQ(l.hints[1].step, 1);
  EXPECT_EQ(l.hints[1].text, "Back up");
  ASSERT_EQ(l.checkpoints.size(), 1u);
  // A pair in the file is x then z, and y is set to 0.
  EXPECT_EQ(l.checkpoints[0], (Vector3{2, 0, 10.5f}));
  ASSERT_TRUE(l.parkingZone);
  EXPECT_EQ(l.parkingZone->position, (Vector3{-3, 0, 40}));
  EXPECT_EQ(l.parkingZone->yawDegrees, -90.0f);
  EXPECT_EQ(l.parkingZone->width, 2.5f);
  EXPECT_EQ(l.parkingZone->length, 5.0f);
  EXPECT_EQ(l.parkingZone->entry, BayEntry::ReverseIn);
  // One car, a row of three with both ends included, a row of one at its start.
  ASSERT_EQ(l.props.size(), 7u);
  // Rows are expanded in file order: five entries become 1 + 3 + 1 + 1 + 1 = 7 props, so the
  // indexes below count props, not entries.
  EXPECT_EQ(l.props[0].kind, PropKind::ParkedCar);
  EXPECT_EQ(l.props[0].position, (Vector3{1, 0, 2}));
  EXPECT_EQ(l.props[0].yawDegrees, 45.0f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(l.props[1 + i].kind, PropKind::Barrier);
    // Three props from (0, 0) to (4, -8) leave two gaps, so each step is (2, -4): the middle one
    // stands at (2, -4) and the last at the end point.
    EXPECT_EQ(l.props[1 + i].position, (Vector3{2.0f * i, 0, -4.0f * i})) << i;
    EXPECT_EQ(l.props[1 + i].yawDegrees, 90.0f);
  }
  EXPECT_EQ(l.props[4].kind, PropKind::TimedBarrier);
  EXPECT_EQ(l.props[4].position, (Vector3{5, 0, 5}));
  EXPECT_EQ(l.props[4].yawDegrees, 0.0f);
  // An absent push stays empty, which keeps it distinct from a push of zero.
  EXPECT_FALSE(l.props[4].push) << "no push given: the prop's own";
  EXPECT_EQ(l.props[4].gapSeconds, 0.0f);
  EXPECT_EQ(l.props[5].push, (Vector3{-70, 10, 0}));
  EXPECT_EQ(l.props[6].gapSeconds, 1.2f);
  ASSERT_EQ(l.waypoints.size(), 3u);
  EXPECT_EQ(l.waypoints[0].position, (Vector3{1, 0, 20}));
  // A waypoint may be a bare pair or an object; both drive forwards unless reverse is given.
  EXPECT_FALSE(l.waypoints[0].reverse);
  EXPECT_EQ(l.waypoints[1].position, (Vector3{-3, 0, 30}));
  EXPECT_TRUE(l.waypoints[1].reverse);
  EXPECT_FALSE(l.waypoints[2].reverse);
}

// The level has no checkpoints or props, which is allowed because the bay is its target.
TEST(LevelFileTest, ABayLeftOutTakesTheBayDefaults) {
  std::string error;
  const auto read = LevelFile::parse(
      R"({"name": "B", "environment": "green", "time": 5, "stars": {"two": 5, "three": 1},
          "objective": "Park.", "bay": {"at": [0, 20]}})",
      "b.json", error);
  ASSERT_TRUE(read) << error;
  // Compared with a default-made bay rather than fixed numbers, so the test follows a change to
  // the defaults.
  const BayPlacement defaults;
  ASSERT_TRUE(read->parkingZone);
  EXPECT_EQ(read->parkingZone->yawDegrees, defaults.yawDegrees);
  EXPECT_EQ(read->parkingZone->width, defaults.width);
  EXPECT_EQ(read->parkingZone->length, defaults.length);
  EXPECT_EQ(read->parkingZone->entry, defaults.entry);
  EXPECT_TRUE(read->checkpoints.empty());
  EXPECT_TRUE(read->props.empty());
}

}  // namespace
