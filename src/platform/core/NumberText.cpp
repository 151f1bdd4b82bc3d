#include "platform/core/NumberText.h"

#include <locale>
#include <sstream>
#include <string>

namespace engine {

bool parseDecimal(std::string_view text, double& out) {
  if (text.empty() || text.front() == '+') return false;
  for (char c : text) {
    const bool digit = c >= '0' && c <= '9';
    if (!digit && c != '-' && c != '+' && c != '.' && c != 'e' && c != 'E') return false;
  }
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  // Out-of-range input sets failbit; anything left unread means it wasn't one number.
  if (in.fail() || in.peek() != std::char_traits<char>::eof()) return false;
  out = value;
  return true;
}

std::string shortestDecimal(float value) {
  // Nine significant digits always read back as the same float; fewer often do.
  std::string text;
  for (int digits = 1; digits <= 9; ++digits) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(digits);
    out << value;
    text = out.str();
    double back = 0;
    if (!parseDecimal(text, back) || static_cast<float>(back) == value) break;
  }
  return text;
}

}  // namespace engine
