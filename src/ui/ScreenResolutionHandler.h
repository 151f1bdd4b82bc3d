#pragma once

#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class CanvasScaler;
}

namespace Ravelin {

/// Chooses the layout for the screen, on the first frame of its scene and again whenever the
/// screen's shape changes (a phone turned, a window resized). A phone's safe area (its shorter
/// side under 500 points) gets the phone form of its orientation: every canvas scaler draws
/// kPhonePointsPerUnit points a unit, and each FormPlacement moves its element to that form's
/// place. Otherwise the reference layout fits: above an aspect ratio of 2.0 of the part inside
/// the safe insets the scalers match the height, above 1.7 mostly (0.8); else each keeps the
/// value it had when first seen.
class ScreenResolutionHandler : public engine::Component {
 public:
  /// Applies the layout switch.
  void start() override;
  /// Applies it again when the screen's size or safe insets changed since.
  void update() override;

  /// Applies the form of the screen to every canvas scaler and FormPlacement, inactive ones too,
  /// and to every copy made later from a template alive now.
  void setMultiResolutionScreens();

 private:
  // Each scaler seen, with the match it had then.
  std::vector<std::pair<engine::Ref<engine::CanvasScaler>, float>> authored_;
  int seen_[7] = {};  // screen width, height, the four insets and millipixels per point applied for
};

}  // namespace Ravelin
