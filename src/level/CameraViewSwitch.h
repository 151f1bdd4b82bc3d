#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/FollowCamera.h"

/// Cycles the driving camera through its chase, top-down and bumper views on the C key (a
/// gamepad's Y) or the HUD's view button. The choice is kept in the store under kStoreKey and
/// taken up again by the next drive.
class CameraViewSwitch : public engine::Component {
 public:
  static constexpr const char* kStoreKey = "CameraView";  // int: 0 chase, 1 top-down, 2 bumper

  engine::Ref<engine::FollowCamera> camera;

  /// Puts the camera in the stored view (chase when none or out of range).
  void start() override;
  /// Switches on a press of the C key.
  void update() override;
  /// Switches to the next view and stores it.
  void next();
};
