/*
 * Forwards the app-level calls: URLs and headless mode go to UrlOpener and quitting goes to the
 * current Engine. Only the focus flag is kept here, stored inverted.
 */
#include "platform/device/Application.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"
#include "platform/device/UrlOpener.h"

namespace engine {
namespace {
// A run starts focused: RunStatic resets to false, so it holds "unfocused".
RunStatic<bool> unfocused;
}  // namespace

const std::string& Application::identifier() {
  // Built on the first call and kept from then on, so the returned reference stays valid for
  // callers that hold it.
  static const std::string id = CURBSIDE_APP_ID;
  return id;
}

void Application::openUrl(std::string_view url) { UrlOpener::open(url); }

void Application::setHeadless(bool headless) { UrlOpener::setHeadless(headless); }

bool Application::isHeadless() { return UrlOpener::isHeadless(); }

bool Application::isFocused() { return !*unfocused; }

void Application::setFocused(bool focused) { unfocused = !focused; }

void Application::quit() {
  Log::info("Application quit requested");
  Engine::current().requestQuit();
}

}  // namespace engine
