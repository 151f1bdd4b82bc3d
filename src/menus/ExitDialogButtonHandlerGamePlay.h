#pragma once

#include "platform/core/Component.h"

namespace Ravelin {

/// Exit dialog buttons that always lead back to the main menu. Sits on the dialog's root object.
class ExitDialogButtonHandlerGamePlay : public engine::Component {
 public:
  /// Restores normal speed, closes the dialog and clicks. The back handler's isDialogOpen stays
  /// set, so the back key opens no further dialog until the scene is loaded again.
  void ExitNoPressed();
  /// Restores normal speed, opens the main menu through the loading scene and clicks.
  void ExitYesPressed();
};

}  // namespace Ravelin
