#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"

namespace Ravelin {

/// Watches the back key (Escape). A press closes the topmost open dialog or panel that has a
/// BackKeyTarget, as its own close button would; with none open it opens a copy of the scene's
/// exit dialog and slows the game behind it to the paused time scale.
class GameBackHandler : public engine::Component, public engine::SceneSingleton<GameBackHandler> {
 public:
  engine::Prefab exitDialogTemplate;           // the whole dialog, with its own buttons and handler
  engine::Ref<engine::GameObject> exitDialog;  // the copy on screen; null until the first one
  bool isDialogOpen = false;

  /// Registers this handler as Instance.
  void awake() override;
  /// Handles the back key when it went down this frame.
  void update() override;

  /// Opens the exit dialog and pauses, unless one is open already. Remembers the time scale and
  /// volume it found, for the dialog's No.
  void showBackDialog();

  /// What every exit dialog's No does: brings back the time scale and volume from before the
  /// dialog opened (normal speed without a back handler), destroys `dialog` at the end of the
  /// frame, clicks and lets the back key open a new dialog.
  static void closeExitDialog(engine::GameObject& dialog);

 private:
  float timeScaleBeforeDialog_ = 1.0f;
  float volumeBeforeDialog_ = 1.0f;
  bool heldCountdown_ = false;  // the dialog held the level's countdown and lets it go on closing
};

}  // namespace Ravelin
