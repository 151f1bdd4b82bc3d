#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The countdown's look: while the hurry warning is shown the timer text on the same object turns
/// `hurryColor` and pulses (scales about its pivot) `pulsesPerSecond` times a second of real
/// time, so it keeps beating at the paused time scale; otherwise it shows `calmColor` at rest.
/// It swells from the scale a layout gives it (a phone's smaller countdown), not from 1.
class HurryPulse : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hurryWarning;  // the Timer's HurryText
  engine::Color calmColor = engine::Color::white();
  engine::Color hurryColor{1.0f, 0.2f, 0.15f, 1.0f};
  float pulsesPerSecond = 2.0f;
  float pulseGrowth = 0.15f;  // extra scale at the top of a beat

  /// Colours and scales the text for this frame.
  void update() override;

  /// Returns whether the warning is on.
  bool hurrying() const { return hurryWarning && hurryWarning->activeInHierarchy(); }

 private:
  float rest_ = 1.0f;    // the scale at rest
  float shown_ = 1.0f;   // the scale set last frame; another one there is a new rest
};
