/*
 * Checks how a slider turns a requested value into the one it keeps, and when it tells its
 * listeners. The fixture gives each test a slider of its own and records each announced value in
 * order. One test looks at the kept value, the other at the whole sequence of announcements.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "support/EngineFixture.h"

namespace {

using engine::Slider;

class SliderTest : public testing_support::EngineFixture {
 protected:
  SliderTest() : slider(engine::GameObject::create("Progress").addComponent<Slider>()) {
    slider.onValueChanged.add([this](float v) { changes.push_back(v); });
  }
  Slider& slider;
  std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedToTheRangeAndRoundedWhenWhole) {
  const struct {
    float min, max;
    bool whole;
    float set, kept;
  } cases[] = {
      {0, 1, false, 0.5f, 0.5f},  {0, 1, false, 2.0f, 1.0f},   {0, 1, false, -3.0f, 0.0f},
      {0, 10, true, 3.4f, 3.0f},  {0, 10, true, 3.6f, 4.0f},   {0, 10, true, 11.0f, 10.0f},
      {-5, 5, true, -2.5f, -3.0f}, {5, 1, false, 3.0f, 3.0f},  {5, 1, false, 9.0f, 5.0f},
  };
  for (const auto& c : cases) {
    // Rounding off and a wide range first, so the limits of the case before can't bend the new
    // ones. Halves round away from zero (-2.5 gives -3), and a range of 5..1 still holds 3.
    slider.setWholeNumbers(false);
    slider.setMinValue(-100);
    slider.setMaxValue(100);
    slider.setMinValue(c.min);
    slider.setMaxValue(c.max);
    slider.setWholeNumbers(c.whole);
    slider.setValue(c.set);
    EXPECT_EQ(slider.value(), c.kept) << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.set;
  }
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(SliderTest, ChangesAreAnnouncedOnceEachAndOnlyWhenTheValueMoves) {
  slider.setMaxValue(100);
  slider.setValue(40.5f);
  slider.setValue(40.5f);
  slider.setWholeNumbers(true);  // rounds to 41 (away from zero)
  slider.setMaxValue(30);        // pulls it down
  EXPECT_EQ(changes, (std::vector<float>{40.5f, 41.0f, 30.0f}));
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0f);
  // NaN fits no range: the old 30 stays and one error is logged.
  slider.setValue(std::nanf(""));
  EXPECT_EQ(slider.value(), 30.0f);
  EXPECT_EQ(log.errorCount(), 1);
}

}  // namespace
