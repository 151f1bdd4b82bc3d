/*
 * Checks a text that, when shown, turns white, floats upwards while it fades, then hides itself
 * and returns to its starting place. The fixture loads a hidden, coloured text with the component
 * on it and notes its position as the reference for height. Tests trigger a show, run frames and
 * compare colour, height and the time until the text hides. Repeated shows, slowed time and zero
 * opacity are covered as well.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"
#include "ui/AnimateText.h"
#include "ui/UiTestScene.h"

namespace {

using Ravelin::AnimateText;

class AnimateTextTest : public testing_support::EngineFixture {
 protected:
  AnimateTextTest() {
    loadSceneNow("GameComplete", [&] {
      engine::Text& t = ui_test::text(ui_test::canvas(), "RewardText");
      // Blue starts at 0, so a later blue of 1 proves that the text really turned white.
      t.setColor({1.0f, 0.8f, 0.0f, 1.0f});  // coloured in the scene
      t.gameObject().setActive(false);
      text = engine::Ref<engine::Text>(t);
      floating = engine::Ref<AnimateText>(t.gameObject().addComponent<AnimateText>());
    });
    home = text->transform().position();
  }

  bool visible() const { return text->gameObject().activeSelf(); }
  float height() const { return text->transform().position().y - home.y; }
  /// Runs frames until the text hides (or `limit` seconds); returns the seconds it floated.
  double floatTime(double limit = 5.0) {
    double t = 0.0;
    // The limit ends the loop for a text that never hides; the result is then about 5 s, far
    // outside the tolerances the tests use.
    while (visible() && t < limit) {
      runFrames(1);
      t += kFrame;
    }
    return t;
  }

  engine::Ref<engine::Text> text;
  engine::Ref<AnimateText> floating;
  engine::Vector3 home;
};

TEST_F(AnimateTextTest, RisesWhiteWhileFadingThenHidesAndSpringsBack) {
  floating->showAnimatedText("+ 1000");
  EXPECT_TRUE(visible());
  EXPECT_EQ(text->text(), "+ 1000");
  EXPECT_EQ(text->color(), (engine::Color{1.0f, 0.8f, 0.0f, 1.0f}));  // nothing before 0.02 s

  runSeconds(1.0);
  EXPECT_TRUE(visible());
  EXPECT_FLOAT_EQ(text->color().r, 1.0f);
  EXPECT_FLOAT_EQ(text->color().b, 1.0f);
  EXPECT_NEAR(text->color().a, 0.5f, 0.05f);  // a step every other frame at 60 fps
  EXPECT_NEAR(height(), 50.0f, 5.0f);
  // Adds the second already run above, since floatTime() counts only its own frames.
  const double floated = 1.0 + floatTime();
  EXPECT_NEAR(floated, 2.0, 0.1);

  EXPECT_FALSE(visible());
  EXPECT_EQ(text->transform().position(), home);
  // The opacity must be back at 1 after hiding, because a show that starts from 0 never fades or
  // hides.
  EXPECT_FLOAT_EQ(floating->alphaValue, 1.0f);
}

TEST_F(AnimateTextTest, TheNextShowStartsAgainFromTheRecordedPlace) {
  floating->showAnimatedText("-250");
  floatTime();
  floating->showAnimatedText("-300");
  EXPECT_EQ(text->transform().position(), home);
  EXPECT_FLOAT_EQ(text->color().a, 0.0f);  // keeps the faded colour for the first 0.02 s
  runSeconds(0.05);
  EXPECT_GT(text->color().a, 0.9f);
  EXPECT_NEAR(floatTime(), 2.0, 0.1);
}

TEST_F(AnimateTextTest, ASecondShowWhileFloatingFadesTwiceAsFast) {
  floating->showAnimatedText("-10");
  runSeconds(0.2);
  floating->showAnimatedText("-20");
  EXPECT_EQ(text->text(), "-20");
  // One fade takes 2 s, so the first 0.2 s use up a tenth of the opacity. Two fades together clear
  // the remaining 0.9 at double speed in about 0.9 s, which gives 1.1 s in all.
  EXPECT_NEAR(0.2 + floatTime(), 1.1, 0.15);
  EXPECT_EQ(text->transform().position(), home);
  floating->showAnimatedText("-30");
  EXPECT_NEAR(floatTime(), 2.0, 0.1);  // the old routines went with the hiding
}

TEST_F(AnimateTextTest, FloatingWaitsInScaledTime) {
  engine::Time::setTimeScale(0.01f);
  floating->showAnimatedText("+ 1000");
  // 3 s at a scale of 0.01 is only 0.03 s of game time, enough for barely one 0.02 s step, so the
  // text is still almost opaque.
  runSeconds(3.0);
  EXPECT_TRUE(visible());
  EXPECT_GT(text->color().a, 0.95f);
}

TEST_F(AnimateTextTest, WithoutOpacityTheTextShowsAndStays) {
  floating->alphaValue = 0.0f;
  floating->showAnimatedText("+ 5");
  runSeconds(3.0);
  EXPECT_TRUE(visible());
  EXPECT_EQ(text->transform().position(), home);
}

TEST_F(AnimateTextTest, HidingBeforeTheFirstShowKeepsTheAuthoredPlaceAndOpacity) {
  text->gameObject().setActive(true);
  // The text is moved and hidden without any show, so hiding must not overwrite its place with a
  // position that was never recorded.
  text->transform().setPosition({0, 40, 0});
  text->gameObject().setActive(false);
  EXPECT_EQ(text->transform().position(), (engine::Vector3{0, 40, 0}));
  EXPECT_FLOAT_EQ(floating->alphaValue, 1.0f);
}

}  // namespace
