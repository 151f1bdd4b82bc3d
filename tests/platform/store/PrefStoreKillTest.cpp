// A game killed mid-write must keep every write it finished and leave a valid file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "platform/store/PrefStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kErrorMarker = INT_MIN;

void writeAll(int fd, int value) {
  const char* bytes = reinterpret_cast<const char*>(&value);
  size_t left = sizeof value;
  while (left > 0) {
    ssize_t n = ::write(fd, bytes, left);
    if (n <= 0) _exit(3);
    bytes += n;
    left -= static_cast<size_t>(n);
  }
}

// Child side: counts up from `start`, reporting each value only after its write returned.
[[noreturn]] void runWriter(const fs::path& file, int start, int reportFd) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Log::setEchoToStderr(false);
  Log::addListener([reportFd](const LogMessage& m) {
    if (m.type == LogType::Error) writeAll(reportFd, kErrorMarker);
  });
  auto store = PrefStore::openFile(file);
  for (int i = start; i < start + 1000000; ++i) {
    store->setInt("counter", i);
    writeAll(reportFd, i);
  }
  _exit(0);
}

// Waits for the first report without consuming it; false if none comes.
bool waitForFirstReport(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 10000) == 1 && (p.revents & POLLIN);
}

std::vector<int> readReports(int fd) {
  std::vector<int> values;
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
  for (size_t i = 0; i + sizeof(int) <= bytes.size(); i += sizeof(int)) {
    int value;
    std::memcpy(&value, bytes.data() + i, sizeof value);
    values.push_back(value);
  }
  return values;
}

std::string integrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result = "could not open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    } else {
      result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

TEST(PrefStoreKillTest, KilledWriterKeepsEveryReportedWrite) {
  testing_support::TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const fs::path file = folder.path() / "prefs.sqlite";
  const unsigned seed = 20240611;
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(0, 20000);

  testing_support::LogCapture log;
  int stored = -1;  // the counter's value on disk, -1 before the first write
  int reportedRounds = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      runWriter(file, stored + 1, fds[1]);
    }
    ::close(fds[1]);
    // Odd rounds let the child get into its write loop first; even ones may kill it while opening.
    if (round % 2 == 1) {
      EXPECT_TRUE(waitForFirstReport(fds[0]));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::vector<int> reports = readReports(fds[0]);
    ::close(fds[0]);

    ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited on its own, status " << status;
    for (int value : reports) ASSERT_NE(value, kErrorMarker) << "the writer logged an error";
    // A kill before the file was first created leaves nothing to check.
    if (fs::exists(file)) {
      ASSERT_EQ(integrityCheck(file), "ok");
    }

    const int lastReported = reports.empty() ? stored : reports.back();
    if (!reports.empty()) ++reportedRounds;
    const int now = PrefStore::openFile(file)->getInt("counter", -1);
    // The write after the last report may have finished just before the kill.
    EXPECT_GE(now, lastReported);
    EXPECT_LE(now, lastReported + 1);
    ASSERT_TRUE(log.errors().empty()) << log.errors().front();
    stored = now;
  }
  EXPECT_GE(reportedRounds, 20);  // at least the rounds that waited for a report
}

}  // namespace
}  // namespace engine
