/*
 * Checks a button that answers a click with a pop: it grows, fires its click action, then shrinks
 * back. The fixture installs the event system, builds a button with a click counter and taps it
 * through simulated clicks. One log line marks each click that arrives and another each click that
 * starts a pop, so ignored clicks can be told from accepted ones. Tests also slow game time and
 * hide the button in the middle of a pop.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEventSystem.h"
#include "support/EngineFixture.h"
#include "ui/OnClickCanvasButton.h"
#include "ui/UiTestScene.h"

namespace {

using Ravelin::Utilities::OnClickCanvasButton;

class OnClickCanvasButtonTest : public testing_support::EngineFixture {
 protected:
  // The event system is held by reference, so it has to be bound here in the initialiser list,
  // before the scene is built.
  OnClickCanvasButtonTest() : events(engine::UiEventSystem::install()) {
    loadSceneNow("Menu", [&] {
      engine::GameObject& object = ui_test::element(ui_test::canvas(), "PlayButton");
      object.addComponent<engine::Image>();
      auto& b = object.addComponent<OnClickCanvasButton>();
      b.onClick.add([this] { ++clicks; });
      button = engine::Ref<OnClickCanvasButton>(b);
    });
  }

  bool tap() { return events.clickObject(button->gameObject()); }
  engine::Vector3 scale() const { return button->transform().localScale(); }

  engine::UiEventSystem& events;
  engine::Ref<OnClickCanvasButton> button;
  int clicks = 0;
};

// The pop counts real time, so it runs at full speed while the game is paused.
class OnClickCanvasButtonPopTest : public OnClickCanvasButtonTest,
                                   public testing::WithParamInterface<float> {};

TEST_P(OnClickCanvasButtonPopTest, GrowsFiresItsActionAfterTheGrowthThenShrinksBack) {
  engine::Time::setTimeScale(GetParam());
  ASSERT_TRUE(tap());
  EXPECT_EQ(log.count("on pointer click"), 1);
  EXPECT_EQ(log.count("Button Click"), 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(scale(), engine::Vector3::one());  // each phase starts at its start value
  runFrames(2);
  EXPECT_EQ(clicks, 0);
  // 1.1 is halfway to the full size of 1.2, so the growth is well under way although the action
  // has not fired yet.
  EXPECT_GT(scale().x, 1.1f);
  EXPECT_LE(scale().x, 1.2f);
  runFrames(2);  // 0.05 s of real time have passed
  EXPECT_EQ(clicks, 1);
  runSeconds(0.2);
  EXPECT_EQ(clicks, 1);
  // The shrink ends one frame short of (1, 1, 1).
  EXPECT_GT(scale().x, 1.0f);
  // Allows what one frame of shrinking covers: at 60 frames a second, 0.2 * 0.0167 / 0.1 is about
  // 0.033, so at most about 1.033. The last term absorbs rounding.
  EXPECT_LE(scale().x, 1.0f + 0.2f * static_cast<float>(kFrame) / 0.1f + 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, OnClickCanvasButtonPopTest, testing::Values(1.0f, 0.01f));

TEST_F(OnClickCanvasButtonTest, ClicksDuringAPopAreHeardButIgnored) {
  tap();
  runFrames(1);
  tap();
  runFrames(3);
  tap();  // shrinking
  runSeconds(0.3);
  EXPECT_EQ(log.count("on pointer click"), 3);
  EXPECT_EQ(log.count("Button Click"), 1);
  EXPECT_EQ(clicks, 1);

  tap();  // the pop is over
  runSeconds(0.3);
  EXPECT_EQ(clicks, 2);
}

TEST_F(OnClickCanvasButtonTest, AButtonThatHidesItselfWorksAgainOnceShown) {
  // Hides the button from within its own action, so the shrink is cut off. Showing it again must
  // restore the normal size and accept clicks, or the button would stay stuck in its pop.
  button->onClick.add([this] { button->gameObject().setActive(false); });
  tap();
  runSeconds(0.3);
  ASSERT_EQ(clicks, 1);
  button->gameObject().setActive(true);
  EXPECT_EQ(scale(), engine::Vector3::one());
  tap();
  runSeconds(0.3);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(log.count("Button Click"), 2);
}

}  // namespace
