#pragma once

#include "platform/core/Component.h"

namespace Ravelin {

/// Exit dialog buttons that always quit the app. Sits on the dialog's root object.
class ExitDialogButtonHandlerMainMenu : public engine::Component {
 public:
  /// Brings back the speed and volume from before the dialog, closes it, clicks and lets the back
  /// key open a new one.
  void ExitNoPressed();
  /// Clicks, slows to the paused time scale, logs "Quitting Application" and quits.
  void ExitYesPressed();
};

}  // namespace Ravelin
