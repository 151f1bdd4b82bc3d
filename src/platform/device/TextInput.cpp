#include "platform/device/TextInput.h"

#include <utility>

#include "platform/core/RunStatic.h"

namespace engine {
namespace {

struct State {
  std::function<void(bool)> show;
  bool on = false;
};

RunStatic<State> state;

void set(bool on) {
  if (state->on == on) return;
  state->on = on;
  if (state->show) state->show(on);
}

}  // namespace

void TextInput::install(std::function<void(bool)> show) {
  state->show = std::move(show);
  // The system starts in the state the run is in, so a window opened mid-entry still types.
  if (state->show) state->show(state->on);
}

void TextInput::start() { set(true); }

void TextInput::stop() { set(false); }

bool TextInput::active() { return state->on; }

}  // namespace engine
