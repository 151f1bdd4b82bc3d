#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// The clipboard's text: the system's once a window installs it, until then (tests, headless
/// runs) one of the run's own. A system clipboard that refuses a call leaves the run's own to
/// answer, so a copy is never lost within the run.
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
};

}  // namespace engine
