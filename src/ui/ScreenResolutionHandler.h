#pragma once

#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class CanvasScaler;
}

namespace Ravelin {

/// Adapts every UI canvas scaler to wide screens, on the first frame of its scene and again
/// whenever the screen's shape changes (a phone turned, a window resized): above an aspect ratio
/// of 2.0 of the part inside the safe insets they match the height, above 1.7 mostly (0.8);
/// otherwise each keeps the value it had when first seen.
class ScreenResolutionHandler : public engine::Component {
 public:
  /// Applies the layout switch.
  void start() override;
  /// Applies it again when the screen's size or safe insets changed since.
  void update() override;

  /// Sets the width-or-height match of every canvas scaler, inactive ones too, and of every copy
  /// made later from a template alive now, for the screen.
  void setMultiResolutionScreens();

 private:
  // Each scaler seen, with the match it had then.
  std::vector<std::pair<engine::Ref<engine::CanvasScaler>, float>> authored_;
  int seen_[6] = {};  // screen width, height and the four insets last applied for
};

}  // namespace Ravelin
