#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Ravelin {

/// The settings screen, opened from the main menu and the pause screen. Every change is stored
/// at once (PlayerSettings, the control scheme's and the panel animations' own keys) and applies
/// at once; the texts show the stored values. Resetting progress asks first.
class SettingsHandler : public engine::Component {
 public:
  engine::Ref<engine::GameObject> settingsScreen;  // inactive until opened
  engine::Ref<engine::GameObject> resetDialog;     // the confirmation; inactive until asked
  engine::Ref<engine::GameObject> fullScreenRow;   // shown only where a window can go fullscreen
  engine::Ref<engine::RectTransform> fullScreenButton;  // the row's value, which switches it
  engine::Ref<engine::Text> musicText, effectsText, controlsText, animationsText, graphicsText,
      ghostText, fullScreenText;
  engine::Ref<engine::Image> musicIcon, effectsIcon;  // sound on, or sound off at volume 0

  /// Shows the current values and the screen; clicks.
  void open();
  /// Hides the screen; clicks.
  void close();
  /// Lower or raise a volume by a tenth; click.
  void musicDown();
  void musicUp();
  void effectsDown();
  void effectsUp();
  /// Selects the next control scheme, as the HUD's change-controls button does (and through it
  /// when the scene has one, so the level's controls change at once); click.
  void nextControlScheme();
  /// Switches panel slide-in animations; click.
  void toggleAnimations();
  /// Switches graphics quality between high and low; click.
  void toggleGraphics();
  /// Shows or hides the best run's ghost; click.
  void toggleGhost();
  /// Switches the window between fullscreen and windowed; click.
  void toggleFullScreen();
  /// Opens the confirmation that says what resetting loses; click.
  void askResetProgress();
  /// Deletes all progress (keeping the settings), closes the confirmation, and reloads the main
  /// menu so no screen shows what is gone; click.
  void resetProgressYes();
  /// Closes the confirmation; nothing is deleted; click.
  void resetProgressNo();

  /// Puts the stored values into the texts.
  void refresh();
  /// While the screen shows: shows or hides the fullscreen row as the platform allows, marks its
  /// value's rectangle as the fullscreen switch (Screen::setFullScreenSwitch) unless the reset
  /// confirmation covers it, and shows the switch's state, which a browser may change by itself.
  void update() override;

 private:
  void changeVolume(float (*read)(), void (*write)(float), int tenths);
  // Shows the new value and clicks.
  void changed();
};

}  // namespace Ravelin
