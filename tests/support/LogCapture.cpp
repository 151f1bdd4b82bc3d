/*
 * Subscribes to the engine's log for the object's lifetime, copies each message into `lines_` in
 * arrival order, and answers queries by scanning that list.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace testing_support {

// The listener holds `this`, so the object can't be copied and the destructor must unregister it;
// a later log line would otherwise write into a dead object.
LogCapture::LogCapture()
    : id_(engine::Log::addListener([this](const engine::LogMessage& m) { lines_.push_back(m); })) {}

LogCapture::~LogCapture() { engine::Log::removeListener(id_); }

int LogCapture::count(std::string_view message) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const auto& m) { return m.message == message; }));
}

int LogCapture::countContaining(std::string_view part) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& m) {
    return m.message.find(part) != std::string::npos;
  }));
}

// Whatever is neither Info nor Warning counts as an error, here and in `errors`.
int LogCapture::errorCount() const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [](const auto& m) {
    return m.type != engine::LogType::Info && m.type != engine::LogType::Warning;
  }));
}

std::vector<std::string> LogCapture::errors() const {
  std::vector<std::string> out;
  for (const auto& m : lines_) {
    if (m.type != engine::LogType::Info && m.type != engine::LogType::Warning) out.push_back(m.message);
  }
  return out;
}

}  // namespace testing_support
