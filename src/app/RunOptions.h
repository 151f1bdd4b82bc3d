#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Command-line options of the game.
struct RunOptions {
  bool headless = false;
  std::uint64_t seed = 1;
  double frameTime = 1.0 / 60.0;  // seconds per frame, fixed
  std::string storeFile;          // empty: a fresh temporary store (headless)
  std::string scriptFile;         // automation script; "-" reads standard input
  bool autoplay = false;          // the bot plays; also the headless default without a script
  int levels = 0;                 // levels the bot plays; 0: every level; with --playtest the last one
  int firstLevel = 1;             // with --playtest, "--levels A-B": the first level played, 1-based
  bool render = false;            // headless frames are also drawn offscreen, for captures
  bool photoMode = false;         // the screenshot tool flies the gameplay and garage cameras
  bool sound = false;             // a script or the bot plays its sound on the audio device, at real time
  int screenWidth = 1280;         // pixels: the window's first size, the headless screen
  int screenHeight = 720;
  bool showHelp = false;          // print the usage and exit
  bool showVersion = false;       // print the version and exit
  std::string recordFile;  // write a recording of the run here (docs/automation.md)
  std::string replayFile;  // play this recording back headless instead of a run
  // The playtest tool (docs/playtest.md).
  bool playtest = false;                    // play levels with the playtest drivers
  std::vector<std::string> playtestReport;  // report on these files of runs instead
  int seeds = 0;                            // person-like seeds; 0: 4, or 1 with --smoke
  std::string driver = "all";               // person, expert, bot, throttle or all
  bool suggest = false;                     // also suggest star times and countdowns
  bool smoke = false;                       // the short set and the checks it can make
  int shard = 1;                            // "--shard K/N": play every N-th run from the K-th
  int shards = 1;
  bool shardGiven = false;                  // print one JSON line a run instead of a report
  std::string checkLevel;  // the editor's Check of the level file here (docs/editor.md)

  /// Parses argv; on a bad option returns nullopt and sets `error` to one line saying why.
  static std::optional<RunOptions> parse(const std::vector<std::string>& args, std::string& error);
  /// Returns the usage text.
  static const char* usage();
  /// Returns "curbside" and the game's version.
  static const char* version();
};
