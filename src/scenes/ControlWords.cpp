/*
 * Swaps the {name} marks in a hint for words that fit the player's input. current() picks the
 * scheme from the last kind of input and the car's controls, and written() uses such a value to
 * choose the column of kWords it copies from.
 */
#include "scenes/ControlWords.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "level/CarControls.h"
#include "platform/core/Input.h"

namespace control_words {
namespace {

struct Word {
  std::string_view name;                 // between the braces
  // Indexed by the value of Controls, so the four texts stand in the enum's order: Keys,
  // TouchButtons, TouchWheel, Tilt.
  std::array<std::string_view, 4> text;  // by Controls
};

constexpr std::array<Word, 3> kWords{{
    {"gas", {"GAS (W or Up)", "GAS", "GAS", "GAS"}},
    {"brake", {"BRAKE (S or Down)", "BRAKE", "BRAKE", "BRAKE"}},
    {"steer", {"STEER (A/D or Left/Right)", "STEER (the arrows)", "Turn the WHEEL", "TILT the screen"}},
}};

}  // namespace

std::string written(const std::string& hint, Controls controls) {
  std::string out;
  std::size_t at = 0;
  while (at < hint.size()) {
    const std::size_t open = hint.find('{', at);
    const std::size_t close = open == std::string::npos ? open : hint.find('}', open);
    // No closed pair of braces is left, so the append after the loop copies the rest as it is.
    if (close == std::string::npos) break;
    out.append(hint, at, open - at);
    const std::string_view name = std::string_view(hint).substr(open + 1, close - open - 1);
    const Word* word = nullptr;
    for (const Word& w : kWords) {
      if (w.name == name) word = &w;
    }
    if (word) {
      out += word->text[static_cast<std::size_t>(controls)];
    } else {
      out.append(hint, open, close - open + 1);
    }
    at = close + 1;
  }
  out.append(hint, std::min(at, hint.size()));
  return out;
}

Controls current() {
  if (!engine::Input::touchedLast()) return Controls::Keys;
  const engine::Ref<CarControls> controls = CarControls::Instance();
  // Without a CarControls instance the scheme counts as 0, which gives the buttons.
  switch (controls ? controls->currentControl : 0) {
    case 1: return Controls::TouchWheel;
    case 2: return Controls::Tilt;
    default: return Controls::TouchButtons;
  }
}

}  // namespace control_words
