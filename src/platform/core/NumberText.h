#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Reads a whole decimal number such as "0.25", "-3" or "1e-4" from `text` into `out`; false for
/// anything else (blanks, a '+' sign, hex, "inf", "nan", trailing characters, a value beyond a
/// double's range). Locale-independent, and portable to standard libraries whose std::from_chars
/// has no floating-point overloads.
bool parseDecimal(std::string_view text, double& out);

/// Returns the shortest decimal text that reads back as `value` ("0", "0.1", "0.016666668",
/// "1e-05"), locale-independent; "inf", "-inf" or "nan" for those.
std::string shortestDecimal(float value);

}  // namespace engine
