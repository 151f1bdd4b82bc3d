/*
 * Checks the single-line JSON through which a level check reports its progress and its verdict.
 * Good values are written and read back; malformed lines must each give an exact error text and no
 * result. The reader returns progress and verdict as optional parts and puts the error into a
 * string passed by reference.
 */
#include <string>

#include <gtest/gtest.h>

#include "scenes/CheckVerdict.h"

namespace {

TEST(CheckVerdictTest, AVerdictAndProgressComeBackFromTheirLines) {
  CheckVerdict fair;
  fair.time = 42.5f;
  fair.twoStars = 30.1f;
  fair.threeStars = 24.0f;
  fair.note = "the expert's time puts 3 stars above 40%";
  fair.runs = 21;
  CheckVerdict unfair;
  // The times keep their defaults here, so a verdict that only gives reasons has to survive the
  // trip too.
  unfair.reasons = {"The bot can't finish it", "No driver gets parked in the bay"};
  for (const CheckVerdict& verdict : {fair, unfair}) {
    std::string error;
    const CheckLine line = CheckVerdict::read(verdict.toJsonLine(), error);
    ASSERT_TRUE(line.verdict) << error;
    EXPECT_EQ(*line.verdict, verdict);
  }
  std::string error;
  // 0.25 is exact in binary, so plain equality is enough.
  EXPECT_EQ(CheckVerdict::read(CheckVerdict::progressLine(0.25), error).progress, 0.25);
}

// What a worker gone wrong may write: each gets its line and neither part, and nothing throws.
TEST(CheckVerdictTest, ABadLineGivesItsErrorAndNothingElse) {
  // The rows go from text that isn't a JSON object, through progress out of range or of the wrong
  // type, to faults inside a verdict. Each verdict row breaks one rule and keeps the other fields
  // valid, so the message can be traced to that field. In the last row three stars at 30 s exceed
  // two stars at 20 s. 1e300 is a valid double, so it is the range that rejects it.
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"", "the check's output is not a JSON object"},
      {"Segmentation fault", "the check's output is not a JSON object"},
      {"{\"verdict\":{\"reasons\":[]", "the check's output is not a JSON object"},
      {"[1, 2]", "the check's output is not a JSON object"},
      {"{\"progress\":1.5}", "the check's progress must be a share from 0 to 1"},
      {"{\"progress\":\"half\"}", "the check's progress must be a share from 0 to 1"},
      {"{\"done\":true}", "the check's output holds neither progress nor a verdict"},
      {"{\"verdict\":{\"time\":40,\"two\":30,\"three\":20}}", "the verdict's reasons must be a list of at most 20 texts"},
      {"{\"verdict\":{\"reasons\":[3],\"time\":40,\"two\":30,\"three\":20}}", "the verdict's reasons must be texts"},
      {"{\"verdict\":{\"reasons\":[],\"two\":30,\"three\":20}}", "the verdict's time must be seconds from 0 to 100000"},
      {"{\"verdict\":{\"reasons\":[],\"time\":40,\"two\":-1,\"three\":20}}", "the verdict's two must be seconds from 0 to 100000"},
      {"{\"verdict\":{\"reasons\":[],\"time\":40,\"two\":30,\"three\":1e300}}", "the verdict's three must be seconds from 0 to 100000"},
      {"{\"verdict\":{\"reasons\":[],\"time\":40,\"two\":20,\"three\":30}}",
       "the verdict's times must rise from three stars to two to the countdown"},
  };
  for (const auto& c : cases) {
    std::string error;
    const CheckLine line = CheckVerdict::read(c.line, error);
    // Fails if either part is set, since a caller could take a half-read line for a result.
    EXPECT_FALSE(line.progress || line.verdict) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
  }
}

}  // namespace
