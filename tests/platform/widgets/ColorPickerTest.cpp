/*
 * Checks how a colour picker reacts to RGB and HSV writes: which raise its change event, which are
 * refused with a logged error, and what survives a change of colour space. The fixture's listener
 * records the raised colours, so a test writes to the picker and compares the record with its own
 * list. The conversion test needs no picker and calls Hsv directly.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/Hsv.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::ColorPicker;
using engine::Hsv;

class ColorPickerTest : public testing_support::EngineFixture {
 protected:
  ColorPicker& picker() {
    auto& p = engine::GameObject::create("Picker").addComponent<ColorPicker>();
    p.colorChanged().add([this](Color c) { raised.push_back(c); });
    return p;
  }
  std::vector<Color> raised;
};

TEST_F(ColorPickerTest, RaisesOnlyWhenTheColourChanges) {
  ColorPicker& p = picker();
  EXPECT_EQ(p.color(), Color::white());
  struct Step {
    Color write;
    bool raises;
  };
  const Step steps[] = {
      {Color::white(), false},       // same as the start
      {Color::red(), true},
      {Color::red(), false},         // same again
      {{1, 0, 0, 0.5f}, true},       // alpha alone counts as a change
      {{0.2f, 0.4f, 0.6f, 1}, true},
      {{0.2f, 0.4f, 0.6f, 1}, false},
  };
  // Gathers only the raising steps, three of the six, so the final comparison checks the order and
  // values of the events as well as their number.
  std::vector<Color> expected;
  for (const Step& s : steps) {
    p.setColor(s.write);
    if (s.raises) expected.push_back(s.write);
    EXPECT_EQ(p.color(), s.write);
  }
  EXPECT_EQ(raised, expected);
}

TEST_F(ColorPickerTest, ListenersSeeTheNewColourAsCurrent) {
  ColorPicker& p = picker();
  Color seen = Color::clear();
  // Reads the picker instead of the argument, so the test fails if the event is raised before the
  // new colour is stored.
  p.colorChanged().add([&](Color) { seen = p.color(); });
  p.setColor(Color::black());
  EXPECT_EQ(seen, Color::black());
}

TEST_F(ColorPickerTest, RefusesChannelsOutsideTheUnitRange) {
  ColorPicker& p = picker();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each entry breaks one channel. NaN needs its own case because it compares false with both
  // limits, so a test for below 0 or above 1 would let it through.
  const Color bad[] = {{1.5f, 0, 0, 1}, {0, -0.1f, 0, 1}, {0, 0, nan, 1}, {0, 0, 0, 2}};
  for (const Color& c : bad) {
    log.clear();
    p.setColor(c);
    EXPECT_EQ(log.errorCount(), 1);
  }
  EXPECT_EQ(p.color(), Color::white());
  EXPECT_TRUE(raised.empty());
  log.clear();
  p.setHsv({1.2f, 0, 0});
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_TRUE(raised.empty());
}

TEST_F(ColorPickerTest, HsvRoundTripsPrimaryAndMixedColours) {
  struct Case {
    Color rgb;
    Hsv hsv;
  };
  // Hue is a fraction of a turn, so yellow at 60 of 360 degrees is 1/6. For the muted red, the
  // value is the largest channel, 0.5, and the saturation is (0.5 - 0.25) / 0.5 = 0.5.
  const Case cases[] = {
      {{1, 0, 0, 1}, {0, 1, 1}},
      {{0, 1, 0, 1}, {1.0f / 3, 1, 1}},
      {{0, 0, 1, 1}, {2.0f / 3, 1, 1}},
      {{1, 1, 0, 1}, {1.0f / 6, 1, 1}},
      {{0.5f, 0.25f, 0.25f, 1}, {0, 0.5f, 0.5f}},
      {{1, 1, 1, 1}, {0, 0, 1}},
      {{0, 0, 0, 1}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Hsv h = Hsv::fromColor(c.rgb);
    EXPECT_NEAR(h.h, c.hsv.h, 1e-5f);
    EXPECT_NEAR(h.s, c.hsv.s, 1e-5f);
    EXPECT_NEAR(h.v, c.hsv.v, 1e-5f);
    // Starts from the table's HSV, not from h, so an error in one direction can't cancel out in
    // the other.
    Color back = c.hsv.toColor();
    EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
    EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
    EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
  }
}

TEST_F(ColorPickerTest, SetHsvKeepsAlphaAndTheHueThroughGrey) {
  ColorPicker& p = picker();
  p.setColor({0, 0, 1, 0.5f});
  p.setHsv({2.0f / 3, 0, 1});  // saturation dragged to 0: white, but the hue stays blue
  EXPECT_EQ(p.color(), (Color{1, 1, 1, 0.5f}));
  EXPECT_NEAR(p.hsv().h, 2.0f / 3, 1e-6f);
  p.setColor({0.5f, 0.5f, 0.5f, 0.5f});  // a grey written as RGB keeps the hue too
  EXPECT_NEAR(p.hsv().h, 2.0f / 3, 1e-6f);
  // Blue, white and grey raised one event each.
  EXPECT_EQ(raised.size(), 3u);
  p.setHsv(p.hsv());  // the same colour again: nothing raised
  EXPECT_EQ(raised.size(), 3u);
}

}  // namespace
