/*
 * Exercises the player's own levels from storage to sharing. Levels are added through MyLevels and
 * kept in the prefs, played and listed through the real menus by their id, and turned into share
 * codes and back. Their records live under a number derived from the id, apart from the built-in
 * levels. The last part feeds damaged codes to the import and expects an exact message and
 * unchanged storage.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "level/LevelRecords.h"
#include "level/RunRecorder.h"
#include "platform/ui/Image.h"
#include "level/ShareCode.h"
#include "level/LevelTable.h"
#include "scenes/MyLevels.h"
#include "support/game/GameFixture.h"

namespace {

using Ravelin::PrefsConstants;

// Supplies small valid levels, and is also the base of the tests for bad codes.
class MyLevelsTest : public testing_support::GameFixture {
 protected:
  // The layouts differ only in name and objective, so the same name always gives an equal level.
  static LevelLayout made(const std::string& name) {
    LevelLayout level;
    level.name = name;
    level.levelTime = 40;
    level.stars = {30, 20};
    level.objective = "Drive through my gate, " + name + ".";
    level.checkpoints = {{0, 0, 25}};
    level.checkpointComments = {"the only one"};
    level.props = {{PropKind::Cone, {3, 0, 12}}};
    return level;
  }
  // A failed add is reported here and gives -1, so the caller goes on with an id that stands for
  // no level.
  int add(const std::string& name) {
    std::string error;
    const std::optional<int> id = MyLevels::add(made(name), error);
    EXPECT_TRUE(id) << error;
    return id.value_or(-1);
  }
};

TEST_F(MyLevelsTest, KeepsLevelsInOrderReadsThemBackAndNeverReusesAnId) {
  const int first = add("Mine");
  const int second = add("Also mine");
  EXPECT_EQ(MyLevels::ids(), (std::vector<int>{first, second}));
  std::string error;
  const std::optional<LevelLayout> back = MyLevels::load(second, error);
  ASSERT_TRUE(back) << error;
  LevelLayout expected = made("Also mine");
  // The file name is set by loading and not by made(), so it is copied over to let the rest be
  // compared.
  expected.file = back->file;
  EXPECT_EQ(*back, expected);

  // Plants a record for the level, so that removing it has something to clear.
  prefs().setInt(LevelRecords::key(PrefsConstants::BEST_TIME, MyLevels::record(second)), 12000);
  MyLevels::remove(second);
  EXPECT_FALSE(MyLevels::load(second, error));
  // Searches all keys and not just the best time's, so a leftover under any other record key is
  // caught too.
  for (const auto& entry : prefs().entries()) {
    EXPECT_EQ(entry.key.find(std::to_string(MyLevels::record(second))), std::string::npos) << entry.key;
    EXPECT_NE(entry.key, "MyLevel" + std::to_string(second)) << "its text goes with it";
  }
  EXPECT_NE(add("Third"), second);  // a new level never takes an old one's records
  EXPECT_EQ(MyLevels::ids().size(), 2u);
}

TEST_F(MyLevelsTest, PlaysThroughTheGameplaySceneKeepingItsOwnRecordsAndPayingNothing) {
  const int id = add("Mine");
  prefs().setInt(PrefsConstants::TOTAL_COINS, 500);
  prefs().setInt(PrefsConstants::FREE_MODE, 1);  // left over from a free drive
  open(PrefsConstants::LEVEL_SELECTION_SCENE_NAME());
  tap("Canvas/LevelSelectionPanel/GameModesButton");
  tap("Canvas/GameModePanel/MyLevelsButton");
  // Cards are named by the level's id, not by their place in the list.
  tap("Canvas/MyLevelsPanel/Levels/MyLevel" + std::to_string(id));
  ASSERT_LT(runUntilScene(PrefsConstants::GAMEPLAY_SCENE_NAME(), 10.0), 10.0);
  runSeconds(0.5);
  EXPECT_EQ(text("Canvas/ObjectivePanel/ObjectiveText"), "Drive through my gate, Mine.");
  EXPECT_EQ(text("Canvas/ObjectivePanel/DetailsText"), "Mine  \u00b7  Time limit 00:40");
  tap("Canvas/ObjectivePanel/OkButton");
  // The run takes about a second, well within the 20 s for three stars, hence the 3 expected
  // below.
  runSeconds(1.0);
  find("Managers")->getComponent<RunRecorder>()->runFinished();
  GameController::Instance()->LevelCompleted();

  EXPECT_EQ(prefs().getInt(PrefsConstants::TOTAL_COINS), 500);
  EXPECT_EQ(prefs().getInt(PrefsConstants::UNLOCKED_LEVELS_COUNT, 0), 0);
  EXPECT_EQ(LevelRecords::bestStars(MyLevels::record(id)), 3);
  // Counts the built-in levels only, so the three stars just earned must not show up here.
  EXPECT_EQ(LevelRecords::totalStars(static_cast<int>(levelTable().size())), 0);
}

TEST_F(MyLevelsTest, PageShowsEachLevelsNameStarsAndBestTime) {
  const int driven = add("Driven");
  const int fresh = add("Fresh");
  // The 12.34 s is shown with one decimal, as 12.3, and the other level gets no record at all.
  LevelRecords::record(MyLevels::record(driven), 12.34f, 2, 1);
  open(PrefsConstants::LEVEL_SELECTION_SCENE_NAME());
  tap("Canvas/LevelSelectionPanel/GameModesButton");
  tap("Canvas/GameModePanel/MyLevelsButton");
  runSeconds(0.2);
  const std::string card = "Canvas/MyLevelsPanel/Levels/MyLevel";
  EXPECT_EQ(text(card + std::to_string(driven) + "/Label/Name"), "Driven");
  EXPECT_EQ(text(card + std::to_string(driven) + "/Label/Best"), "Best 12.3 s");
  EXPECT_EQ(text(card + std::to_string(fresh) + "/Label/Best"), "Not driven yet");
  int lit = 0;
  for (int i = 0; i < 3; ++i) {
    const auto* star = find(card + std::to_string(driven) + "/Label/Stars/Star" + std::to_string(i));
    // A lit star is told by its strong red. A star that isn't found counts as unlit, so a missing
    // one fails the count below.
    if (star && star->getComponent<engine::Image>()->color().r > 0.9f) ++lit;
  }
  EXPECT_EQ(lit, 2);
}

}  // namespace

namespace {

TEST_F(MyLevelsTest, OnlyALevelThatPassedCheckAsItStandsIsShared) {
  const int id = add("Mine");
  std::string error;
  EXPECT_FALSE(MyLevels::shareCode(id, error));
  EXPECT_EQ(error, "Check this level first: only a level that passed Check can be shared");
  // Stands in for passing Check, which is what unlocks sharing.
  MyLevels::markChecked(id);
  const std::optional<std::string> code = MyLevels::shareCode(id, error);
  ASSERT_TRUE(code) << error;
  EXPECT_LE(code->size(), 2048u);

  std::string message;
  const std::optional<int> imported = MyLevels::import(*code, message);
  ASSERT_TRUE(imported) << message;
  // Importing a level that is already kept returns the existing id and makes no copy.
  EXPECT_EQ(*imported, id);  // the same level, kept once

  // Saving a changed level drops its checked mark, so it must pass Check again before it can be
  // shared.
  MyLevels::save(id, made("Changed"));
  EXPECT_FALSE(MyLevels::shareCode(id, error));
}

// One code that must be refused, with the whole message expected; the name becomes part of the
// test's name.
struct BadCode {
  const char* name;
  std::string code;
  const char* message;
  friend void PrintTo(const BadCode& c, std::ostream* os) { *os << c.name; }
};

// Takes the parameter through the interface class, because MyLevelsTest is already a fixture
// without one.
class BadCodeTest : public MyLevelsTest, public testing::WithParamInterface<BadCode> {};

TEST_P(BadCodeTest, GivesOneClearMessageAndChangesNothing) {
  const int id = add("Mine");
  // The number of entries is compared afterwards, so anything a refused import left in the prefs
  // would show.
  const auto before = prefs().entries().size();
  std::string message;
  EXPECT_FALSE(MyLevels::import(GetParam().code, message));
  EXPECT_EQ(message, GetParam().message);
  EXPECT_EQ(MyLevels::ids(), std::vector<int>{id});
  EXPECT_EQ(prefs().entries().size(), before);
  EXPECT_EQ(log.errorCount(), 0);
}

// Must stay above the table below: globals in one file are initialised in order, and both the
// table and changed() read it.
const std::string kGood = ShareCode::encode(R"({"name": "T", "environment": "green", "time": 20,
  "stars": {"two": 15, "three": 10}, "objective": "Go.", "checkpoints": [[0, 30]]})");
// Replaces one character of a copy; the position must lie within the code.
std::string changed(std::size_t at, char to) {
  std::string code = kGood;
  code[at] = to;
  return code;
}

// The checksum case picks B if the character is A, and otherwise A, so the code really differs
// whatever it held. The oversize case is one character beyond the limit, and the last case is
// encoded properly but names an unknown environment, so it gets as far as the level's own checks.
INSTANTIATE_TEST_SUITE_P(
    Codes, BadCodeTest,
    testing::Values(
        BadCode{"Truncated", kGood.substr(0, kGood.size() - 6), "This code can't be opened: the code is cut short"},
        BadCode{"WrongChecksum", changed(11, kGood[11] == 'A' ? 'B' : 'A'), "This code can't be opened: the code is damaged"},
        BadCode{"FutureVersion", changed(3, 'C'), "This code can't be opened: the code was made by a newer Curbside (format 2)"},
        BadCode{"Oversize", std::string(ShareCode::kMaxCodeChars + 1, 'A'),
                "This code can't be opened: the code is too long to be a level"},
        BadCode{"InvalidField", ShareCode::encode(R"({"name": "T", "environment": "moon", "time": 20,
  "stars": {"two": 15, "three": 10}, "objective": "Go.", "checkpoints": [[0, 30]]})"),
                "This code can't be opened: Shared level: environment: must be one of \"green\", \"desert\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
