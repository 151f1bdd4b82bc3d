// Where the store lives and which store the running game sees.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/core/RunStatic.h"
#include "platform/store/PrefStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets the variable, or unsets it for nullopt.
void setEnv(const char* name, const std::optional<std::string>& value) {
  // An unset variable and an empty one are different inputs here, so nullopt goes to unsetenv and
  // never becomes an empty string.
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

std::optional<std::string> getEnv(const char* name) {
  const char* value = std::getenv(name);
  // The value is copied at once, because a later setenv or unsetenv may invalidate the pointer
  // that getenv returned.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// The environment belongs to the whole process, so this fixture puts both variables back after the
// test; otherwise later tests would inherit /home/u.
class PrefStoreDefaultPathTest : public testing::Test {
 protected:
  void TearDown() override {
    setEnv("XDG_DATA_HOME", savedXdg_);
    setEnv("HOME", savedHome_);
  }

  // Member initialisers run before the test body, so these hold the values from before any change.
  std::optional<std::string> savedXdg_ = getEnv("XDG_DATA_HOME");
  std::optional<std::string> savedHome_ = getEnv("HOME");
};

TEST_F(PrefStoreDefaultPathTest, FollowsXdgThenHome) {
  struct Case {
    std::optional<std::string> xdg;
    std::string expected;
  };
  const Case cases[] = {
      {"/data/u", "/data/u/curbside/prefs.sqlite"},
      {"/data/u/", "/data/u/curbside/prefs.sqlite"},
      {std::nullopt, "/home/u/.local/share/curbside/prefs.sqlite"},
      {"", "/home/u/.local/share/curbside/prefs.sqlite"},
      {"relative/data", "/home/u/.local/share/curbside/prefs.sqlite"},
  };
  // HOME stays fixed, so the last three cases show that unset, empty and relative XDG values all
  // fall back to the same path.
  setEnv("HOME", "/home/u");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg.value_or("<unset>"));
    setEnv("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(PrefStore::defaultPath().lexically_normal(), fs::path(c.expected));
  }
}

class PrefStoreActiveTest : public testing::Test {
 protected:
  // Drops the active store, so neither an installed store nor its keys reach the next test.
  void TearDown() override { RunStatics::resetAll(); }
};

TEST_F(PrefStoreActiveTest, WithoutInstallIsOneQuietMemoryStore) {
  test::LogCapture log;
  PrefStore& first = PrefStore::active();
  first.setInt("laps", 3);
  EXPECT_EQ(&PrefStore::active(), &first);
  EXPECT_EQ(PrefStore::active().getInt("laps"), 3);
  EXPECT_TRUE(first.path().empty());
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(PrefStoreActiveTest, InstalledStoreIsClosedWhenTheRunEnds) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "prefs.sqlite";
  PrefStore::install(PrefStore::openFile(file));
  EXPECT_EQ(PrefStore::active().path(), file);
  PrefStore::active().setInt("laps", 4);

  RunStatics::resetAll();
  // Closing the last connection folds the WAL back into the file and removes it.
  fs::path wal = file;
  // Appending with += gives prefs.sqlite-wal beside the file; /= would name a child of it.
  wal += "-wal";
  EXPECT_FALSE(fs::exists(wal));
  EXPECT_TRUE(PrefStore::active().path().empty());
  EXPECT_FALSE(PrefStore::active().hasKey("laps"));
  // Reading the file through a new store proves that the 4 reached the disk, while the active
  // store no longer has the key.
  EXPECT_EQ(PrefStore::openFile(file)->getInt("laps"), 4);
}

TEST_F(PrefStoreActiveTest, InstallReplacesTheEarlierStore) {
  PrefStore::active().setInt("laps", 1);
  PrefStore::install(PrefStore::inMemory());
  EXPECT_FALSE(PrefStore::active().hasKey("laps"));
  // Null is accepted: the next active() still returns a store that can be written and read.
  PrefStore::install(nullptr);
  PrefStore::active().setInt("laps", 2);
  EXPECT_EQ(PrefStore::active().getInt("laps"), 2);
}

}  // namespace
}  // namespace engine
