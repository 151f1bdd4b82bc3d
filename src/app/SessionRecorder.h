#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/RunRecording.h"
#include "platform/core/EngineModule.h"

namespace engine {
class Engine;
}

/// Records a run as it is played (`--record`): the store it starts on, every input fed to the
/// engine from any source (window, touch, gamepad, automation, the bot), the automation's taps,
/// GUI clicks and store writes, each frame's time step, screen size changes and every network
/// reachability answer. Add it to the engine once the game is started and before the first frame.
class SessionRecorder : public engine::EngineModule {
 public:
  SessionRecorder(engine::Engine& engine, std::uint64_t seed);
  ~SessionRecorder() override;
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  /// Notes an automation tap on the object at `path`, done before the next frame.
  void tapped(const std::string& path);
  /// Notes a click queued for the GUI button `label`.
  void guiClicked(const std::string& label);
  /// Notes a store write by automation.
  void storedInt(const std::string& key, int value);
  void storedString(const std::string& key, const std::string& value);

  /// Closes the steps fed since the last frame into this one.
  void frameStarting(double realSeconds) override;
  /// Writes the recording so far; false with `error` set when it can't.
  bool save(const std::filesystem::path& file, std::string& error) const;

 private:
  void add(RunRecording::Step step);

  engine::Engine& engine_;
  RunRecording recording_;
  std::vector<RunRecording::Step> pending_;
  std::unordered_map<std::string, float> axes_;  // last value fed, so a held axis is kept once
  int screenWidth_ = 0;  // the size the recording last noted
  int screenHeight_ = 0;
};
