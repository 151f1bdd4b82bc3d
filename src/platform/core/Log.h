#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Severity of a log line, in rising order.
enum class LogType { Info, Warning, Error, Assert, Exception };

/// Returns the fixed lower-case name of a log type ("info", "warning", "error", "assert", "exception").
std::string_view logTypeName(LogType type);

/// One line handed to listeners.
struct LogMessage {
  LogType type = LogType::Info;
  std::string message;
  std::string stackTrace;  // where the line came from; empty when unknown
};

/// The run's log: plain lines to stderr plus a listener list. Main thread only.
class Log {
 public:
  using Listener = std::function<void(const LogMessage&)>;
  using ListenerId = std::uint64_t;

  /// Writes an info line.
  static void info(std::string_view message);
  /// Writes a warning line.
  static void warning(std::string_view message);
  /// Writes an error line.
  static void error(std::string_view message);
  /// Writes a line of the given type; stderr gets "[type] message", listeners get the record.
  static void write(LogType type, std::string_view message, std::string_view stackTrace = {});

  /// Adds a listener called for every later line; returns an id for removeListener.
  static ListenerId addListener(Listener listener);
  /// Removes a listener; unknown ids are ignored. Safe to call from inside a listener.
  static void removeListener(ListenerId id);

  /// Turns the stderr copy on or off (tests keep it on; benchmarks may silence it).
  static void setEchoToStderr(bool echo);

  /// Drops every listener and restores stderr echo; called when an Engine run ends.
  static void reset();
};

}  // namespace engine
