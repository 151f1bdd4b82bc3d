#pragma once

#include "platform/core/EngineModule.h"

/// `--photo-mode`: each time the gameplay scene or the garage loads, puts the screenshot tool
/// (ScreenShotScript, AllowMovement on) on the camera looked through, with a FlyCameraHandOver
/// that lets the follow camera or the garage's turntable stand aside once the player flies. On a
/// follow camera the tool goes on the object the follow camera moves, so it flies and looks
/// along the world's axes. The tool undoes the game's pause (docs/photo-mode.md): never in a
/// player's game.
class PhotoMode : public engine::EngineModule {
 public:
  /// Adds photo mode to the running engine. Returns it.
  static PhotoMode& install();

  void sceneLoaded() override;
};
