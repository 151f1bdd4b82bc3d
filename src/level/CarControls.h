#pragma once


#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"

/// The control scheme of the gameplay scene: 0 on-screen buttons, 1 steering wheel, 2 tilt.
/// Applies the stored "LastCarControls" on the first frame and cycles on the change-controls
/// button; the button shows the icon of the scheme the next press selects.
class CarControls : public engine::Component, public engine::SceneSingleton<CarControls> {
 public:
  engine::Ref<engine::GameObject> steerIcon;  // shown while the buttons are on
  engine::Ref<engine::GameObject> tiltIcon;   // shown while the steering wheel is on
  engine::Ref<engine::GameObject> arrowIcon;  // shown while tilt is on
  bool isAutoRace = false;                    // kept for the scene; nothing reads it
  int currentControl = 0;                     // the active scheme

  /// Registers this component as Instance.
  void awake() override;
  /// Applies the stored scheme; a stored value outside 0-2 is reported and applies nothing.
  void start() override;

  /// Selects the next scheme (after 2, or after a value outside 0-2: 0), logs
  /// "current control : <n>", applies and stores it, and plays the click.
  void changeControls();
  /// Returns the scheme after `scheme` in the cycle 0, 1, 2 (anything else: 0).
  static int nextScheme(int scheme);
  /// Applies scheme 0: both vehicle steering switches off, steerIcon shown.
  void setSimpleButtonsControls();
  /// Applies scheme 1: the on-screen steering wheel on, tiltIcon shown.
  void setSteeringControls();
  /// Applies scheme 2: tilt steering on, arrowIcon shown.
  void setAccelerometerControls();

 private:
  // Applies `scheme` when it is 0-2 and returns whether it was.
  bool apply(int scheme);
  void showIcons(bool steer, bool tilt, bool arrow);
};
