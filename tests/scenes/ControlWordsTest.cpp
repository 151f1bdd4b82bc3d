#include <gtest/gtest.h>

#include <string>

#include "scenes/ControlWords.h"

namespace {

using control_words::Controls;

struct Case {
  const char* hint;
  Controls controls;
  const char* shown;
};

TEST(ControlWordsTest, ControlWordsNameTheInputThePlayerDrivesWith) {
  for (const Case& c : {
           Case{"Hold {gas} to drive", Controls::Keys, "Hold GAS (W or Up) to drive"},
           Case{"Hold {gas} to drive", Controls::TouchButtons, "Hold GAS to drive"},
           Case{"{steer} round the bend", Controls::Keys, "STEER (A/D or Left/Right) round the bend"},
           Case{"{steer} round the bend", Controls::TouchButtons, "STEER (the arrows) round the bend"},
           Case{"{steer} round the bend", Controls::TouchWheel, "Turn the WHEEL round the bend"},
           Case{"{steer} round the bend", Controls::Tilt, "TILT the screen round the bend"},
           Case{"{brake}: stop, {brake} again", Controls::TouchWheel, "BRAKE: stop, BRAKE again"},
           Case{"Keep {left} of the {cones", Controls::Keys, "Keep {left} of the {cones"},
           Case{"} and { stay as they are {}", Controls::Keys, "} and { stay as they are {}"},
           Case{"", Controls::Keys, ""},
       }) {
    EXPECT_EQ(control_words::written(c.hint, c.controls), c.shown) << c.hint;
  }
}

}  // namespace
