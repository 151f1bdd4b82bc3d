#pragma once

#include "platform/core/Component.h"

namespace Ravelin {

/// Exit dialog buttons that always lead back to the main menu. Sits on the dialog's root object.
class ExitDialogButtonHandlerGamePlay : public engine::Component {
 public:
  /// Brings back the speed and volume from before the dialog, closes it, clicks and lets the back
  /// key open a new one.
  void ExitNoPressed();
  /// Opens the main menu through the loading scene at normal speed and full volume, and clicks.
  void ExitYesPressed();
};

}  // namespace Ravelin
