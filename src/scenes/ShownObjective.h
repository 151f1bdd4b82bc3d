#pragma once

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class GameController;

/// Where a running level sends the player next: the next checkpoint (only it is active) or,
/// once they are done, the parking zone when it shows. The bot drives at it and the HUD's
/// guidance arrow points at it. Nothing in free mode.
class ShownObjective {
 public:
  struct Target {
    engine::Vector3 position;  // world metres
    bool parking = false;
  };

  /// Finds the level `controller` runs; finds nothing in free mode.
  explicit ShownObjective(const GameController& controller);

  /// Returns the target that shows now; nullopt when none does.
  std::optional<Target> now() const;
  /// Returns the objective step the level is at: the number of checkpoints passed, so 0 until
  /// the first one is and the number of checkpoints once the last one is (while the bay shows);
  /// 0 in free mode.
  int step() const;

 private:
  engine::Ref<engine::GameObject> checkpoints_;  // its children are the checkpoints in order
  engine::Ref<engine::GameObject> parkingZone_;
};
