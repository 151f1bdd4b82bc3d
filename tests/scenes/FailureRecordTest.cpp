/*
 * Checks the sentence FailureRecord::line makes from an optional miss, one table row per test.
 */
#include "scenes/FailureRecord.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct LineCase {
  std::optional<FailureRecord::Miss> miss;
  std::string line;
};

class FailureLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(FailureLineTest, SaysHowFarTheTargetWas) { EXPECT_EQ(FailureRecord::line(GetParam().miss), GetParam().line); }

// Distances round to whole metres, 12.4 to 12 and 0.6 to 1; the flag picks bay or gate, and no
// miss gives no text.
INSTANTIATE_TEST_SUITE_P(Table, FailureLineTest,
                         testing::Values(LineCase{FailureRecord::Miss{12.4f, true}, "You were 12 m from the bay."},
                                         LineCase{FailureRecord::Miss{0.6f, false}, "You were 1 m from the next gate."},
                                         LineCase{std::nullopt, ""}));

}  // namespace
