#pragma once

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class GameController;

/// What the drivers and the playtest read off a running level beyond what the HUD's arrow
/// shows: how the bay takes the car and how many scratches the attempt has. Each is read in
/// one place here, so a change to how the game keeps them is made once.
class LevelReadings {
 public:
  /// Finds the bay of the level `controller` runs; finds none in free mode.
  explicit LevelReadings(const GameController& controller);

  /// Returns how full the bay's indicator is (0 … 1) while the bay shows; nullopt otherwise.
  /// The parking state: it rises only while the bay counts the car as parked.
  std::optional<float> bayFill() const;
  /// Returns the world centres of the level's timed barriers that are still closed.
  std::vector<engine::Vector3> closedBarriers() const;
  /// Returns whether the level `controller` runs has been completed: its complete panel shows.
  static bool completed(const GameController& controller);
  /// Returns whether the level has ended either way: its complete or failed panel shows.
  static bool ended(const GameController& controller);
  /// Returns the scratches the driven vehicle counted in the attempt running now; 0 without one.
  static int scratches(const GameController& controller);

 private:
  engine::Ref<engine::GameObject> bay_;
  std::vector<engine::Ref<engine::GameObject>> barriers_;
};
