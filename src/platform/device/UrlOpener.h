#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Opens links with the system. Only http, https and market URLs are accepted. Headless (the
/// default) each accepted URL is logged and recorded; on the desktop it is also passed as one
/// argument to the launcher program (xdg-open), started directly, never through a shell; in the
/// browser it opens in a new tab.
class UrlOpener {
 public:
  /// Opens `url`; logs "Opening URL: <url>". A refused or malformed URL logs one error line.
  static void open(std::string_view url);
  /// Returns the URLs accepted in this run, oldest first (for tests and automation).
  static const std::vector<std::string>& openedUrls();
  /// Sets headless (record only) or desktop (record and launch) mode for this run.
  static void setHeadless(bool headless);
  /// Returns whether URLs are only recorded.
  static bool isHeadless();
  /// Replaces the launcher program for this run (found on PATH unless it contains a slash).
  static void setLauncher(std::string program);
};

}  // namespace engine
