#include "app/BrowserLevelChecker.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/LevelCheck.h"

namespace {

// In the worker's own memory file system.
constexpr const char* kLevelFile = "/tmp/check-level.json";

// Starts the worker on `level`; returns a malloc'd reason it could not, or null.
EM_JS(char*, startCheckWorker, (const char* level), {
  var why = Module['curbsideCheck'] ? Module['curbsideCheck'].start(UTF8ToString(level)) : 'the check is missing from the page';
  if (!why) return 0;
  var size = lengthBytesUTF8(why) + 1;
  var out = _malloc(size);
  stringToUTF8(why, out, size);
  return out;
});

// Returns a malloc'd copy of what the worker said since the last call, a line each.
EM_JS(char*, takeCheckWorkerLines, (), {
  var lines = Module['curbsideCheck'] ? Module['curbsideCheck'].take() : String();
  var size = lengthBytesUTF8(lines) + 1;
  var out = _malloc(size);
  stringToUTF8(lines, out, size);
  return out;
});

EM_JS(void, stopCheckWorker, (), {
  if (Module['curbsideCheck']) Module['curbsideCheck'].cancel();
});

// Takes ownership of a string the page handed over.
std::string taken(char* text) {
  std::string copy = text ? text : "";
  std::free(text);
  return copy;
}

}  // namespace

extern "C" {

/// Checks the level file text `level` in the check's worker, printing its lines.
EMSCRIPTEN_KEEPALIVE int curbside_check_level(const char* level) { return BrowserLevelChecker::checkInWorker(level); }

}  // extern "C"

BrowserLevelChecker::~BrowserLevelChecker() { cancel(); }

int BrowserLevelChecker::checkInWorker(const std::string& levelText) {
  std::ofstream(kLevelFile, std::ios::binary) << levelText;
  return LevelCheck::main(kLevelFile, std::cout);
}

bool BrowserLevelChecker::start(const std::string& levelText, std::string& error) {
  cancel();
  state_ = State{};
  const std::string why = taken(startCheckWorker(levelText.c_str()));
  if (!why.empty()) {
    error = "The check could not start: " + why;
    return false;
  }
  heard_ = std::chrono::steady_clock::now();
  state_.running = true;
  return true;
}

LevelChecker::State BrowserLevelChecker::poll() {
  if (!state_.running) return state_;
  std::istringstream lines(taken(takeCheckWorkerLines()));
  for (std::string line; state_.running && std::getline(lines, line);) {
    heard_ = std::chrono::steady_clock::now();
    handle(line);
  }
  if (state_.running && std::chrono::steady_clock::now() - heard_ > kTimeout) {
    char line[80];
    std::snprintf(line, sizeof line, "the check said nothing for %lld s and was stopped",
                  static_cast<long long>(kTimeout.count()));
    finish(line);
  }
  return state_;
}

void BrowserLevelChecker::cancel() {
  if (state_.running) finish("");
  state_.running = false;
}

void BrowserLevelChecker::handle(const std::string& line) {
  if (!line.empty() && line[0] == '!') {  // the page's word: the worker failed
    finish(line.substr(1));
    return;
  }
  std::string error;
  if (state_.take(line, error)) finish(error);
}

void BrowserLevelChecker::finish(const std::string& error) {
  stopCheckWorker();
  state_.running = false;
  state_.error = error;
}
