#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace testing_support {

/// Records every log line written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<engine::LogMessage>& lines() const { return lines_; }
  /// Returns how many lines equal `message` exactly.
  int count(std::string_view message) const;
  /// Returns how many lines contain `part`.
  int countContaining(std::string_view part) const;
  /// Returns how many lines of at least error severity were written.
  int errorCount() const;
  /// Returns the messages of error lines, for failure output.
  std::vector<std::string> errors() const;
  void clear() { lines_.clear(); }

 private:
  engine::Log::ListenerId id_;
  std::vector<engine::LogMessage> lines_;
};

}  // namespace testing_support
