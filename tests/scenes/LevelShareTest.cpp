/*
 * Checks that the code is taken from after "#level=" up to an "&" or the end, and that links
 * without that exact key give none.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "scenes/LevelShare.h"

namespace {

TEST(LevelShareTest, FindsTheCodeInALinkOrItsFragment) {
  const struct {
    const char* link;
    std::optional<std::string> code;
  } cases[] = {
      {"https://example.org/curbside/#level=Q1MBAA-_x", "Q1MBAA-_x"},
      {"#level=Q1MBAA&from=chat", "Q1MBAA"},
      {"https://example.org/curbside/", std::nullopt},
      {"#levels", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(LevelShare::codeInLink(c.link), c.code) << c.link;
}

}  // namespace
