#include "scenes/LevelTable.h"

const std::vector<LevelSpec>& levelTable() {
  static const std::vector<LevelSpec> levels = {
      {40.0f, Environment_Type::Green_Track, "Drive to the finish flag.", 80.0f},
      {45.0f, Environment_Type::Green_Track, "Reach the end of the long straight.", 140.0f},
      {50.0f, Environment_Type::Desert_Track, "Cross the desert before time runs out.", 200.0f},
  };
  return levels;
}
