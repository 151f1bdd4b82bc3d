#include "ui/ConsoleLogHandler.h"

#include <cstddef>
#include <utility>

#include "platform/core/GameObject.h"

namespace Ravelin {
namespace {

constexpr std::size_t kMaxUnits = 10000;   // UTF-16 code units before the cut
constexpr std::size_t kKeptUnits = 8000;   // UTF-16 code units kept by the cut

// The console is measured in UTF-16 code units while the text is UTF-8: a four-byte sequence
// is two units, every other sequence one.
bool startsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }
std::size_t unitsOf(unsigned char lead) { return lead >= 0xF0 ? 2 : 1; }

std::size_t utf16Length(const std::string& text) {
  std::size_t units = 0;
  for (unsigned char byte : text) {
    if (startsCharacter(byte)) units += unitsOf(byte);
  }
  return units;
}

// Returns the tail of `text` of at most `keep` units, cut between characters.
std::string tail(const std::string& text, std::size_t keep) {
  std::size_t units = 0;
  std::size_t cut = text.size();
  for (std::size_t i = text.size(); i-- > 0;) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!startsCharacter(byte)) continue;
    if (units + unitsOf(byte) > keep) break;
    units += unitsOf(byte);
    cut = i;
  }
  return text.substr(cut);
}

}  // namespace

void ConsoleLogHandler::onEnable() {
  if (!textBox) {
    // Written before subscribing, so the console never records its own complaint.
    engine::Log::error("ConsoleLogHandler on '" + gameObject().name() +
                       "' has no textBox; log lines are not shown");
  }
  listener_ = engine::Log::addListener([this](const engine::LogMessage& line) {
    HandleLog(line.message, line.stackTrace, line.type);
  });
}

void ConsoleLogHandler::onDisable() { engine::Log::removeListener(listener_); }

void ConsoleLogHandler::HandleLog(const std::string& logString, const std::string& stackTrace,
                                  engine::LogType logType) {
  if (logType == engine::LogType::Warning || !printLog || !textBox) return;
  std::string text = textBox->text();
  switch (logType) {
    case engine::LogType::Error:
      text += "<color=red>" + logString + "</color>\n";
      break;
    case engine::LogType::Info:
      text += logString + "\n";
      break;
    default:  // assert and exception show only their stack trace
      break;
  }
  if (printStackTrace) text += stackTrace + "\n";
  if (utf16Length(text) > kMaxUnits) text = tail(text, kKeptUnits);
  textBox->setText(std::move(text));
}

void ConsoleLogHandler::clearTextArea() {
  if (textBox) textBox->setText("");
}

void ConsoleLogHandler::toggleLogStatus(bool status) { printLog = status; }

void ConsoleLogHandler::toggleStackTrace(bool status) { printStackTrace = status; }

}  // namespace Ravelin
