#pragma once

#include "platform/core/Component.h"

namespace Ravelin {

/// Exit dialog buttons that always lead back to the main menu. Sits on the dialog's root object.
class ExitDialogButtonHandlerGamePlay : public engine::Component {
 public:
  /// Restores normal speed, closes the dialog, clicks and lets the back key open a new one.
  void ExitNoPressed();
  /// Restores normal speed, opens the main menu through the loading scene and clicks.
  void ExitYesPressed();
};

}  // namespace Ravelin
