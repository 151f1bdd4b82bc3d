/*
 * Filters links and hands accepted ones to the system. open() checks for control characters, a
 * scheme, an allowed scheme and something after the colon, in that order, and the first failure
 * logs one error and returns. An accepted URL is recorded and logged before launch(), so
 * openedUrls() lists it even if the launcher can't be started. Mode, launcher name and record
 * share one RunStatic state.
 */
#include "platform/device/UrlOpener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"

#ifndef __EMSCRIPTEN__
// POSIX leaves declaring this to the program; posix_spawnp needs it to give the child the same
// environment.
extern char** environ;
#endif

namespace engine {
namespace {

struct OpenerState {
  bool headless = true;
  std::string launcher = "xdg-open";
  std::vector<std::string> opened;
};
RunStatic<OpenerState> openerState;

// Compared with the lower-cased result of schemeOf, so entries must be lower case to match.
constexpr std::array<std::string_view, 3> kAllowedSchemes{"http", "https", "market"};

// Returns the lower-cased scheme (the part before the first ':'), or empty when there is none.
std::string schemeOf(std::string_view url) {
  std::size_t colon = url.find(':');
  // A leading colon would leave the scheme empty, and front() below needs at least one character.
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    // The cctype functions are undefined for negative values, which a plain char can hold for
    // bytes above 0x7f.
    auto u = static_cast<unsigned char>(c);
    // "example.com/a:80" stops at the slash and has no scheme, while "localhost:80" yields
    // "localhost", which open() then refuses as not allowed.
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
    scheme.push_back(static_cast<char>(std::tolower(u)));
  }
  // A scheme has to start with a letter, so "1http:" counts as having none.
  return std::isalpha(static_cast<unsigned char>(scheme.front())) ? scheme : std::string{};
}

bool hasControlCharacters(std::string_view url) {
  return std::any_of(url.begin(), url.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

#ifdef __EMSCRIPTEN__
// A new tab with no handle back to the game; a blocked pop-up is logged by the browser.
EM_JS(void, openInBrowser, (const char* url), {
  window.open(UTF8ToString(url), '_blank', 'noopener');
});

void launch(const std::string&, const std::string& url) { openInBrowser(url.c_str()); }
#else
// Starts the launcher with the URL as its only argument; a thread reaps it so no zombie is left.
void launch(const std::string& program, const std::string& url) {
  // argv takes non-const pointers, so both strings are copied; the copies only need to last until
  // the spawn call returns.
  std::string arg0 = program;
  std::string arg1 = url;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  // The error code is the return value, not errno, which is why the message uses strerror(rc).
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::error("Couldn't open URL '" + url + "': " + program + " couldn't be started (" +
               std::strerror(rc) + ")");
    return;
  }
  // The pid is captured by value because the detached thread outlives this call. Only a wait
  // interrupted by a signal is retried.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}
#endif

}  // namespace

void UrlOpener::open(std::string_view url) {
  // This message leaves the URL out, so its control characters don't reach the log. The later
  // messages quote the URL and rely on this check having run.
  if (hasControlCharacters(url)) {
    Log::error("Refused to open a URL with control characters");
    return;
  }
  std::string scheme = schemeOf(url);
  if (scheme.empty()) {
    Log::error("Refused to open URL '" + std::string(url) + "': it has no scheme");
    return;
  }
  if (std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), scheme) == kAllowedSchemes.end()) {
    Log::error("Refused to open URL '" + std::string(url) + "': scheme '" + scheme +
               "' is not allowed (only http, https, market)");
    return;
  }
  // The 1 is the colon: "http:" has 5 characters, 4 + 1, and stops here.
  if (url.size() == scheme.size() + 1) {
    Log::error("Refused to open URL '" + std::string(url) + "': nothing follows the scheme");
    return;
  }
  openerState->opened.emplace_back(url);
  Log::info("Opening URL: " + std::string(url));
  if (!openerState->headless) launch(openerState->launcher, std::string(url));
}

const std::vector<std::string>& UrlOpener::openedUrls() { return openerState->opened; }

void UrlOpener::setHeadless(bool headless) { openerState->headless = headless; }

bool UrlOpener::isHeadless() { return openerState->headless; }

void UrlOpener::setLauncher(std::string program) { openerState->launcher = std::move(program); }

}  // namespace engine
