/*
 * Edits a line of UTF-8 text stored as bytes, with the caret kept as a byte offset. Edits and
 * moves step over whole characters, so the caret doesn't stop inside one. Each frame update()
 * feeds typed text and keys to the editing methods, which redraw through show(). Commit and cancel
 * both leave through release().
 */
#include "ui/TextEntry.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/device/TextInput.h"

namespace Ravelin {
namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Bytes of the UTF-8 character starting at `at` in `s` (1 for a stray byte).
std::size_t charBytes(const std::string& s, std::size_t at) {
  std::size_t end = at + 1;
  while (end < s.size() && continuation(s[end])) ++end;
  return end - at;
}

// Counts the bytes that begin a character, so "é", two bytes, counts as one.
std::size_t chars(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return !continuation(c); }));
}

// The byte where character `n` of `s` starts (its size past the last).
std::size_t byteOf(const std::string& s, std::size_t n) {
  std::size_t at = 0;
  for (; at < s.size() && n > 0; at += charBytes(s, at)) --n;
  return at;
}

}  // namespace

std::size_t TextEntry::length() const { return chars(text_); }

void TextEntry::begin(const std::string& text) {
  text_.clear();
  caret_ = 0;
  focused_ = true;
  // Goes through insert(), so the starting text obeys the same limit and control-character rule as
  // typing.
  insert(text);
  engine::TextInput::start();
}

void TextEntry::commit() {
  if (!focused_) return;
  // Focus goes before the event fires, so a handler that calls commit() or cancel() finds nothing
  // left to do.
  release();
  onCommit.invoke(text_);
}

void TextEntry::cancel() {
  if (!focused_) return;
  release();
  onCancel.invoke();
}

void TextEntry::release() {
  focused_ = false;
  engine::TextInput::stop();
  show();
}

bool TextEntry::insert(const std::string& utf8) {
  // The min keeps this unsigned subtraction from wrapping when maxChars is set below the present
  // length.
  std::size_t room = maxChars - std::min(maxChars, length());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t bytes = charBytes(utf8, at);
    const unsigned char first = static_cast<unsigned char>(utf8[at]);
    if (first >= 0x20 && first != 0x7F) {
      // Characters that fitted stay in; a control character never counts as refused.
      if (room == 0) {
        show();
        return false;
      }
      text_.insert(caret_, utf8, at, bytes);
      caret_ += bytes;
      --room;
    }
    at += bytes;
  }
  show();
  return true;
}

bool TextEntry::backspace() {
  if (caret_ == 0) return false;
  std::size_t from = caret_ - 1;
  while (from > 0 && continuation(text_[from])) --from;
  text_.erase(from, caret_ - from);
  caret_ = from;
  show();
  return true;
}

void TextEntry::moveCaret(int by) {
  for (; by < 0 && caret_ > 0; ++by) {
    do --caret_;
    while (caret_ > 0 && continuation(text_[caret_]));
  }
  for (; by > 0 && caret_ < text_.size(); --by) caret_ += charBytes(text_, caret_);
  show();
}

void TextEntry::update() {
  if (!focused_) return;
  const engine::InputState& input = engine::Engine::current().input();
  // Typed text goes in ahead of the keys, so a Return in the same frame commits it too.
  if (!input.typedText().empty()) insert(input.typedText());
  if (input.keyDown(engine::Key::Backspace)) backspace();
  if (input.keyDown(engine::Key::Left)) moveCaret(-1);
  if (input.keyDown(engine::Key::Right)) moveCaret(1);
  if (input.keyDown(engine::Key::Return)) commit();
}

// Does nothing unless focused, so disabling after a commit fires no onCancel.
void TextEntry::onDisable() { cancel(); }

void TextEntry::show() {
  if (!display) return;
  std::size_t from = 0, to = text_.size();
  if (shownChars > 0 && length() > shownChars) {
    // The window ends at the caret, or starts at the text's start while the caret is near it.
    const std::size_t caretChar = chars(text_.substr(0, caret_));
    // With 20 shown and the caret after character 25, first is 5 and characters 5 to 24 show.
    const std::size_t first = caretChar > shownChars ? caretChar - shownChars : 0;
    from = byteOf(text_, first);
    to = byteOf(text_, first + shownChars);
  }
  const std::string before = (from > 0 ? "..." : "") + text_.substr(from, caret_ - from);
  const std::string after = caret_ < to ? text_.substr(caret_, to - caret_) : std::string();
  const std::string more = to < text_.size() ? "..." : "";
  display->setText(focused_ ? before + "|" + after + more : before + after + more);
}

}  // namespace Ravelin
