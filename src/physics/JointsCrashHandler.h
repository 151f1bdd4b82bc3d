#pragma once

#include <vector>

#include "physics/PropsDefiner.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Breaks marked parts off the player's chosen vehicle: every physics step it checks the
/// PropsDefiner markers on the vehicle and separates each part whose joint is gone, giving it a
/// convex mesh collider and detaching it in place.
class JointsCrashHandler : public engine::Component {
 public:
  /// Collects the watched markers.
  void start() override;
  /// Runs checkJoints.
  void fixedUpdate() override;

  /// Replaces the watched list with the active markers on the vehicle GameController::Instance()
  /// drives (its currentVehicle, chosen on its first frame) and on its active descendants, root
  /// first, depth first. A missing controller or vehicle logs one error line and leaves the list
  /// empty.
  void getCurrentData();
  /// Separates every watched part whose joint is gone; parts with a mesh collider are skipped.
  void checkJoints();
  /// Puts a convex mesh collider on the first mesh of `obj` or its active descendants, detaches
  /// `obj` from its parent keeping its world pose, and collects the list again.
  void seperateBrokenThings(engine::GameObject& obj);

 private:
  // Returns whether the joint that holds the marked part is gone.
  static bool isLoose(const PropsDefiner& marker);

  std::vector<engine::Ref<PropsDefiner>> propsDefiners;
};
