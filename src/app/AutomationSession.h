#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "app/AutomationCommand.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace engine {
class Engine;
}
class FrameCapture;
class GameController;
class LevelDriver;
class SessionRecorder;

/// Runs automation commands against a running engine (docs/automation.md). Queries answer with
/// one JSON line each on `out`. A command that fails says why in `error` and changes nothing.
class AutomationSession {
 public:
  /// Prepares a session on `engine`; `capture`, when given, saves frames for `capture` and must
  /// outlive the session.
  AutomationSession(engine::Engine& engine, double frameTime, std::ostream& out,
                    FrameCapture* capture = nullptr);
  ~AutomationSession();
  AutomationSession(const AutomationSession&) = delete;
  AutomationSession& operator=(const AutomationSession&) = delete;

  /// Runs one command; returns false with `error` set when it fails.
  bool run(const AutomationCommand& command, std::string& error);
  /// Runs a whole script; on the first failure prints "script line N: why" to `errors` and
  /// returns false.
  bool runScript(std::istream& script, std::ostream& errors);
  /// Runs `frames` frames of the session's frame time.
  void advanceFrames(int frames);
  /// Tells `recorder` (null: none) of every tap, GUI click and store write this session makes;
  /// it must outlive the session or be unset first.
  void setRecorder(SessionRecorder* recorder) { recorder_ = recorder; }

 private:
  using Handler = bool (AutomationSession::*)(const AutomationCommand&, std::string&);
  static const std::map<std::string, Handler>& handlers();

  bool wait(const AutomationCommand& c, std::string& error);
  bool frames(const AutomationCommand& c, std::string& error);
  bool tap(const AutomationCommand& c, std::string& error);
  bool gui(const AutomationCommand& c, std::string& error);
  // press (Down) and release: one key down or up.
  template <bool Down>
  bool key(const AutomationCommand& c, std::string& error);
  bool hold(const AutomationCommand& c, std::string& error);
  bool drive(const AutomationCommand& c, std::string& error);
  bool mouse(const AutomationCommand& c, std::string& error);
  bool wheel(const AutomationCommand& c, std::string& error);
  bool touch(const AutomationCommand& c, std::string& error);
  bool type(const AutomationCommand& c, std::string& error);
  bool lift(const AutomationCommand& c, std::string& error);
  bool network(const AutomationCommand& c, std::string& error);
  bool focus(const AutomationCommand& c, std::string& error);
  bool set(const AutomationCommand& c, std::string& error);
  bool setString(const AutomationCommand& c, std::string& error);
  bool scene(const AutomationCommand& c, std::string& error);
  bool active(const AutomationCommand& c, std::string& error);
  bool position(const AutomationCommand& c, std::string& error);
  bool text(const AutomationCommand& c, std::string& error);
  bool rect(const AutomationCommand& c, std::string& error);
  // Every active screen-UI element that takes touches, with its path and rect.
  bool targets(const AutomationCommand& c, std::string& error);
  bool pref(const AutomationCommand& c, std::string& error);
  bool prefString(const AutomationCommand& c, std::string& error);
  bool timeScale(const AutomationCommand& c, std::string& error);
  bool volume(const AutomationCommand& c, std::string& error);
  bool coins(const AutomationCommand& c, std::string& error);
  bool log(const AutomationCommand& c, std::string& error);
  bool capture(const AutomationCommand& c, std::string& error);

  engine::Engine& engine_;
  double frameTime_;
  std::ostream& out_;
  FrameCapture* capture_;
  SessionRecorder* recorder_ = nullptr;
  engine::Log::ListenerId logListener_;
  // Bounded so a run without log queries doesn't grow; the oldest lines go first.
  static constexpr std::size_t kLogLinesKept = 1000;
  std::deque<engine::LogMessage> logSinceQuery_;
  std::size_t logLinesDropped_ = 0;  // since the last log query
  std::unique_ptr<LevelDriver> driver_;  // the bot's driver of `driven_`'s level, kept across drives
  engine::Ref<GameController> driven_;
  std::map<int, engine::Vector2> fingers_;  // touching, by finger number: screen pixels, origin lower left
};
