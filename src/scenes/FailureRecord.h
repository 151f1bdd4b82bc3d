#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

/// Keeps where a failed level left the player, for the result scene's failure screen: on the
/// failure panel's first frame it records the ground distance from the vehicle to what the level
/// showed next (a checkpoint or the bay).
class FailureRecord : public engine::Component {
 public:
  /// How far the last failed attempt ended from its target; nothing known without one.
  struct Miss {
    float metres = 0.0f;
    bool parking = false;  // the target was the bay
  };

  /// Records the miss of the controller's running level (nothing in free mode or without a target).
  void start() override;

  /// Returns the last recorded miss; nullopt when the last failure had none to record.
  static const std::optional<Miss>& last() { return *last_; }
  /// Returns the failure screen's line for `miss`: "You were 12 m from the bay." or "… from the
  /// next gate."; "" without a miss.
  static std::string line(const std::optional<Miss>& miss);

 private:
  static engine::RunStatic<std::optional<Miss>> last_;
};
