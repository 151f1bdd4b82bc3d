/*
 * Writes each log line to stderr while echo is on, then hands it to the registered listeners. All
 * calls share one process-wide state, and delivery allows listeners to log, add or remove
 * listeners while it runs.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct Entry {
  Log::ListenerId id;
  Log::Listener listener;
};

struct LogState {
  std::vector<Entry> listeners;
  Log::ListenerId nextId = 1;
  bool echo = true;
  int depth = 0;  // a listener that logs must not recurse without end
};

// Built on first use, so logging works even from another file's static initialisers.
LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

std::string_view logTypeName(LogType type) {
  switch (type) {
    case LogType::Info: return "info";
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    case LogType::Assert: return "assert";
    case LogType::Exception: return "exception";
  }
  return "info";
}

void Log::info(std::string_view message) { write(LogType::Info, message); }
void Log::warning(std::string_view message) { write(LogType::Warning, message); }
void Log::error(std::string_view message) { write(LogType::Error, message); }

void Log::write(LogType type, std::string_view message, std::string_view stackTrace) {
  LogState& s = state();
  if (s.echo) {
    std::string_view name = logTypeName(type);
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(message.size()), message.data());
  }
  // Depths 0 to 4 deliver, so five nested writes reach listeners; a sixth is only echoed.
  if (s.depth > 4) return;
  ++s.depth;
  LogMessage record{type, std::string(message), std::string(stackTrace)};
  // Copy ids first: a listener may add or remove listeners while we deliver.
  std::vector<ListenerId> ids;
  ids.reserve(s.listeners.size());
  for (const Entry& e : s.listeners) ids.push_back(e.id);
  for (ListenerId id : ids) {
    // Each id is looked up again, so a listener removed during delivery is no longer called and
    // one added waits for the next line.
    for (const Entry& e : s.listeners) {
      if (e.id == id) {
        // The call runs on a copy because the listener may remove itself or make the vector
        // reallocate, leaving `e` dangling.
        Listener copy = e.listener;
        copy(record);
        break;
      }
    }
  }
  --s.depth;
}

Log::ListenerId Log::addListener(Listener listener) {
  LogState& s = state();
  ListenerId id = s.nextId++;
  s.listeners.push_back({id, std::move(listener)});
  return id;
}

void Log::removeListener(ListenerId id) {
  auto& v = state().listeners;
  std::erase_if(v, [id](const Entry& e) { return e.id == id; });
}

void Log::setEchoToStderr(bool echo) { state().echo = echo; }

// nextId is kept, so an id from before the reset can't remove a listener added later.
void Log::reset() {
  LogState& s = state();
  s.listeners.clear();
  s.echo = true;
}

}  // namespace engine
