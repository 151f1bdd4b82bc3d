/*
 * Checks which folder desktopCapturesFolder picks for given values of two XDG variables, with each
 * case's changes undone before the next case starts.
 */
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/GameStart.h"

namespace {

// Sets environment variables for one test and puts the old values back.
class Environment {
 public:
  void set(const char* name, std::optional<std::string> value) {
    // Only the first set of a name saves the old value; saving again would record the test's own
    // value and restore that.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      // An empty optional means the variable was not set, so the destructor unsets it instead of
      // leaving an empty string, which is a different case below.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(GameStartTest, DesktopCapturesGoToThePicturesFolderElseBesideTheStore) {
  const struct {
    std::optional<std::string> pictures;
    std::filesystem::path expected;
  } cases[] = {
      {"/home/ana/Pictures", "/home/ana/Pictures/Curbside"},
      {std::nullopt, "/home/ana/.data/curbside/captures"},
      {"", "/home/ana/.data/curbside/captures"},
      {"Pictures", "/home/ana/.data/curbside/captures"},  // relative: not a folder to trust
  };
  for (const auto& c : cases) {
    Environment env;
    env.set("XDG_DATA_HOME", "/home/ana/.data");
    env.set("XDG_PICTURES_DIR", c.pictures);
    EXPECT_EQ(desktopCapturesFolder(), c.expected) << c.pictures.value_or("(unset)");
  }
}

}  // namespace
