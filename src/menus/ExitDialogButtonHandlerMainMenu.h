#pragma once

#include "platform/core/Component.h"

namespace Ravelin {

/// Exit dialog buttons that always quit the app. Sits on the dialog's root object.
class ExitDialogButtonHandlerMainMenu : public engine::Component {
 public:
  /// Restores normal speed, closes the dialog and clicks. The back handler's isDialogOpen stays
  /// set, so the back key opens no further dialog until the scene is loaded again.
  void ExitNoPressed();
  /// Clicks, slows to the paused time scale, logs "Quitting Application" and quits.
  void ExitYesPressed();
};

}  // namespace Ravelin
