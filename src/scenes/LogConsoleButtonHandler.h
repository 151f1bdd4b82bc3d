#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Adds a "Log Console" button to the developer panel of a test build; each click shows or hides
/// the on-screen log console. Add it after the MainMenuButtonHandler so that it draws below the
/// panel's other buttons.
class LogConsoleButtonHandler : public engine::Component {
 public:
  engine::Ref<engine::GameObject> consolePanel;  // the part of the console that shows the log

  /// Draws the button; a click flips consolePanel between shown and hidden.
  void onGUI() override;
};
