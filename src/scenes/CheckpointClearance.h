#pragma once

#include <string>
#include <vector>

#include "level/LevelTable.h"

/// The check the editor makes before any driving: a checkpoint gate whose footprint overlaps a
/// solid prop (a barrier, a brick wall, a parked car, a pusher) stands inside it. Ground plane
/// only; props that open or move out of the way (the timed barrier, the gate, the crawler) and
/// ones a car drives over (ramps, turntables) don't count.
class CheckpointClearance {
 public:
  /// Returns one sentence per checkpoint inside a solid prop ("Checkpoint 2 is inside a brick
  /// wall"), in checkpoint order; none when every gate is clear.
  static std::vector<std::string> blocked(const LevelLayout& level);
};
