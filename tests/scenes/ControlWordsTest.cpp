/*
 * Runs a table of hint texts through control_words::written and compares each result with the
 * exact wording expected for one way of driving. A known word in braces becomes the name of that
 * control, worded by the Controls value, and the text around it must come through unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenes/ControlWords.h"

namespace {

using control_words::Controls;

struct WordingCase {
  const char* hint;
  Controls controls;
  const char* shown;
};

TEST(ControlWordsTest, ControlWordsNameTheInputThePlayerDrivesWith) {
  // The last rows hold the edges: a repeated word is replaced each time, while an unknown word, an
  // unclosed brace and empty braces stay as written.
  for (const WordingCase& c : {
           WordingCase{"Hold {gas} to drive", Controls::Keys, "Hold GAS (W or Up) to drive"},
           WordingCase{"Hold {gas} to drive", Controls::TouchButtons, "Hold GAS to drive"},
           WordingCase{"{steer} round the bend", Controls::Keys, "STEER (A/D or Left/Right) round the bend"},
           WordingCase{"{steer} round the bend", Controls::TouchButtons, "STEER (the arrows) round the bend"},
           WordingCase{"{steer} round the bend", Controls::TouchWheel, "Turn the WHEEL round the bend"},
           WordingCase{"{steer} round the bend", Controls::Tilt, "TILT the screen round the bend"},
           WordingCase{"{brake}: stop, {brake} again", Controls::TouchWheel, "BRAKE: stop, BRAKE again"},
           WordingCase{"Keep {left} of the {cones", Controls::Keys, "Keep {left} of the {cones"},
           WordingCase{"} and { stay as they are {}", Controls::Keys, "} and { stay as they are {}"},
           WordingCase{"", Controls::Keys, ""},
       }) {
    EXPECT_EQ(control_words::written(c.hint, c.controls), c.shown) << c.hint;
  }
}

}  // namespace
