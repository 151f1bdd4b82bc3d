#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/vehicle/TouchPointer.h"
#include "platform/vehicle/VehicleInput.h"

namespace engine {

class GameObject;
class HoldButton;
class SteeringWheel;
class Transform;

/// The on-screen driving controls: gas and brake always, and for steering the left/right
/// buttons (both switches off, or tilt on where the device gives no tilt), the steering wheel
/// (steering wheel on) or nothing (tilt on, TiltSteering active).
/// Each frame it shows the set VehicleSettings asks for, each control's face pressed while it is
/// held (the wheel's turned with it); the vehicles read it through active(). Every held finger
/// counts, so a thumb on Gas and another on the wheel drive together.
class TouchControls : public Component {
 public:
  Ref<HoldButton> left;
  Ref<HoldButton> right;
  Ref<HoldButton> gas;
  Ref<HoldButton> brake;
  Ref<SteeringWheel> wheel;

  /// Builds the controls under `canvas` (a root Canvas's transform): "Touch Controls" with the
  /// children "Left", "Right", "Steering Wheel", "Gas" and "Brake". Returns the new component.
  static TouchControls& create(Transform& canvas);
  /// Returns the controls enabled most recently and still enabled; null when none.
  static Ref<TouchControls> active() { return *active_; }

  /// Returns what the controls ask this frame: throttle, brake and steer as the three below
  /// give them, no handbrake. Raycasts the UI once a touch for all of them.
  VehicleInput input() const;
  /// Returns the throttle the gas button gives, 0 or 1.
  float throttleInput() const;
  /// Returns the brake the brake button gives, 0 or 1.
  float brakeInput() const;
  /// Returns the steering (-1 to 1) of the scheme the settings choose; 0 while tilt steers.
  float steerInput() const;

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  static RunStatic<Ref<TouchControls>> active_;

  float steerWith(const std::vector<TouchPointer::Touch>& touches) const;
  void showControlsForSettings();
  void showPressed() const;
};

}  // namespace engine
