#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Ravelin {

/// A one-line text box the keyboard types into while it has the focus: typed characters go in at
/// the caret, Backspace takes the one before it, Left and Right move it, Return commits. At most
/// maxChars characters (UTF-8 code points, as level files count them): typing past that is
/// refused. The back key is the owner's (a back-key target on its panel calling cancel()), so a
/// dialog behind never sees it. Shows its text with a "|" caret in `display`.
class TextEntry : public engine::Component {
 public:
  engine::Ref<engine::Text> display;
  std::size_t maxChars = 200;
  // At most this many characters show, those round the caret, "..." where more go on (0: all).
  std::size_t shownChars = 0;
  engine::Event<const std::string&> onCommit;  // the text as it stands, once per commit
  engine::Event<> onCancel;

  /// Takes the focus with `text` (cut to maxChars), the caret at its end; the system's text input
  /// goes on (the on-screen keyboard comes up).
  void begin(const std::string& text);
  /// Gives up the focus and hands the text to onCommit.
  void commit();
  /// Gives up the focus; nothing is handed on.
  void cancel();
  /// Inserts `utf8` at the caret, character by character while there is room; control characters
  /// are dropped. Returns false when a character was refused for the limit.
  bool insert(const std::string& utf8);
  /// Deletes the character before the caret; returns false at the start.
  bool backspace();
  /// Moves the caret `by` characters (negative: left), within the text.
  void moveCaret(int by);

  bool focused() const { return focused_; }
  const std::string& text() const { return text_; }
  /// Returns the caret's place, in bytes from the start of text().
  std::size_t caret() const { return caret_; }
  /// Returns how many characters the text holds.
  std::size_t length() const;

  void update() override;
  void onDisable() override;

 private:
  void show();
  void release();

  std::string text_;
  std::size_t caret_ = 0;
  bool focused_ = false;
};

}  // namespace Ravelin
