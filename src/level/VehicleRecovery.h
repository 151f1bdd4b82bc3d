#pragma once

#include <string>

#include "level/CheckPointCollectorManager.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Gets the driven vehicle back into play when it can't carry on: outside the drivable area,
/// fallen below the ground, or on its roof or side for `overturnedSeconds` of scaled time. It is
/// put back on the ground at the last checkpoint it passed (or the start marker), facing the next
/// target, stopped, and blinks as a respawn does. Sits on the root of a level (or the free area)
/// and works only while that root is active; area and heights are in the root's local space,
/// whose y = 0 is the ground. The controller's reset and respawn operations stay as they are.
class VehicleRecovery : public engine::Component {
 public:
  float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;  // drivable area, local metres
  float fallDepth = 2.0f;          // metres below the ground that count as fallen
  float overturnedSeconds = 3.0f;  // scaled seconds on its roof or side before recovery
  float overturnedUp = 0.5f;       // the vehicle's up axis below this height (60 degrees): overturned
  engine::Ref<engine::GameObject> startMarker;
  engine::Ref<Ravelin::Utilities::CheckPointCollectorManager> checkpoints;  // null: no checkpoints
  engine::Ref<engine::GameObject> parkingZone;  // null: no zone; a target once it is active

  /// Checks the vehicle every physics step, counting overturned time in steps.
  void fixedUpdate() override;
  /// Puts the vehicle back now (see the class comment) and logs why ("left the area", ...).
  void recover(const std::string& why);

 private:
  // Returns the next checkpoint, else the parking zone once shown; null when there is none.
  engine::GameObject* nextTarget() const;
  // Returns where the vehicle goes back to: the last checkpoint passed, else the start marker.
  engine::GameObject* lastPassed() const;

  float overturnedFor_ = 0.0f;
};
