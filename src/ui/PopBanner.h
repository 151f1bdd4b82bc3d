#pragma once

#include "platform/core/Component.h"

namespace Ravelin {

/// A big word that pops up on screen for a moment ("Parked!"): show() activates the own object,
/// which swells from small past full size and settles within `popSeconds`, stays until
/// `holdSeconds` have passed since the show, then hides. Timed in real seconds, so it plays the
/// same at the paused time scale a finished level switches to.
class PopBanner : public engine::Component {
 public:
  float holdSeconds = 1.5f;  // real seconds on screen
  float popSeconds = 0.3f;   // real seconds of the swell and settle
  float overshoot = 0.25f;   // extra scale at the top of the swell

  /// Shows the banner from the start of its pop, activating its object.
  void show();
  /// Scales the object for this frame and hides it once its time is up.
  void update() override;

 private:
  // The scale the pop has `seconds` after the show.
  float scaleAt(float seconds) const;

  float shownFor_ = 0.0f;  // real seconds since the show
};

}  // namespace Ravelin
