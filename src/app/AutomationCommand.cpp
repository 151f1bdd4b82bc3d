/*
 * Splits a script line into its command word, trimmed text and blank-separated arguments, so " set
 * Level 3 " gives "set", "Level 3" and two arguments.
 */
#include "app/AutomationCommand.h"

#include <sstream>

namespace {
std::string trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}
}  // namespace

bool AutomationCommand::parse(const std::string& source, int line, AutomationCommand& out) {
  std::string body = trim(source);
  if (body.empty() || body[0] == '#') return false;
  // Clears whatever an earlier line left in a reused command, since args is only appended to.
  out = {};
  out.line = line;
  std::size_t space = body.find_first_of(" \t");
  out.name = body.substr(0, space);
  out.text = space == std::string::npos ? std::string{} : trim(body.substr(space));
  std::istringstream words(out.text);
  for (std::string w; words >> w;) out.args.push_back(w);
  return true;
}
