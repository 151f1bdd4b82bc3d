#pragma once

#include <string>
#include <vector>

/// One line of an automation script: the command word and its arguments, with where it stood.
struct AutomationCommand {
  int line = 0;
  std::string name;
  std::vector<std::string> args;  // the rest of the line split on blanks; `text` keeps it whole
  std::string text;               // everything after the command word, trimmed

  /// Splits one script line; returns false for blank lines and comments (# ...).
  static bool parse(const std::string& source, int line, AutomationCommand& out);
};
