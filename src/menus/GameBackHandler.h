#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace Ravelin {

/// Watches the back key (Escape): opens a copy of the scene's exit dialog and slows the game
/// behind it to the paused time scale. Further presses are ignored while `isDialogOpen` is set.
class GameBackHandler : public engine::Component {
 public:
  /// Returns the back-key handler of the current scene; a later one replaces an earlier one.
  static engine::Ref<GameBackHandler> Instance();

  engine::Prefab exitDialogTemplate;           // the whole dialog, with its own buttons and handler
  engine::Ref<engine::GameObject> exitDialog;  // the copy on screen; null until the first one
  bool isDialogOpen = false;

  /// Registers this handler as Instance.
  void awake() override;
  /// Opens the dialog when the back key went down this frame.
  void update() override;

  /// Opens the exit dialog and pauses, unless one is open already.
  void showBackDialog();

  /// Restores normal speed, destroys `dialog` at the end of the frame and clicks: what every exit
  /// dialog's No does. Leaves `isDialogOpen` as it is.
  static void closeExitDialog(engine::GameObject& dialog);

 private:
  static engine::RunStatic<engine::Ref<GameBackHandler>> instance;
};

}  // namespace Ravelin
