#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/device/NetworkReachability.h"
#include "platform/store/PrefStore.h"

/// Everything a run needs to repeat itself (docs/automation.md, "Recorded runs"): what `--record`
/// writes and `--replay` plays. JSON on disk.
struct RunRecording {
  /// Returns the version of this build, which recordings carry.
  static const char* gameVersion() { return CURBSIDE_VERSION; }

  /// One thing done to the game between two frames.
  struct Step {
    enum class Kind { Input, Tap, Gui, SetInt, SetString, Screen };
    Kind kind = Kind::Input;
    engine::InputEvent input{};  // Input
    std::string text{};          // Tap: object path; Gui: label; SetInt, SetString: key
    std::string textValue{};     // SetString
    int value = 0;               // SetInt; Screen: width
    int height = 0;              // Screen
  };
  /// One frame: the steps done before it, then its time step.
  struct Frame {
    double seconds = 0.0;
    std::vector<Step> before;
  };

  std::string version = gameVersion();
  std::uint64_t seed = 1;
  int screenWidth = 1280;
  int screenHeight = 720;
  std::vector<engine::PrefStore::Entry> store;  // the store the run started on
  std::vector<engine::NetworkReachability> reachability;  // every answer, in order
  std::vector<Frame> frames;
  std::vector<Step> after;  // steps done after the last frame (a tap that ends a script)

  /// Writes the recording to `file`; false with `error` set when it can't.
  bool save(const std::filesystem::path& file, std::string& error) const;
  /// Returns whether `file` can be written, checked before a run records into it (it is left as it
  /// was); false with `error` set to one line when not.
  static bool canWrite(const std::filesystem::path& file, std::string& error);
  /// Reads a recording; nullopt with `error` set (one line) when it can't be read, is damaged or
  /// was edited by hand (its checksum and frame count no longer match).
  static std::optional<RunRecording> load(const std::filesystem::path& file, std::string& error);
};
