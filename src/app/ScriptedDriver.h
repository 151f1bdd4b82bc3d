#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// Drives its vehicle straight at a target marker at a steady speed and reports the level
/// complete on arrival, the way the finish trigger will once vehicles have physics.
class ScriptedDriver : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  float speed = 12.0f;        // metres per second of scaled time
  float arriveDistance = 1.0f;  // metres

  /// Moves toward the target; completes the level once, on arrival.
  void update() override;

 private:
  bool arrived_ = false;
};
