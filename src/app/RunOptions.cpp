/*
 * Turns the command line into a RunOptions in two stages. One pass over the arguments stores each
 * option and checks values such as counts, ranges and sizes. A row of tests then refuses options
 * that don't go together; they run after the pass, so the order of the options makes no difference
 * to them. The first problem found ends the parse with one line in `error` and no options. The
 * pair and size parsers write their results only once the whole text has proved good.
 */
#include "app/RunOptions.h"

#include <charconv>
#include <optional>
#include <string>
#include <type_traits>

#include "app/DriverProfile.h"
#include "platform/core/NumberText.h"

namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    return engine::parseDecimal(text, out);
  } else {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character that can't belong to the number, so reaching the end
    // matters: "12x" reads 12 and is still refused. Empty text, a leading space or "+", and a
    // value too large for T are refused through `ec`.
    return ec == std::errc{} && ptr == end;
  }
}

constexpr int kMaxScreenSide = 8192;

// A screen size "WxH" in pixels, each side from 1 to kMaxScreenSide; leaves the sizes alone
// when the text is not one.
bool parseScreenSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  int w = 0, h = 0;
  // Splits at the first "x": "1280x720" gives 1280 and 720, while "1280x720x2" fails because
  // "720x2" is not wholly a number. The npos test has to come first, as the substr calls rely on a
  // found position.
  if (x == std::string::npos || !parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h)) {
    return false;
  }
  if (w < 1 || h < 1 || w > kMaxScreenSide || h > kMaxScreenSide) return false;
  width = w;
  height = h;
  return true;
}

constexpr double kMinFrameTime = 1e-4;

// Two whole numbers "A<separator>B" with 1 <= A <= B; "B" alone when `alone` is given, with A = `alone`.
bool parseOrderedPair(const std::string& text, char separator, std::optional<int> alone, int& a, int& b) {
  const std::size_t split = text.find(separator);
  // With `alone` = 1, "5" gives the pair 1 and 5, while "2-5" overwrites `first` and gives 2 and
  // 5. The 0 used without `alone` never gets out, since a text lacking the separator is then
  // refused.
  int first = alone.value_or(0), second = 0;
  if (split == std::string::npos) {
    if (!alone || !parseNumber(text, second)) return false;
  } else if (!parseNumber(text.substr(0, split), first) || !parseNumber(text.substr(split + 1), second)) {
    return false;
  }
  // Together the two tests keep both numbers at 1 or more: "0" and "5-2" are refused, "3-3" is a
  // valid range of one.
  if (first < 1 || second < first) return false;
  a = first;
  b = second;
  return true;
}

}  // namespace

// One option a line, so options added side by side merge cleanly.
const char* RunOptions::usage() {
  // The last line has no line break, so printing it is expected to add one.
  return "usage: curbside [OPTION]...\n"
         "  --headless            run without a window; the autoplay bot plays unless a script is given\n"
         "  --script FILE|-       run automation commands from FILE or standard input (docs/automation.md)\n"
         "  --autoplay            the bot plays every level\n"
         "  --levels N            the bot plays N levels\n"
         "  --playtest            play levels with the playtest drivers and judge them (docs/playtest.md)\n"
         "  --levels A-B          with --playtest: play levels A to B (1-based)\n"
         "  --seeds N             with --playtest: person-like seeds per level, vehicle and cruise (default 4)\n"
         "  --driver NAME         with --playtest: person, expert, bot, throttle or all (default)\n"
         "  --shard K/N           with --playtest: play every N-th run from the K-th, one JSON line each\n"
         "  --smoke               with --playtest: the short set (one seed, levels 1-3) and its checks\n"
         "  --suggest             with --playtest: suggest star times and countdowns that meet the goals\n"
         "  --playtest-report FILE...  report on playtest runs gathered from --shard lines\n"
         "  --check-level FILE    check the level file FILE as the editor's Check does; JSON lines out\n"
         "  --seed N              seed of the random generator (default 1)\n"
         "  --frame-time SECONDS  fixed time of a headless frame, 0.0001 to 1 (default 1/60)\n"
         "  --store FILE          the store file (default: the user's data folder; headless: a fresh one)\n"
         "  --render              draw headless frames offscreen, for captures\n"
         "  --photo-mode          the screenshot tool flies the gameplay and garage cameras (docs/photo-mode.md)\n"
         "  --screen WxH          the screen size in pixels: a headless run's, a window's first (default 1280x720)\n"
         "  --help                print this and exit\n"
         "  --version             print the game's version and exit\n"
         "  --record FILE         write everything the run needs to repeat itself to FILE\n"
         "  --replay FILE         play a recording back headless, to the same log and store\n"
         "  --sound               a script or the bot plays its sound on the audio device, its frames at real time";
}

// The two literals are joined at compile time, so CURBSIDE_VERSION must be defined as a quoted
// string, not a bare number.
const char* RunOptions::version() { return "curbside " CURBSIDE_VERSION; }

std::optional<RunOptions> RunOptions::parse(const std::vector<std::string>& args, std::string& error) {
  RunOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as it stands, leading dashes included, which lets `--script -` name
    // standard input. Advancing `i` keeps the loop from reading the value as an option of its own;
    // `a` still refers to the option, for the error text.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help") {
      // Parsing goes on after --help and --version, so a bad option later on the line is still an
      // error.
      o.showHelp = true;
    } else if (a == "--version") {
      o.showVersion = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--script") {
      if (!value(o.scriptFile)) return std::nullopt;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--levels") {
      if (!value(v)) return std::nullopt;
      // Both fields are written each time, so a later "--levels 4" also puts firstLevel back to 1
      // after an earlier "--levels 2-6".
      if (!parseOrderedPair(v, '-', 1, o.firstLevel, o.levels)) {  // "A-B", or "N" for 1-N
        error = std::string("--levels needs ") + (v.find('-') == std::string::npos ? "a count" : "a range A-B") +
                " from 1, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--playtest") {
      o.playtest = true;
    } else if (a == "--playtest-report") {
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.playtestReport.push_back(args[++i]);
      // The files run up to the next argument that starts with "--". The list stays empty when the
      // option is last or directly followed by another option; giving it again adds to the list.
      if (o.playtestReport.empty()) {
        error = "--playtest-report needs files of runs";
        return std::nullopt;
      }
    } else if (a == "--seeds") {
      if (!value(v)) return std::nullopt;
      // Refusing 0 here keeps seeds = 0 free to mean that the option was not given.
      if (!parseNumber(v, o.seeds) || o.seeds < 1) {
        error = "--seeds needs a count from 1, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--driver") {
      if (!value(o.driver)) return std::nullopt;
      if (o.driver != "all" && !DriverProfile::parse(o.driver)) {
        error = "--driver needs person, expert, bot, throttle or all, not '" + o.driver + "'";
        return std::nullopt;
      }
    } else if (a == "--shard") {
      if (!value(v)) return std::nullopt;
      // Without a lone form, "3" is refused; "2/4" sets shard 2 and shards 4.
      if (!parseOrderedPair(v, '/', std::nullopt, o.shard, o.shards)) {  // "K/N"
        error = "--shard needs K/N with 1 <= K <= N, not '" + v + "'";
        return std::nullopt;
      }
      // A flag of its own is needed because "1/1" leaves shard and shards at their defaults, yet
      // still counts as given.
      o.shardGiven = true;
    } else if (a == "--smoke") {
      o.smoke = true;
    } else if (a == "--suggest") {
      o.suggest = true;
    } else if (a == "--check-level") {
      if (!value(o.checkLevel)) return std::nullopt;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // The seed is unsigned 64-bit, so "-1" and 18446744073709551616 both fail to parse instead
      // of wrapping round.
      if (!parseNumber(v, o.seed)) {
        error = "--seed needs a whole number from 0 to 18446744073709551615, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--frame-time") {
      if (!value(v)) return std::nullopt;
      // Below a tenth of a millisecond a bot's level would take billions of frames.
      if (!parseNumber(v, o.frameTime) || !(o.frameTime >= kMinFrameTime) || o.frameTime > 1.0) {
        error = "--frame-time needs seconds from 0.0001 to 1, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--store") {
      if (!value(o.storeFile)) return std::nullopt;
    } else if (a == "--record") {
      if (!value(o.recordFile)) return std::nullopt;
    } else if (a == "--replay") {
      if (!value(o.replayFile)) return std::nullopt;
    } else if (a == "--render") {
      o.render = true;
    } else if (a == "--sound") {
      o.sound = true;
    } else if (a == "--photo-mode") {
      o.photoMode = true;
    } else if (a == "--screen") {
      if (!value(v)) return std::nullopt;
      if (!parseScreenSize(v, o.screenWidth, o.screenHeight)) {
        error = "--screen needs WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kMaxScreenSide) +
                ", not '" + v + "'";
        return std::nullopt;
      }
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // Playing and reporting share the options tested against this; those that only shape the playing
  // are tested against `playtest` alone.
  const bool playtesting = o.playtest || !o.playtestReport.empty();
  // Options are recognised by values that differ from their defaults. "--levels 1-5" leaves
  // firstLevel at 1, so without --playtest it passes and means the same as "--levels 5".
  if (!o.playtest && (o.firstLevel > 1 || o.seeds > 0 || o.driver != "all" || o.shardGiven)) {
    error = "--levels A-B, --seeds, --driver and --shard need --playtest";
    return std::nullopt;
  }
  if (!playtesting && (o.smoke || o.suggest)) {
    error = "--smoke and --suggest need --playtest or --playtest-report";
    return std::nullopt;
  }
  if (o.playtest && !o.playtestReport.empty()) {
    error = "--playtest plays and --playtest-report reports: give one";
    return std::nullopt;
  }
  // Applies to reports as well as to playing, since `playtesting` covers both.
  if (playtesting && (o.autoplay || !o.scriptFile.empty() || !o.recordFile.empty() || !o.replayFile.empty() || o.render)) {
    error = "the playtest runs alone, without --autoplay, --script, --record, --replay or --render";
    return std::nullopt;
  }
  if (!o.checkLevel.empty() && (playtesting || o.autoplay || !o.scriptFile.empty() || !o.recordFile.empty() ||
                                !o.replayFile.empty() || o.render)) {
    error = "--check-level runs alone, without --playtest, --autoplay, --script, --record, --replay or --render";
    return std::nullopt;
  }
  if (o.autoplay && !o.scriptFile.empty()) {
    error = "--autoplay and --script exclude each other";
    return std::nullopt;
  }
  // An accepted --levels has a last level of at least 1, so levels > 0 tells that it was given.
  // Options not listed here, such as --seed or --screen, may stand beside --replay.
  if (!o.replayFile.empty() && (o.autoplay || o.levels > 0 || !o.scriptFile.empty() ||
                                !o.recordFile.empty() || o.render)) {
    error = "--replay plays a recording alone, without --autoplay, --levels, --script, --record or --render";
    return std::nullopt;
  }
  return o;
}
