#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "app/Autopilot.h"

class AutomationSession;
class GameController;

namespace engine {
class Engine;
}

/// The bot that plays the game headless: it goes through the menus by tapping their buttons,
/// starts each level in turn and drives the vehicle through the level's objectives with a
/// LevelDriver, printing one summary line per level and a final tally.
class Autoplayer {
 public:
  Autoplayer(engine::Engine& engine, AutomationSession& session, std::ostream& out);

  /// Plays `levels` levels (0: all) from the start-up scene on; returns 0 when every one was
  /// completed, 1 otherwise (a level unavailable, or no levels at all).
  int play(int levels);

 private:
  struct Outcome {
    bool completed = false;
    double secondsUsed = 0.0;  // scaled game time from the objective's OK to the level's end
  };

  // Runs frames until the active scene is `name`; false (with an error line) after `realSeconds`.
  bool waitForScene(const std::string& name, double realSeconds);
  // Taps the UI element at `path`; false with an error line when the tap fails.
  bool tap(const std::string& path);
  // From the main menu into the gameplay scene of `level`.
  bool openLevel(int level);
  // Turns the level selection's pages until the button of `level` shows; false with an error
  // line when none does.
  bool turnToPageOf(int level);
  // Drives the level to its end; nullopt when the level never ended.
  std::optional<Outcome> driveLevel(int level);
  // Feeds this frame's inputs to the vehicle.
  void holdInputs(const DriveInputs& inputs);
  // From the result screen back to the level selection.
  bool leaveResultScreen();

  engine::Engine& engine_;
  AutomationSession& session_;
  std::ostream& out_;
};
