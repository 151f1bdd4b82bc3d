#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Ravelin {

class LoadingManager;

/// The loading scenes' progress bar: every frame it fills `fill` (a horizontally filled image)
/// to the loading manager's progress and writes it as a percentage, over the fixed wait and over
/// an asynchronous load alike.
class LoadingProgressBar : public engine::Component {
 public:
  engine::Ref<LoadingManager> loader;
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::Text> percentage;  // optional

  /// Shows the progress of this frame.
  void lateUpdate() override;
};

}  // namespace Ravelin
