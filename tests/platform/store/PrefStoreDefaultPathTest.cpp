// Where the game keeps its store file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/PrefStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets the variable, or unsets it for nullopt.
void setEnv(const char* name, const std::optional<std::string>& value) {
  if (value) {
    // The last argument makes setenv replace a value that is already there.
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

std::optional<std::string> getEnv(const char* name) {
  const char* value = std::getenv(name);
  // Copies the text, since a later setenv may invalidate the pointer. Nullopt keeps an unset
  // variable distinct from one that is set but empty.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

class PrefStoreDefaultPathTest : public testing::Test {
 protected:
  void TearDown() override {
    setEnv("XDG_DATA_HOME", savedXdg_);
    setEnv("HOME", savedHome_);
  }

  // Both values are saved while the fixture is built, before a test changes them. The environment
  // belongs to the whole process, so TearDown has to put them back, or unset them, for later
  // tests.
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
  // Fixed so that the fallback cases, such as the relative XDG path, have a known answer.
  setEnv("HOME", "/home/u");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg.value_or("<unset>"));
    setEnv("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(PrefStore::defaultPath().lexically_normal(), fs::path(c.expected));
  }
}

}  // namespace
}  // namespace engine
