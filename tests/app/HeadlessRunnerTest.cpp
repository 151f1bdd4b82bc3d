/*
 * Runs the game headless, by bot or by script, and judges it by what it leaves behind: exit code,
 * answers, errors, log lines and stored rows. The fixture's run() gives each run a numbered store
 * file in a temporary folder, and a test that needs earlier progress writes to storeOfRun(runs)
 * before calling it. replay() gathers the same record from a recording, so the two can be compared
 * field by field. In these cases exit code 2 means the run was refused before it began, 1 that a
 * script or the bot fell short, and 128 plus the signal number that it was interrupted.
 */
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/HeadlessRunner.h"
#include "app/RunRecording.h"
#include "app/SessionReplayer.h"
#include "foundation/PrefsConstants.h"
#include "level/LevelTable.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "scenes/VehicleRoster.h"
#include "support/StoreWithoutWaits.h"
#include "support/TempFolder.h"
#include "support/game/LevelFolder.h"

namespace {

// What one headless run left behind: its exit code, answers, errors, log and store.
struct RunRecord {
  // Stays -1 when the options do not parse, so a run that never happened can't pass for one that
  // ended with 0.
  int exitCode = -1;
  std::string out;
  std::string errors;
  std::vector<std::string> log;
  std::string store;  // every stored row, in key order
};

// Turns the prefs table into text that can be compared whole or searched: a row reads
// key|kind|int|text, so a stored 7 shows up as "TotalCoins|0|7|" and so on. Read-only access keeps
// the dump from creating or changing the file; one that can't be opened gives an empty string.
std::string dumpStore(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string rows;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, int_value, text_value FROM prefs ORDER BY key", -1,
                       &query, nullptr);
    // A failed prepare leaves query null, which skips the loop; finalizing a null statement does
    // nothing.
    while (query && sqlite3_step(query) == SQLITE_ROW) {
      for (int column = 0; column < 4; ++column) {
        const unsigned char* text = sqlite3_column_text(query, column);
        // SQLite returns a null pointer for a NULL column, and appending that to a string would be
        // undefined.
        rows += text ? reinterpret_cast<const char*>(text) : "null";
        rows += column == 3 ? '\n' : '|';
      }
    }
    sqlite3_finalize(query);
  }
  // SQLite usually hands out a connection even when opening fails, so it is closed on both paths.
  sqlite3_close(db);
  return rows;
}

class HeadlessRunnerTest : public testing::Test {
 protected:
  // Path of the store that run number `run` uses. Called with the current `runs`, it names the
  // file the next run() will open.
  std::filesystem::path storeOfRun(int run) const {
    return folder.path() / ("run" + std::to_string(run) + ".sqlite");
  }

  // Runs the game once with `args` plus a store of its own and collects what it left. The script
  // text stands in for standard input, which the game reads when the arguments say "--script -".
  RunRecord run(std::vector<std::string> args, const std::string& script = "") {
    // Takes the current number and then advances it, so a later run starts from a different file,
    // while a store prepared under storeOfRun(runs) just before the call is the one used here.
    const std::filesystem::path store = storeOfRun(runs++);
    args.insert(args.end(), {"--store", store.string()});
    std::string error;
    auto options = RunOptions::parse(args, error);
    // GoogleTest's ASSERT macros need a function returning void, so a failed parse is reported
    // here and the function returns by hand below.
    EXPECT_TRUE(options) << error;
    RunRecord record;
    if (!options) return record;
    std::ostringstream out, errors;
    std::istringstream in(script);
    // The listener writes into the local record by reference, so it has to be removed before this
    // function returns.
    auto listener = engine::Log::addListener(
        [&](const engine::LogMessage& line) { record.log.push_back(line.message); });
    // The runner is a temporary, destroyed at the end of this statement. The log therefore
    // includes its closing lines, and the dump below sees the store after its last save.
    record.exitCode = HeadlessRunner(*options, out, errors, in).run();
    engine::Log::removeListener(listener);
    record.out = out.str();
    record.errors = errors.str();
    record.store = dumpStore(store);
    return record;
  }

  testing_support::TempFolder folder;
  // Number of the next run; also part of the store's file name.
  int runs = 0;
};

// One autoplay line: "level 3: Successful, 41.2 s of 70 s, 2 stars, 1 scratch, coins 4500".
struct LevelLine {
  // The -1 defaults are values that the pattern below can't produce, since it accepts no minus
  // sign.
  int number = -1;
  std::string result;
  double seconds = -1, limit = -1;
  int stars = -1, scratches = -1, coins = -1;
};

// Reads one level line, or gives nothing if the line has any other form. The whole line must
// match, so the closing tally is rejected too. The pattern allows both "1 star" and "2 stars", "1
// scratch" and "2 scratches".
std::optional<LevelLine> parseLevelLine(const std::string& line) {
  static const std::regex form(
      R"(level (\d+): ([^,]+), ([0-9.]+) s of ([0-9.]+) s, (\d+) stars?, (\d+) scratch(es)?, coins (\d+))");
  std::smatch m;
  if (!std::regex_match(line, m, form)) return std::nullopt;
  LevelLine parsed;
  parsed.number = std::stoi(m[1]);
  parsed.result = m[2];
  parsed.seconds = std::stod(m[3]);
  parsed.limit = std::stod(m[4]);
  parsed.stars = std::stoi(m[5]);
  parsed.scratches = std::stoi(m[6]);
  // Group 7 is the optional "es" of "scratches", so the coins are in group 8.
  parsed.coins = std::stoi(m[8]);
  return parsed;
}

// The bot starts on a fresh store, taps through the menus and drives every level to its end.
TEST_F(HeadlessRunnerTest, TheBotCompletesEveryLevelWithinItsTime) {
  RunRecord record = run({"--headless", "--autoplay"});
  ASSERT_EQ(record.exitCode, 0) << record.out << testing::PrintToString(record.log);
  std::istringstream lines(record.out);
  const auto& levels = levelTable();
  std::string line;
  // Lines must come in level order, one for each level, with the tally after the last.
  for (std::size_t level = 0; level < levels.size(); ++level) {
    ASSERT_TRUE(std::getline(lines, line));
    std::optional<LevelLine> parsed = parseLevelLine(line);
    ASSERT_TRUE(parsed) << line;
    EXPECT_EQ(parsed->number, static_cast<int>(level));
    EXPECT_EQ(parsed->result, "Successful");
    EXPECT_EQ(parsed->limit, levels[level].levelTime) << line;
    // The line rounds the time to 0.1 s, so a run on a star time may round either way.
    const auto earned = [&](double seconds) {
      return starsEarned(levels[level].stars, static_cast<float>(seconds), parsed->scratches);
    };
    // A printed 41.2 may stand for about 41.15 to 41.25 s, so the stars must fit one end of that
    // span.
    EXPECT_TRUE(parsed->stars == earned(parsed->seconds - 0.05) || parsed->stars == earned(parsed->seconds + 0.05))
        << line;
    // 500 welcome bonus, then 1000 a level.
    EXPECT_EQ(parsed->coins, 500 + 1000 * static_cast<int>(level + 1)) << line;
  }
  // With three levels the coins would be 500 + 3 * 1000 = 3500, and the line would end in
  // "unlocked 3".
  ASSERT_TRUE(std::getline(lines, line));
  const int count = static_cast<int>(levels.size());
  EXPECT_EQ(line, "autoplay: " + std::to_string(count) + " of " + std::to_string(count) + " levels completed, coins " +
                      std::to_string(500 + 1000 * count) + ", unlocked " + std::to_string(count));
}

// Every vehicle of the garage completes every level with 20-50% of its time left: the
// countdown asks for a good drive with each of them, never a perfect one.
TEST_F(HeadlessRunnerTest, EveryVehicleCompletesEveryLevelWithAFairMargin) {
  for (int vehicle = 0; vehicle < static_cast<int>(vehicleRoster().size()); ++vehicle) {
    SCOPED_TRACE(vehicleRoster()[static_cast<std::size_t>(vehicle)].name);
    {
      // Chooses the vehicle in the file that run() is about to open, as `runs` has not advanced
      // yet. The block drops this handle before the game opens the same store.
      auto store = engine::PrefStore::openFile(storeOfRun(runs));
      store->setInt(Ravelin::PrefsConstants::SELECTED_VEHICLE, vehicle);
    }
    RunRecord record = run({"--headless", "--autoplay"});
    EXPECT_EQ(record.exitCode, 0) << record.out;
    std::istringstream lines(record.out);
    std::string line;
    int levels = 0;
    while (std::getline(lines, line)) {
      std::optional<LevelLine> parsed = parseLevelLine(line);
      // Skips the tally. A level line whose format changed would be skipped as well, which the
      // count after the loop turns into a failure.
      if (!parsed) continue;
      ++levels;
      // Share of the time left: 41.2 s of 70 s gives 1 - 0.589 = 0.411, inside the accepted 0.2 to
      // 0.5.
      const double left = 1.0 - parsed->seconds / parsed->limit;
      EXPECT_GE(left, 0.2) << line;
      EXPECT_LE(left, 0.5) << line;
    }
    EXPECT_EQ(levels, static_cast<int>(levelTable().size())) << record.out;
  }
}

// One set of levels offered to the bot and the outcome expected of it.
struct BotLevels {
  const char* name;
  std::vector<std::string> levels;  // index entries, "missing" without a file; empty: a broken index
  int unlocked;
  int play;                         // --levels; 0: all
  int exitCode;
  const char* tally;
  const char* error;                // in the log; empty: none expected
  friend void PrintTo(const BotLevels& c, std::ostream* os) { *os << c.name; }
};

class BotLevelsTest : public HeadlessRunnerTest, public testing::WithParamInterface<BotLevels> {};

TEST_P(BotLevelsTest, TheBotTurnsPagesAndStopsWhereNoLevelIs) {
  const BotLevels& c = GetParam();
  testing_support::LevelFolder levels;
  // The one level copied here serves every "copy" entry of an index, however many there are.
  levels.copyShipped("level01", "copy");
  if (c.levels.empty()) {
    // Valid JSON, but an array where the game wants an object, which is the error the NoLevels
    // case looks for.
    testing_support::TempFolder::writeBytes(levels.path() / "index.json", "[]");
  } else {
    levels.index(c.levels);
  }
  // Sets the progress the bot starts from, in the store of the run below. It decides which page of
  // levels opens first.
  engine::PrefStore::openFile(storeOfRun(runs))->setInt(Ravelin::PrefsConstants::UNLOCKED_LEVELS_COUNT, c.unlocked);
  std::vector<std::string> args{"--headless", "--autoplay"};
  // Leaves the option out for 0, so the bot goes on through the whole index.
  if (c.play > 0) args.insert(args.end(), {"--levels", std::to_string(c.play)});
  RunRecord record = run(args);
  EXPECT_EQ(record.exitCode, c.exitCode) << record.out << testing::PrintToString(record.log);
  // The newlines on both sides make this a match of a whole line; the one put before the output
  // lets the tally be its first line.
  EXPECT_NE(("\n" + record.out).find(std::string("\n") + c.tally + "\n"), std::string::npos) << record.out;
  if (*c.error) {
    // Exactly one log line may carry the error: a bot that kept retrying and reporting would fail
    // here.
    EXPECT_EQ(std::count_if(record.log.begin(), record.log.end(),
                            [&](const std::string& line) { return line.find(c.error) != std::string::npos; }),
              1)
        << testing::PrintToString(record.log);
  }
}

// Coins follow the 500 + 1000 a level sum, so one completed level gives 1500. Replaying level 0
// with 10 levels already unlocked leaves that count at 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, BotLevelsTest,
    testing::Values(
        // Eleven levels, the second page open first: the bot turns back to level 0's.
        BotLevels{"TurnsBackAPage", std::vector<std::string>(11, "copy"), 10, 1, 0,
                  "autoplay: 1 of 1 levels completed, coins 1500, unlocked 10", ""},
        BotLevels{"StopsAtAnUnavailableLevel", {"copy", "missing"}, 0, 0, 1,
                  "autoplay: 1 of 2 levels completed, coins 1500, unlocked 1", "autoplay: level 1 is unavailable"},
        BotLevels{"NoLevels", {}, 0, 0, 1, "autoplay: 0 of 0 levels completed, coins 0, unlocked 0",
                  "index.json: must be a JSON object; no levels to play"}),
    [](const auto& info) { return std::string(info.param.name); });

// A script can hand the wheel to the bot's driver, stop on the way and let it go on.
TEST_F(HeadlessRunnerTest, DriveLetsTheBotsDriverDriveTheLevelInSteps) {
  const std::string script =
      "wait 2.5\n"
      "drive 1\n";
  RunRecord outside = run({"--headless", "--script", "-"}, script);
  EXPECT_EQ(outside.exitCode, 1);
  EXPECT_NE(outside.errors.find("script line 2: drive needs a level running"), std::string::npos) << outside.errors;

  // Six seconds are too few to finish the level, so the first query answers false; the second
  // drive picks up from there and has up to 120 s to complete it.
  const std::string level =
      "wait 2.5\n"
      "tap Canvas/MainPanel/PlayButton\n"
      "wait 3\n"
      "tap Canvas/LevelSelectionPanel/Levels/Level0\n"
      "wait 5\n"
      "tap Canvas/ObjectivePanel/OkButton\n"
      "drive 6\n"
      "active Canvas/LevelCompletePanel\n"
      "drive 120\n"
      "active Canvas/LevelCompletePanel\n";
  RunRecord record = run({"--headless", "--script", "-"}, level);
  ASSERT_EQ(record.exitCode, 0) << record.errors;
  // The search for true starts at the false answer, so the order of the two answers is checked as
  // well.
  const std::size_t first = record.out.find(R"("value":false)");
  EXPECT_NE(first, std::string::npos) << record.out;
  EXPECT_NE(record.out.find(R"("value":true)", first), std::string::npos) << "completed after a stop: " << record.out;
}

// Same seed, frame time and script: the same answers, log and store, run after run.
TEST_F(HeadlessRunnerTest, ARunIsRepeatable) {
  const std::string script =
      "wait 2.5\n"
      "scene\n"
      "tap Canvas/MainPanel/PlayButton\n"
      "wait 3\n"
      "tap Canvas/LevelSelectionPanel/Levels/Level0\n"
      "wait 5\n"
      "tap Canvas/ObjectivePanel/OkButton\n"
      "hold throttle 1\n"
      "hold steer 0.3\n"
      "wait 4\n"
      "position Vehicles/Runabout\n"
      "coins\n";
  const std::vector<std::string> args = {"--headless", "--seed", "7", "--script", "-"};
  // Each run has a store of its own, so the second does not start from the progress the first one
  // saved.
  RunRecord first = run(args, script);
  RunRecord second = run(args, script);
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  // Two runs that both did nothing would also be equal; this answer and the stored key below show
  // that there was something to compare.
  EXPECT_NE(first.out.find(R"("query":"scene","value":"MainMenu")"), std::string::npos) << first.out;
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(first.log, second.log);
  EXPECT_EQ(first.store, second.store);
  EXPECT_NE(first.store.find(Ravelin::PrefsConstants::SELECTED_LEVEL), std::string::npos);
}

// What a replay of `recording` left behind: its exit code, errors, log and store.
RunRecord replay(const std::filesystem::path& recording, const std::filesystem::path& store) {
  RunOptions options;
  options.replayFile = recording.string();
  options.storeFile = store.string();
  RunRecord record;
  std::ostringstream errors;
  auto listener = engine::Log::addListener(
      [&](const engine::LogMessage& line) { record.log.push_back(line.message); });
  // The replayer is already destroyed here, so its closing log lines are in the record and the
  // store is dumped after it.
  record.exitCode = SessionReplayer(options, errors).run();
  engine::Log::removeListener(listener);
  record.errors = errors.str();
  record.store = dumpStore(store);
  return record;
}

// A recorded run plays back to the same end: every log line and every stored value, for the
// bot's menus and drives and for a script's keys, axes, fingers, store writes and network answers.
TEST_F(HeadlessRunnerTest, ARecordedRunReplaysToTheSameLogAndStore) {
  // Mixes the kinds of input a recording has to carry. Finger 2 lands before finger 1 lifts, so
  // the pedal passes from one touch to the other without a gap.
  const std::string script =
      "set TotalCoins 250\n"
      "network none\n"
      "wait 2.5\n"
      "network lan\n"
      "tap Canvas/MainPanel/PlayButton\n"
      "wait 3\n"
      "tap Canvas/LevelSelectionPanel/Levels/Level0\n"
      "wait 5\n"
      "press escape\n"
      "frames 2\n"
      "release escape\n"
      "wait 1\n"
      "tap ExitDialog/Panel/NoButton\n"
      "tap Canvas/ObjectivePanel/OkButton\n"
      "hold throttle 1\n"
      "hold steer 0.4\n"
      "wait 3\n"
      "hold steer -0.2\n"
      "wait 2\n"
      "hold throttle 0\n"
      "touch 1 1150 600\n"  // thumbs on Gas, one after the other
      "wait 1\n"
      "touch 2 1160 610\n"
      "lift 1\n"
      "wait 1\n"
      "lift 2\n"
      "wait 1\n";
  // This local list hides the fixture's counter of the same name, hence this->runs below. Only the
  // second entry reads the script.
  const std::vector<std::vector<std::string>> runs = {
      {"--headless", "--autoplay", "--levels", "2"},
      {"--headless", "--seed", "5", "--script", "-"}};
  for (const auto& args : runs) {
    SCOPED_TRACE(args.back());
    // Named before run() advances the counter, while the replay's store is named after: the first
    // pass pairs run0.json with replay1.sqlite. The replay thus gets a store of its own and can't
    // pass by finding the original's rows.
    const std::filesystem::path recording = folder.path() / ("run" + std::to_string(this->runs) + ".json");
    std::vector<std::string> recorded = args;
    recorded.insert(recorded.end(), {"--record", recording.string()});
    RunRecord original = run(recorded, script);
    ASSERT_EQ(original.exitCode, 0) << original.errors;
    RunRecord again = replay(recording, folder.path() / ("replay" + std::to_string(this->runs) + ".sqlite"));
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    // Keeps two nearly empty logs from passing as a faithful replay.
    EXPECT_GT(original.log.size(), 5u);
    EXPECT_EQ(again.log, original.log);
    EXPECT_EQ(again.store, original.store);
  }
}

TEST_F(HeadlessRunnerTest, AReplayRefusesARecordingOfAnotherVersionOrADamagedOne) {
  const std::filesystem::path recording = folder.path() / "old.json";
  RunRecord original = run({"--headless", "--script", "-", "--record", recording.string()}, "wait 1\n");
  ASSERT_EQ(original.exitCode, 0) << original.errors;
  std::ifstream in(recording);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string version = std::string("\"version\":\"") + RunRecording::gameVersion() + "\"";
  // If the version were written in another form, the replace below would have nothing to change,
  // so the test stops here.
  ASSERT_NE(text.find(version), std::string::npos);
  text.replace(text.find(version), version.size(), "\"version\":\"0.0.1\"");
  // The temporary stream is closed at the end of the statement, so the whole text is on disk
  // before the replay reads it.
  std::ofstream(recording) << text;
  RunRecord refused = replay(recording, folder.path() / "refused.sqlite");
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.errors, "curbside: the recording '" + recording.string() +
                                "' is from version 0.0.1; this is version " +
                                RunRecording::gameVersion() + "\n");
  // An empty log shows that the version was checked before any of the game ran.
  EXPECT_TRUE(refused.log.empty()) << "the game never started";

  // Half the text breaks off before the JSON is closed, which must be reported as damage.
  std::ofstream(recording) << text.substr(0, text.size() / 2);
  RunRecord damaged = replay(recording, folder.path() / "damaged.sqlite");
  EXPECT_EQ(damaged.exitCode, 2);
  EXPECT_NE(damaged.errors.find("is damaged"), std::string::npos) << damaged.errors;
}

TEST_F(HeadlessRunnerTest, AReplayRefusesAHandEditedRecording) {
  const std::filesystem::path recording = folder.path() / "edited.json";
  ASSERT_EQ(run({"--headless", "--script", "-", "--record", recording.string()}, "wait 0.5\n").exitCode, 0);
  // The untouched text is kept, so each case below starts from the recording as it was written.
  const std::string text = testing_support::TempFolder::readBytes(recording);
  const std::size_t frames = text.find("\"frames\":[");
  ASSERT_NE(frames, std::string::npos);
  // The text searched for is 10 characters long, so frames + 10 is where the first entry begins. A
  // list starting 0.1,0.2 becomes 0.5,0.2 in the first case and starts at 0.2 in the second. Both
  // remain well-formed, so only a check of the content can notice the edit.
  const struct {
    const char* name;
    std::string edited;
  } cases[] = {
      {"a frame's time changed", text.substr(0, frames + 10) + "0.5" + text.substr(text.find(',', frames + 10))},
      {"a frame taken out", text.substr(0, frames + 10) + text.substr(text.find(',', frames + 10) + 1)},
  };
  for (const auto& c : cases) {
    testing_support::TempFolder::writeBytes(recording, c.edited);
    RunRecord refused = replay(recording, folder.path() / "refused.sqlite");
    EXPECT_EQ(refused.exitCode, 2) << c.name;
    EXPECT_NE(refused.errors.find("was changed after it was written"), std::string::npos) << c.name << refused.errors;
    EXPECT_TRUE(refused.log.empty()) << c.name << ": the game never started";
  }
}

TEST_F(HeadlessRunnerTest, ARecordingThatCantBeWrittenIsFoundBeforeTheRun) {
  // One target lies in a folder that does not exist; the other is itself a folder.
  for (const std::filesystem::path& target : {folder.path() / "no-such-folder" / "run.json", folder.path()}) {
    RunRecord record = run({"--headless", "--script", "-", "--record", target.string()}, "wait 1\n");
    EXPECT_EQ(record.exitCode, 2);
    // A reverse search limited to position 0 can match only at the start, so this tests the
    // beginning of the message and leaves its ending open.
    EXPECT_EQ(record.errors.rfind("curbside: cannot write the recording '" + target.string() + "'", 0), 0u)
        << record.errors;
    EXPECT_TRUE(record.log.empty()) << "the game never started";
  }
}

// A script whose reading past its first lines raises `signal`, as a terminal's Ctrl-C would arrive
// while the run goes on.
class SignallingScript : public std::streambuf {
 public:
  // `before` is served first without a signal; `after` must not be empty, as underflow() returns
  // its first character.
  SignallingScript(std::string before, std::string after, int signal)
      : before_(std::move(before)), after_(std::move(after)), signal_(signal) {
    // The read area points into the member string, not the constructor's argument, so it stays
    // valid as long as the object does.
    setg(before_.data(), before_.data(), before_.data() + before_.size());
  }

 protected:
  // The stream calls this when its current text is used up. The first call raises the signal and
  // then serves the second text; the next one ends the input.
  int_type underflow() override {
    if (raised_) return traits_type::eof();
    raised_ = true;
    // raise returns only after a handler for the signal has run, so the request to stop is already
    // in place when the next script line is handed over.
    std::raise(signal_);
    setg(after_.data(), after_.data(), after_.data() + after_.size());
    return traits_type::to_int_type(after_[0]);
  }

 private:
  std::string before_, after_;
  int signal_;
  bool raised_ = false;
};

TEST_F(HeadlessRunnerTest, ASignalStopsTheRunAtTheNextFrameWithItsExitCodeAndTheStoreKept) {
  for (int signal : {SIGINT, SIGTERM}) {
    // The signal comes once the first two lines are read. The frame count that follows is far too
    // large to play out, so the test ends in reasonable time only if the run stops early.
    SignallingScript script("set TotalCoins 7\ncoins\n", "frames 100000000\ncoins\n", signal);
    std::istream in(&script);
    std::string error;
    // Set up by hand because run() builds its input from a plain string and can't take this
    // stream.
    const std::filesystem::path store = storeOfRun(runs++);
    auto options = RunOptions::parse({"--headless", "--script", "-", "--store", store.string()}, error);
    ASSERT_TRUE(options) << error;
    std::ostringstream out, errors;
    // The shell's convention for a process ended by a signal: 130 for SIGINT (2) and 143 for
    // SIGTERM (15).
    EXPECT_EQ(HeadlessRunner(*options, out, errors, in).run(), 128 + signal);
    EXPECT_EQ(out.str(), "{\"line\":2,\"query\":\"coins\",\"value\":7}\n") << "answers before it, whole; none after";
    EXPECT_NE(dumpStore(store).find("TotalCoins|0|7|"), std::string::npos);
  }
}

TEST_F(HeadlessRunnerTest, AScriptErrorNamesItsLineAndLeavesTheStoreAlone) {
  RunRecord record = run({"--headless", "--script", "-"}, "wait 2.5\n\nset TotalCoins 5\nset TotalCoins five\n");
  EXPECT_EQ(record.exitCode, 1);
  EXPECT_EQ(record.errors.rfind("script line 4: ", 0), 0u) << record.errors;
  EXPECT_NE(record.store.find("TotalCoins|0|5|"), std::string::npos) << record.store;
}

TEST_F(HeadlessRunnerTest, TheScreenOptionSizesTheScreenTheUiLaysOutFor) {
  RunRecord record = run({"--headless", "--screen", "640x360", "--script", "-"}, "wait 2.5\nrect Canvas/MainPanel\n");
  ASSERT_EQ(record.exitCode, 0) << record.errors;
  // The panel's rectangle covers the whole screen, so its last two numbers are the requested width
  // and height.
  EXPECT_NE(record.out.find("\"value\":[0.0,0.0,640.0,360.0]"), std::string::npos) << record.out;
}

TEST_F(HeadlessRunnerTest, CapturesNeedTheRenderOption) {
  RunRecord record = run({"--headless", "--script", "-"}, "wait 1\ncapture frame.png\n");
  EXPECT_EQ(record.exitCode, 1);
  EXPECT_EQ(record.errors, "script line 2: capture needs --render\n");
}

// Only the desktop build can draw: a runner given nothing to render with says so and stops.
TEST_F(HeadlessRunnerTest, RenderWithoutAnOffscreenRendererIsReported) {
  RunRecord record = run({"--headless", "--render", "--script", "-"}, "capture frame.png\n");
  EXPECT_EQ(record.exitCode, 2);
  EXPECT_EQ(record.errors, "curbside: --render has no offscreen OpenGL to draw with\n");
}

TEST_F(HeadlessRunnerTest, AMissingOrFolderScriptIsReported) {
  // A folder exists as a path yet holds no script to read, so checking for existence alone would
  // not be enough.
  for (const std::filesystem::path& script : {folder.path() / "absent.txt", folder.path()}) {
    RunRecord record = run({"--headless", "--script", script.string()});
    EXPECT_EQ(record.exitCode, 2);
    EXPECT_EQ(record.errors, "curbside: cannot read the script '" + script.string() + "'\n");
  }
}

// Another process holding the store's write lock makes the write fail: the script must too.
TEST_F(HeadlessRunnerTest, AStoreWriteThatFailsFailsTheScript) {
  const std::filesystem::path store = storeOfRun(runs);
  // The old value has to be in place before the lock is taken, since the lock would block this
  // write as well.
  engine::PrefStore::openFile(store)->setInt("B", 1);
  // The run's last try to save, as it closes, gives up at once instead of waiting out the lock.
  testing_support::openStoresWithoutWaiting();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, without a write of its own. Readers are still let in,
  // so the game can open the store and run() can dump it while the lock is held.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  RunRecord record = run({"--headless", "--script", "-"}, "set B 2\npref B\n");
  // Released only after run() has returned, so the save at closing meets the lock too.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(record.exitCode, 1);
  EXPECT_EQ(record.errors, "script line 1: set could not store 'B' (the log says why)\n");
  EXPECT_EQ(record.out, "");
  // The value from before the run is still there: the failed write changed nothing.
  EXPECT_NE(record.store.find("B|0|1|"), std::string::npos) << record.store;
}

}  // namespace
