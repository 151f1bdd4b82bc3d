#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// The clipboard's text: the system's once a window installs it (the desktop's, or the browser
/// page's), until then (tests, headless runs) one of the run's own. A system clipboard that
/// refuses a call leaves the run's own to answer, so a copy is never lost within the run.
class Clipboard {
 public:
  struct System {
    std::function<bool(const std::string&)> put;        // returns whether the system took it
    std::function<std::optional<std::string>()> take;  // nullopt when it has no text
  };

  /// Makes `system` the clipboard copies go to and pastes come from (empty functions: none).
  static void install(System system);
  /// Puts `text` on the clipboard; returns whether the system's took it (false with none).
  static bool setText(const std::string& text);
  /// Returns the clipboard's text; empty when it holds none.
  static std::string text();

#ifdef __EMSCRIPTEN__
  /// Returns the page's clipboard (navigator.clipboard), reached as a page may without asking at
  /// random moments: a copy is written through (writeText, else the older copy command); a paste
  /// answers with what the page last knew it to hold: its own copy, the player's own paste
  /// (Ctrl+V, the browser's Paste) or a read made as each tap or key starts, once the browser
  /// lets the page read. Until then a paste asks the browser to read (it may show its prompt or
  /// Paste button), and the next paste has the answer.
  static System page();
#endif
};

}  // namespace engine
