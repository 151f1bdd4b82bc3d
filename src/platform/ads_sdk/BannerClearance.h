#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

namespace engine {

/// Keeps a UI element laid out from the top edge clear of the banner strip there: each frame, in
/// lateUpdate, it sits at its resting anchoredPosition moved down by the band's height (plus
/// `kGap`) in its parent's units. Every element of a top row moves by the same amount, so rows
/// keep their order however tall the band is on this screen. The band is reserved whether or not
/// a banner shows, so layouts don't jump when one appears: the banner's bottom edge when visible,
/// else the simulated network's banner height below `kExpectedTopOffset` pixels.
/// Needs a RectTransform on its object; the resting position is read on awake.
class BannerClearance : public Component {
 public:
  /// Pixels below the screen's top edge where the game places a top banner.
  static constexpr int kExpectedTopOffset = 10;
  /// Pixels kept free between the band and the element.
  static constexpr float kGap = 8.0f;

  /// Returns the height in pixels from the screen's top edge that UI keeps free.
  static float bandPixels();

  /// Remembers the resting position.
  void awake() override;
  /// Sets the resting position in the parent's units (a layout chosen for the screen moved it).
  void setResting(Vector2 units) { resting_ = units; }
  /// Re-places the element for the current banner and screen.
  void lateUpdate() override;

 private:
  Vector2 resting_;
};

}  // namespace engine
