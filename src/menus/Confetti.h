#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

/// A shower of paper bits over the result screen when a level earns every star: small bright
/// rectangles drop from above the top edge, swaying and turning, and are gone after
/// `fallSeconds`. A screen effect on its own object, which should cover the screen and take no
/// taps. Real time.
class Confetti : public engine::Component {
 public:
  int pieces = 70;
  float fallSeconds = 3.0f;  // real seconds from the burst until the last bit is gone

  /// Starts the shower `afterSeconds` real seconds from now.
  void burst(float afterSeconds);

 private:
  engine::Routine falling(float afterSeconds);
};
