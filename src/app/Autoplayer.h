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
/// starts each level in turn and drives the vehicle through the level's objectives with the
/// Autopilot, printing one summary line per level and a final tally.
class Autoplayer {
 public:
  /// Names of the level objects the bot looks for under a level's root: the checkpoint
  /// collector (its children are the checkpoints in order) and the parking zone.
  static constexpr const char* kCheckpointsName = "Checkpoints";
  static constexpr const char* kParkingZoneName = "ParkingZone";

  Autoplayer(engine::Engine& engine, AutomationSession& session, std::ostream& out);

  /// Plays `levels` levels (0: all) from the start-up scene on; returns 0 when every one was
  /// completed, 1 otherwise.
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
  // Drives the level to its end; nullopt when the level never ended.
  std::optional<Outcome> driveLevel(int level);
  // Returns where to drive next in the running level, read off the markers that show, as a
  // player would; nullopt when nothing is left to reach.
  static std::optional<DriveTarget> nextTarget(const GameController& controller);
  // Feeds this frame's inputs to the vehicle.
  void holdInputs(const DriveInputs& inputs);
  // From the result screen back to the level selection.
  bool leaveResultScreen();

  engine::Engine& engine_;
  AutomationSession& session_;
  std::ostream& out_;
};
