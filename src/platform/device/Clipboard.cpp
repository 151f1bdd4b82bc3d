#include "platform/device/Clipboard.h"

#include <utility>

#include "platform/core/RunStatic.h"

namespace engine {
namespace {

struct State {
  Clipboard::System system;
  std::string own;
};

RunStatic<State> state;

}  // namespace

void Clipboard::install(System system) { state->system = std::move(system); }

bool Clipboard::setText(const std::string& text) {
  state->own = text;
  return state->system.put && state->system.put(text);
}

std::string Clipboard::text() {
  if (state->system.take) {
    if (std::optional<std::string> text = state->system.take()) return *text;
  }
  return state->own;
}

}  // namespace engine
