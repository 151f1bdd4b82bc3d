#include "ui/Typer.h"

#include <cstddef>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace Ravelin {
namespace {

// One character of a UTF-8 text: its bytes, and how many 16-bit units it takes. Typing steps by
// 16-bit units so the pace matches the text's length, but never shows half a character.
struct Character {
  std::size_t bytes = 1;
  int units = 1;
};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

Character characterAt(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  Character c;
  if (lead >= 0xC2 && lead <= 0xDF) {
    c.bytes = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    c.bytes = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    c = {4, 2};
  }
  // A broken sequence is typed byte by byte, as it came.
  if (at + c.bytes > text.size()) return {};
  for (std::size_t k = 1; k < c.bytes; ++k) {
    if (!isContinuation(static_cast<unsigned char>(text[at + k]))) return {};
  }
  return c;
}

engine::Text* ownText(engine::Component& owner) {
  auto* text = owner.gameObject().getComponent<engine::Text>();
  if (!text) {
    engine::Log::error("Typer on '" + owner.gameObject().name() + "' has no Text to type into");
  }
  return text;
}

}  // namespace

void Typer::start() {
  if (engine::Text* text = ownText(*this)) {
    words = text->text();
    startRoutine(WriteText(words));
  }
}

void Typer::showObjective(std::string objective) {
  words = std::move(objective);
  startRoutine(WriteText(words));
}

engine::Routine Typer::WriteText(std::string typed) {
  const engine::Ref<engine::Text> text(ownText(*this));
  if (!text) co_return;
  std::string shown;
  for (std::size_t at = 0; at < typed.size();) {
    const Character c = characterAt(typed, at);
    for (int unit = 1; unit <= c.units; ++unit) {
      if (unit == c.units) shown.append(typed, at, c.bytes);
      if (!text) {
        engine::Log::error("Typer on '" + gameObject().name() + "' lost its Text while typing");
        co_return;
      }
      text->setText(shown);
      engine::Log::info("HI there");
      co_await engine::waitSeconds(characterTimeGap);
    }
    at += c.bytes;
  }
}

}  // namespace Ravelin
