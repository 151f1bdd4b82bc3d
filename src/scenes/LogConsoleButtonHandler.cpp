/*
 * Toggles the log panel from an immediate-mode button, logging an error when no panel is set.
 */
#include "scenes/LogConsoleButtonHandler.h"

#include "platform/core/Log.h"
#include "platform/ui/Gui.h"

void LogConsoleButtonHandler::onGUI() {
  if (!engine::Gui::button("Log Console")) return;
  if (!consolePanel) {
    engine::Log::error("Log Console Missing!!!");
    return;
  }
  consolePanel->setActive(!consolePanel->activeSelf());
}
