#pragma once

#include "platform/core/GameObject.h"

namespace Ravelin {
class SettingsHandler;
}

/// The settings screen both the main menu and the gameplay scene carry.
namespace settings_screen {

/// Adds a SettingsHandler to `managers` with its screen, "SettingsCanvas/SettingsScreen" (over
/// the pause screen, under dialogs; inactive), one row per setting ("MusicRow", "EffectsRow",
/// "ControlsRow", "AnimationsRow", "GraphicsRow", "GhostRow", "FullScreenRow"), "ResetButton" and
/// "BackButton", and the hidden "ResetProgressDialog". Back closes either as its own button.
Ravelin::SettingsHandler& build(engine::GameObject& managers);

}  // namespace settings_screen
