#include "platform/device/TextInput.h"

#include <utility>

#include "platform/core/RunStatic.h"

namespace engine {
namespace {

struct TextInputState {
  std::function<void(bool)> show;
  bool on = false;
};

RunStatic<TextInputState> textInput;

void set(bool on) {
  if (textInput->on == on) return;
  textInput->on = on;
  if (textInput->show) textInput->show(on);
}

}  // namespace

void TextInput::install(std::function<void(bool)> show) {
  textInput->show = std::move(show);
  // The system starts in the state the run is in, so a window opened mid-entry still types.
  if (textInput->show) textInput->show(textInput->on);
}

void TextInput::start() { set(true); }

void TextInput::stop() { set(false); }

bool TextInput::active() { return textInput->on; }

}  // namespace engine
