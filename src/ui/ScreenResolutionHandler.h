#pragma once

#include "platform/core/Component.h"

namespace Ravelin {

/// Adapts every UI canvas scaler to wide screens once, on the first frame of its scene: above
/// an aspect ratio of 2.0 they match the height, above 1.7 mostly (0.8); others stay as set.
class ScreenResolutionHandler : public engine::Component {
 public:
  /// Applies the layout switch.
  void start() override;

  /// Sets the width-or-height match of every canvas scaler, inactive ones too, and of every copy
  /// made later from a template alive now, for the screen.
  void setMultiResolutionScreens();
};

}  // namespace Ravelin
