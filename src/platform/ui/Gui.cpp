/*
 * Forwards the static immediate-mode calls to the GuiModule of the running engine, looked up anew
 * on each call. Without a module, drawing calls log an error and buttons report no click.
 */
#include "platform/ui/Gui.h"

#include "platform/core/Log.h"
#include "platform/ui/GuiModule.h"

namespace engine {
namespace {

GuiModule* moduleFor(std::string_view call) {
  GuiModule* module = GuiModule::current();
  if (!module) Log::error(std::string(call) + " needs a GuiModule, and none is installed; nothing was drawn");
  return module;
}

}  // namespace

bool Gui::button(std::string_view label) {
  GuiModule* module = moduleFor("Gui::button");
  return module && module->button(label);
}

bool Gui::button(Rect rect, std::string_view label) {
  GuiModule* module = moduleFor("Gui::button");
  return module && module->button(rect, label);
}

void Gui::label(std::string_view text) {
  if (GuiModule* module = moduleFor("Gui::label")) module->label(text);
}

void Gui::label(Rect rect, std::string_view text) {
  if (GuiModule* module = moduleFor("Gui::label")) module->label(rect, text);
}

// Without a module no pass will ever answer, so the request comes back already done and not
// clicked; a caller polling done() stops at once.
std::shared_ptr<const GuiClickRequest> Gui::queueClick(std::string label) {
  if (GuiModule* module = GuiModule::current()) return module->queueClick(std::move(label));
  // The message reads the label, so it must be built before the label is moved into the request.
  Log::error("Gui::queueClick('" + label + "') needs a GuiModule, and none is installed");
  auto refused = std::make_shared<GuiClickRequest>(std::move(label));
  refused->done_ = true;
  return refused;
}

}  // namespace engine
