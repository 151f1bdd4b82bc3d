#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

namespace engine {

/// Scales a canvas so a layout made for a reference resolution fits the current screen. The
/// factor blends, on a logarithmic scale, between fitting the width (match 0) and the height
/// (match 1), so halfway between a screen twice and half as big as the reference gives 1.
class CanvasScaler : public Component {
 public:
  /// Returns the resolution in pixels the layout was made for; 800 × 600 unless set.
  Vector2 referenceResolution() const { return referenceResolution_; }
  /// Sets the reference resolution in pixels; a side not above 0 logs an error and is ignored.
  void setReferenceResolution(Vector2 pixels);
  /// Returns the width-or-height match, 0 (width) to 1 (height).
  float matchWidthOrHeight() const { return match_; }
  /// Sets the match, clamped to [0, 1]; a value that is not a number logs an error and is ignored.
  void setMatchWidthOrHeight(float match);
  /// Returns the points (Screen::pixelsPerPoint) a canvas unit covers, whatever the screen's
  /// size; 0 (the default) fits the reference resolution instead.
  float pointsPerUnit() const { return pointsPerUnit_; }
  /// Sets the points per unit; 0 or less fits the reference resolution again.
  void setPointsPerUnit(float points) { pointsPerUnit_ = points > 0.0f ? points : 0.0f; }
  /// Returns screen pixels per canvas unit: the points per unit when set, else the reference
  /// resolution fitted to the current Screen size less its safe insets.
  float scaleFactor() const;

 private:
  Vector2 referenceResolution_{800, 600};
  float match_ = 0.0f;
  float pointsPerUnit_ = 0.0f;
};

}  // namespace engine
