#pragma once

#include <memory>
#include <optional>

#include "level/GhostTrack.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

/// The ghost of a level's best run. While a run is timed it samples the vehicle's pose every
/// GhostTrack::kPeriod seconds (every fifth physics step) and, when the run sets the level's best
/// time, keeps the path under "GhostRun" + level. A later attempt shows a translucent copy of
/// the vehicle, with no collider, driving that path in time, unless "GhostEnabled" holds 0.
/// A damaged or mismatched record is ignored with one error line. Lives on the "Ghost" object,
/// whose children are the copy.
class LevelGhost : public engine::Component {
 public:
  static constexpr int kStepsPerSample = 5;  // physics steps of 0.02 s

  /// Starts sampling `vehicle` and, when the level has a ghost to show, starts driving it.
  void runStarted(int level, const engine::Ref<engine::GameObject>& vehicle);
  /// Stops sampling; keeps the path as the level's ghost when the run was the best so far.
  void runFinished(bool newBest);

  /// Returns whether the ghost is out on the level.
  bool showing() const;

  void fixedUpdate() override;
  void update() override;

 private:
  // Returns the level's stored ghost when it can be shown; one error line when it is damaged.
  static std::optional<GhostTrack> storedGhost(int level);
  // Replaces the copy with one of `vehicle`'s visible parts.
  void copyLooks(const engine::GameObject& vehicle);

  engine::Ref<engine::GameObject> vehicle_;
  std::optional<GhostTrack> recording_;
  int stepsToSample_ = 0;
  std::optional<GhostTrack> shown_;
  double shownSince_ = 0.0;  // scaled game time of the run's start
  std::shared_ptr<engine::Material> look_;
};
