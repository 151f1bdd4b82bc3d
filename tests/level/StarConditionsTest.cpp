#include <gtest/gtest.h>

#include "level/StarConditions.h"

namespace {

TEST(StarConditionsTest, EachStarSaysWhatItAsks) {
  const StarTimes times{22.0f, 16.5f};
  EXPECT_EQ(StarConditions::requirement(times, 2), "within 22.0 s, at most 2 scratches");
  EXPECT_EQ(StarConditions::requirement(times, 3), "within 16.5 s, no scratches");
}

// What a run met, or why it missed: the time it took against the one asked, the scratches.
TEST(StarConditionsTest, ARunIsToldWhatItMetOrWhyItMissed) {
  const StarTimes times{22.0f, 16.5f};
  struct Case {
    int stars;
    float seconds;
    int scratches;
    const char* outcome;
  };
  const Case cases[] = {
      {3, 15.0f, 0, "met: within 16.5 s, no scratches"},
      {2, 22.0f, 2, "met: within 22.0 s, at most 2 scratches"},
      {3, 15.0f, 2, "missed: 2 scratches"},
      {3, 15.0f, 1, "missed: 1 scratch"},
      {2, 24.3f, 0, "missed: 24.3 s, needed 22.0 s"},
      {2, 24.3f, 3, "missed: 24.3 s, needed 22.0 s; 3 scratches, at most 2"},
      {3, 18.0f, 1, "missed: 18.0 s, needed 16.5 s; 1 scratch"},
      {2, 22.04f, 0, "missed: 22.04 s, needed 22.00 s"},  // not "22.0 s, needed 22.0 s"
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StarConditions::outcome(times, c.stars, c.seconds, c.scratches), c.outcome);
  }
}

}  // namespace
