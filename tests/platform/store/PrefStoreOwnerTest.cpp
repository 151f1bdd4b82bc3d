// One game instance owns a store file; another on the same file only reads it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "support/LogCapture.h"
#include "RawSqlite.h"
#include "support/TempFolder.h"
#include "platform/store/PrefStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::rawQuery;
using testing_support::TempFolder;
using Persistence = PrefStore::Persistence;

constexpr const char* kReadOnlyLine = "progress is open in another Curbside; this one will not save";

class PrefStoreOwnerTest : public test::StoreFolderTest {
 protected:
  // Returns the files left beside the store under a damaged name.
  std::vector<std::string> movedAside() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      const std::string name = entry.path().filename().string();
      if (name.find(".damaged-") != std::string::npos) names.push_back(name);
    }
    return names;
  }

  fs::path file_ = folder_.path() / "prefs.sqlite";
};

// Two instances never steer each other: what one taps stays its own.
TEST_F(PrefStoreOwnerTest, ASecondInstanceShowsTheProgressButKeepsItsWritesToItself) {
  auto first = PrefStore::openFile(file_);
  first->setInt("TotalCoins", 1500);
  testing_support::LogCapture log;
  auto second = PrefStore::openFile(file_);
  EXPECT_EQ(log.count(kReadOnlyLine), 1);
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(second->readOnly());
  EXPECT_EQ(second->path(), file_);
  EXPECT_EQ(second->getInt("TotalCoins"), 1500);

  first->setInt("SelectedLevel", 1);
  EXPECT_TRUE(second->setInt("SelectedLevel", 2));
  EXPECT_TRUE(second->setString("SceneToLoad", "Garage"));
  first->setString("SceneToLoad", "GamePlay");
  EXPECT_EQ(first->getInt("SelectedLevel"), 1);
  EXPECT_EQ(first->getString("SceneToLoad"), "GamePlay");
  EXPECT_EQ(second->getInt("SelectedLevel"), 2);
  EXPECT_EQ(second->getString("SceneToLoad"), "Garage");
  EXPECT_TRUE(second->hasUnsavedChanges());
  EXPECT_FALSE(second->waitingToSave());
  EXPECT_FALSE(first->hasUnsavedChanges());

  second.reset();
  first.reset();
  EXPECT_EQ(rawQuery(file_, "SELECT int_value FROM prefs WHERE key = 'SelectedLevel'"), "1");
  EXPECT_TRUE(movedAside().empty());
  EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(PrefStoreOwnerTest, TheFileIsFreeForTheNextInstanceOnceTheOwnerCloses) {
  PrefStore::openFile(file_)->setInt("laps", 1);
  auto next = PrefStore::openFile(file_);
  EXPECT_EQ(next->persistence(), Persistence::Saving);
  EXPECT_TRUE(next->setInt("laps", 2));
}

// A live store must never be judged by an instance that doesn't own it, even one it can't read.
TEST_F(PrefStoreOwnerTest, ASecondInstanceNeverMovesTheFileAside) {
  auto owner = PrefStore::openFile(file_);
  owner->setInt("laps", 3);
  TempFolder::writeBytes(file_, "not a database any more");
  testing_support::LogCapture log;
  auto second = PrefStore::openFile(file_);
  EXPECT_EQ(log.count(kReadOnlyLine), 1);
  EXPECT_TRUE(second->readOnly());
  EXPECT_FALSE(second->hasKey("laps"));
  EXPECT_EQ(TempFolder::readBytes(file_), "not a database any more");
  EXPECT_TRUE(movedAside().empty());
}

TEST_F(PrefStoreOwnerTest, AReadOnlyOpenChangesNothingOnDisk) {
  PrefStore::openFile(file_)->setInt("laps", 4);
  const std::string before = TempFolder::readBytes(file_);
  testing_support::LogCapture log;
  auto reader = PrefStore::openReadOnly(file_);
  EXPECT_TRUE(log.errors().empty());
  EXPECT_EQ(reader->getInt("laps"), 4);
  reader->setInt("laps", 5);
  reader.reset();
  EXPECT_EQ(TempFolder::readBytes(file_), before);
  EXPECT_EQ(PrefStore::openReadOnly(folder_.path() / "absent.sqlite")->entries().size(), 0u);
  EXPECT_FALSE(fs::exists(folder_.path() / "absent.sqlite"));
}

// What one instance of a round saw and did, as it reports it through a pipe.
struct Report {
  int instance = -1;
  int saving = 0;    // 1 when it owned the file
  int progress = 0;  // the "Progress" value it read at open
};

// Child side: opens the store as the game does as soon as the start pipe says go, reports, holds
// the store until every instance has opened, writes its own key and exits.
[[noreturn]] void runInstance(const fs::path& file, int instance, int startFd, int holdFd, int reportFd) {
  char go = 0;
  if (::read(startFd, &go, 1) != 1) _exit(3);
  Log::setEchoToStderr(false);
  // The game's own waits: the owner rides out the others' reads of a file it is creating.
  PrefStore::setWaits({});
  auto store = PrefStore::openFile(file);
  const Report report{instance, store->persistence() == Persistence::Saving ? 1 : 0, store->getInt("Progress")};
  if (::write(reportFd, &report, sizeof report) != sizeof report) _exit(3);
  if (::read(holdFd, &go, 1) != 1) _exit(3);
  store->setInt("Saved" + std::to_string(instance), 1);
  store.reset();
  _exit(0);
}

// Eight instances started together, on a new store or on one with progress: exactly one owns the
// file, nothing is moved aside, every one shows the progress and only the owner's write lands.
TEST_F(PrefStoreOwnerTest, InstancesStartedTogetherAgreeOnOneOwner) {
  constexpr int kInstances = 8;
  constexpr int kRounds = 12;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const bool existing = round % 2 == 1;
    if (existing) PrefStore::openFile(file_)->setInt("Progress", round);
    int start[2], hold[2], reports[2];
    ASSERT_EQ(::pipe(start), 0);
    ASSERT_EQ(::pipe(hold), 0);
    ASSERT_EQ(::pipe(reports), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kInstances; ++i) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(start[1]);
        ::close(hold[1]);
        ::close(reports[0]);
        runInstance(file_, i, start[0], hold[0], reports[1]);
      }
      children.push_back(child);
    }
    ::close(start[0]);
    ::close(hold[0]);
    ::close(reports[1]);
    const std::string go(kInstances, 'g');
    ASSERT_EQ(::write(start[1], go.data(), go.size()), static_cast<ssize_t>(go.size()));
    std::vector<Report> seen(kInstances);
    for (Report& report : seen) ASSERT_EQ(::read(reports[0], &report, sizeof report), static_cast<ssize_t>(sizeof report));
    ASSERT_EQ(::write(hold[1], go.data(), go.size()), static_cast<ssize_t>(go.size()));
    for (pid_t child : children) {
      int status = 0;
      ::waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    ::close(start[1]);
    ::close(hold[1]);
    ::close(reports[0]);

    std::set<int> owners;
    for (const Report& report : seen) {
      if (report.saving) owners.insert(report.instance);
      EXPECT_EQ(report.progress, existing ? round : 0) << "instance " << report.instance;
    }
    ASSERT_EQ(owners.size(), 1u);
    EXPECT_TRUE(movedAside().empty());
    auto after = PrefStore::openFile(file_);
    for (int i = 0; i < kInstances; ++i) {
      EXPECT_EQ(after->hasKey("Saved" + std::to_string(i)), owners.count(i) == 1) << "instance " << i;
    }
    EXPECT_EQ(after->getInt("Progress"), existing ? round : 0);
    after.reset();
    for (const char* suffix : {"", "-wal", "-shm", ".lock"}) fs::remove(test::withSuffix(file_, suffix));
  }
}

}  // namespace
}  // namespace engine
