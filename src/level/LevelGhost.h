#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "level/GhostTrack.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

/// The ghost of a level's best run. While a run is timed it samples the vehicle's pose every
/// GhostTrack::kPeriod seconds (every fifth physics step) and, when the run sets the level's best
/// time, keeps the path under "GhostRun" + level. A later attempt shows a faint copy of the
/// vehicle's drawn parts in its paint's colour, with no collider, driving that path in time with
/// its wheels turning, unless "GhostEnabled" holds 0. It fades out as it nears the camera, so it
/// never stands opaque between the camera and the car.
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
  /// Returns the ghost's opacity at `metres` from the camera: none within kFadeNear, kOpacity
  /// from kFadeFar on, in between linearly.
  static float opacityAt(float metres);
  /// Returns the opacity it is drawn with this frame.
  float opacity() const;

  static constexpr float kOpacity = 0.3f;
  static constexpr float kFadeNear = 3.0f;  // m
  static constexpr float kFadeFar = 10.0f;  // m

  void fixedUpdate() override;
  void update() override;

 private:
  // Returns the level's stored ghost when it can be shown; one error line when it is damaged.
  static std::optional<GhostTrack> storedGhost(int level);
  // Replaces the copy with one of `vehicle`'s visible parts.
  void copyLooks(engine::GameObject& vehicle);
  // Fades the look by the distance to the camera and tints it with the vehicle's paint.
  void shade();
  // Rolls the copy's wheels by the distance the ghost moved along its heading.
  void rollWheels();

  struct Wheel {
    engine::Ref<engine::GameObject> part;
    engine::Quaternion rest;  // local rotation when copied
  };

  engine::Ref<engine::GameObject> vehicle_;
  std::optional<GhostTrack> recording_;
  int stepsToSample_ = 0;
  std::optional<GhostTrack> shown_;
  double shownSince_ = 0.0;  // scaled game time of the run's start
  std::shared_ptr<engine::Material> look_;
  std::shared_ptr<engine::Material> paint_;  // the vehicle's body paint, whose colour it takes
  std::vector<Wheel> wheels_;
  float wheelRadius_ = 0.35f;  // m
  float rolled_ = 0.0f;        // radians the wheels turned since the copy
  engine::Vector3 lastPosition_;
};
