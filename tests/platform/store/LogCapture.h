#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace engine::test {

/// Records every error line logged while it lives.
class LogCapture {
 public:
  LogCapture()
      : id_(Log::addListener([this](const LogMessage& m) {
          if (m.type == LogType::Error) errors_.push_back(m.message);
        })) {}
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { Log::removeListener(id_); }

  /// Returns the error lines seen so far, oldest first.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::vector<std::string> errors_;
  Log::ListenerId id_;
};

}  // namespace engine::test
