#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

/// A spring or piston prop: snaps its z-scale between minScale and maxScale, one beat every
/// gapTime seconds of scaled time, the first beat 1 s after its first frame. No interpolation.
class SpringHandler : public engine::Component {
 public:
  float maxScale = 1.0f;  // extended z-scale
  float minScale = 0.0f;  // compressed z-scale
  float gapTime = 3.0f;   // seconds between beats, read once on the first frame

  /// Starts the beats; a gapTime of 0 or below logs one error line and the spring stays still.
  void start() override;
  /// Performs one beat: sets the local scale to (1, 1, minScale or maxScale), alternating.
  void moveSpring();

 private:
  engine::Vector3 movingDirection{1.0f, 1.0f, 0.0f};  // the local scale a beat writes
  bool status = false;                                // true: the next beat extends
};
