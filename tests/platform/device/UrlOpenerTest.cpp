/*
 * Checks which addresses Application::openUrl accepts, what it logs for them, and how a desktop
 * run hands one to a launcher program. While headless, an accepted address is recorded in
 * UrlOpener::openedUrls() and logged, so the first two tests start no program. The other two set a
 * launcher first and then turn headless off. The recorded list is static state that tests compare
 * as a whole, so it has to be empty when a test begins.
 */
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/Application.h"
#include "platform/device/UrlOpener.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::Application;
using engine::UrlOpener;
using testing_support::TempFolder;

class UrlOpenerTest : public testing_support::EngineFixture {};

TEST_F(UrlOpenerTest, HeadlessRecordsAndLogsAcceptedUrls) {
  ASSERT_TRUE(Application::isHeadless());  // every run starts headless
  const std::vector<std::string> urls = {
      "https://example.com/privacy",
      "http://example.com",
      "market://details?id=" + Application::identifier(),
      "HTTPS://EXAMPLE.COM/upper-case-scheme",
  };
  for (const std::string& url : urls) Application::openUrl(url);
  // Compares order and spelling too: the upper-case scheme is accepted but recorded as written,
  // not lowered.
  EXPECT_EQ(UrlOpener::openedUrls(), urls);
  for (const std::string& url : urls) EXPECT_EQ(log.count("Opening URL: " + url), 1) << url;
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(UrlOpenerTest, RefusesOtherSchemesWithOneErrorLine) {
  struct Case {
    const char* url;
    const char* because;
  };
  const Case cases[] = {
      {"file:///etc/passwd", "not allowed"},
      {"javascript:alert(1)", "not allowed"},
      {"ftp://example.com", "not allowed"},
      {"mailto:someone@example.com", "not allowed"},
      {"example.com/no-scheme", "no scheme"},
      {"", "no scheme"},
      {"://example.com", "no scheme"},
      {"1http://example.com", "no scheme"},
      {"https:", "nothing follows"},
      {"https://example.com/\nInjected line", "control characters"},
  };
  for (const Case& c : cases) {
    // Without this, the counts below would include the lines of earlier cases.
    log.clear();
    Application::openUrl(c.url);
    EXPECT_EQ(log.errorCount(), 1) << c.url;
    EXPECT_EQ(log.countContaining(c.because), 1) << c.url;
    EXPECT_EQ(log.countContaining("Opening URL"), 0) << c.url;
  }
  EXPECT_TRUE(UrlOpener::openedUrls().empty());
}

TEST_F(UrlOpenerTest, DesktopPassesTheUrlAsOneArgumentWithoutAShell) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  std::filesystem::path out = folder.path() / "args.txt";
  std::filesystem::path launcher = folder.path() / "fake-opener";
  // Writes its argument count and each argument on its own line, then renames into place.
  TempFolder::writeBytes(launcher, "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" +
                                       out.string() + ".tmp' && mv '" + out.string() + ".tmp' '" +
                                       out.string() + "'\n");
  ::chmod(launcher.c_str(), 0755);
  // Set before headless goes off, so openUrl runs the script rather than the machine's own opener.
  UrlOpener::setLauncher(launcher.string());
  Application::setHeadless(false);

  // A shell would split this at the space and semicolon, run touch, and expand $(id) and the
  // backticks. Passed as one argument, it comes back unchanged with a count of 1, and no "pwned"
  // file appears.
  const std::string url = "https://example.com/a b;touch " + (folder.path() / "pwned").string() + "?x=$(id)&y=`id`";
  Application::openUrl(url);

  // Waits for the child to write its file; the bound only keeps a broken run from hanging.
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) {
    // At most 500 waits of 10 ms, about 5 seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(std::filesystem::exists(out));
  EXPECT_EQ(TempFolder::readBytes(out), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "pwned"));
  EXPECT_EQ(UrlOpener::openedUrls(), std::vector<std::string>{url});
}

TEST_F(UrlOpenerTest, DesktopReportsALauncherThatCannotStart) {
  UrlOpener::setLauncher("/nonexistent/curbside-no-such-opener");
  Application::setHeadless(false);
  Application::openUrl("https://example.com");
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_EQ(log.countContaining("couldn't be started"), 1);
}

}  // namespace
