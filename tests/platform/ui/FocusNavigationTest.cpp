/*
 * Checks keyboard focus in menus from the key press to the highlighted object. The first tests
 * need no scene: focusAfter takes a list of rectangles, a current index and a move and returns the
 * next index, and navigationMoveFrom turns one frame of key input into such a move. The
 * FocusRingTest cases build real canvases to check which objects may take the focus and when
 * UiEventSystem shows it. There, frames must run between an input change and the check, because
 * the event system reacts during a frame.
 */
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiScene.h"
#include "support/EngineFixture.h"

namespace {

using engine::Key;
using engine::NavigationMove;
using engine::Rect;

// A menu column over a row of two, as the main menu lays out (y up):
//   0 Play        (top, centred)
//   1 Garage      (middle, centred)
//   2 Left  3 Right (bottom row)
const std::vector<Rect> kMenu = {
    {300, 400, 200, 60}, {300, 300, 200, 60}, {100, 150, 150, 60}, {500, 150, 150, 60}};

// Both from and to are indices into kMenu. A from of -1 means nothing has the focus yet, and 7
// stands for a focus that is no longer in the list of four.
struct MoveCase {
  const char* name;
  int from;
  NavigationMove move;
  int to;
  // GoogleTest finds this through the argument's type and prints the case name instead of the raw
  // bytes of the struct.
  friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class FocusAfterTest : public testing::TestWithParam<MoveCase> {};

TEST_P(FocusAfterTest, MovesToTheExpectedButton) {
  const MoveCase& c = GetParam();
  EXPECT_EQ(engine::focusAfter(kMenu, c.from, c.move), c.to);
}

// Arrow moves go by position. Down from Garage, whose centre is at x 400, picks Right at 575 (175
// away) over Left at 175 (225 away). Next and Previous go by list order instead and wrap round: 1
// goes to 2, 3 to 0, and 0 back to 3.
INSTANTIATE_TEST_SUITE_P(
    Table, FocusAfterTest,
    testing::Values(MoveCase{"DownToTheButtonStraightBelow", 0, NavigationMove::Down, 1},
                    MoveCase{"DownFromTheMiddleToTheNearerOfTheRow", 1, NavigationMove::Down, 3},
                    MoveCase{"UpFromTheRowToTheColumn", 3, NavigationMove::Up, 1},
                    MoveCase{"RightAlongTheRow", 2, NavigationMove::Right, 3},
                    MoveCase{"LeftAlongTheRow", 3, NavigationMove::Left, 2},
                    MoveCase{"NothingAboveStaysPut", 0, NavigationMove::Up, 0},
                    MoveCase{"NothingFurtherLeftStaysPut", 2, NavigationMove::Left, 2},
                    MoveCase{"TabGoesToTheNext", 1, NavigationMove::Next, 2},
                    MoveCase{"TabWrapsToTheFirst", 3, NavigationMove::Next, 0},
                    MoveCase{"ShiftTabWrapsToTheLast", 0, NavigationMove::Previous, 3},
                    MoveCase{"PressKeepsTheFocus", 2, NavigationMove::Press, 2},
                    MoveCase{"FirstMoveTakesTheFirst", -1, NavigationMove::Down, 0},
                    MoveCase{"FirstShiftTabTakesTheLast", -1, NavigationMove::Previous, 3},
                    MoveCase{"AVanishedFocusRestartsAtTheFirst", 7, NavigationMove::Right, 0}));

// With an empty list there is no index to wrap to, so the answer stays -1.
TEST(FocusAfter, NoButtonsNoFocus) { EXPECT_EQ(engine::focusAfter({}, -1, NavigationMove::Next), -1); }

TEST(NavigationMoveFrom, ReadsArrowsTabShiftTabAndReturn) {
  struct KeyCase {
    std::vector<Key> keys;
    NavigationMove move;
  };
  const std::vector<KeyCase> cases = {
      {{}, NavigationMove::None},
      {{Key::W}, NavigationMove::None},  // WASD drive, never navigate
      {{Key::Up}, NavigationMove::Up},
      {{Key::Down}, NavigationMove::Down},
      {{Key::Left}, NavigationMove::Left},
      {{Key::Right}, NavigationMove::Right},
      {{Key::Tab}, NavigationMove::Next},
      {{Key::LeftShift, Key::Tab}, NavigationMove::Previous},
      {{Key::RightShift, Key::Tab}, NavigationMove::Previous},
      {{Key::Return}, NavigationMove::Press},
  };
  for (const KeyCase& c : cases) {
    // A new InputState for each case keeps the keys of one case from counting in the next.
    engine::InputState input;
    for (Key k : c.keys) input.pressKey(k);
    input.beginFrame();
    EXPECT_EQ(engine::navigationMoveFrom(input), c.move) << c.keys.size() << " keys";
  }
}

class FocusRingTest : public testing_support::EngineFixture {};

TEST_F(FocusRingTest, OnlyLiveInteractableClickTargetsTakeTheFocus) {
  engine::GameObject& canvas = ui_test::canvas();
  // Gives an element both an Image and a Button. The Label below gets the Image alone, which shows
  // that a picture without a Button can't take the focus.
  auto button = [&canvas](const char* name, Rect r) -> engine::Button& {
    engine::GameObject& go = ui_test::element(canvas, name, r).gameObject();
    go.addComponent<engine::Image>();
    return go.addComponent<engine::Button>();
  };
  engine::Button& live = button("Live", {0, 0, 10, 10});
  button("Greyed", {0, 20, 10, 10}).setInteractable(false);
  button("Hidden", {0, 40, 10, 10}).gameObject().setActive(false);
  ui_test::element(canvas, "Label", {0, 60, 10, 10}).gameObject().addComponent<engine::Image>();
  const std::vector<engine::GameObject*> found = engine::focusableObjects(canvas);
  // This must be an ASSERT, since found[0] below would be out of bounds on an empty result.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], &live.gameObject());
}

TEST_F(FocusRingTest, APointerMoveOrPressHidesTheRingUntilTheNextFocus) {
  engine::UiEventSystem& events = engine::UiEventSystem::install();
  engine::GameObject& canvas = ui_test::canvas();
  engine::GameObject& target = ui_test::element(canvas, "Button", {0, 0, 10, 10}).gameObject();
  events.setFocus(&target);
  runFrames(1);
  EXPECT_EQ(events.focusedObject(), &target);

  // The point (50, 50) lies outside the 10 by 10 button, so the pointer's movement alone hides the
  // ring, not hovering over the target.
  engine().input().setPointer(50, 50, false);
  runFrames(1);
  EXPECT_EQ(events.focusedObject(), nullptr);
  EXPECT_EQ(events.focusKeptObject(), &target) << "the focus stays, for the next key";

  // Brings the ring back first. The pointer then stays at (50, 50), so the press is the only
  // change that can hide it.
  events.setFocus(&target);
  engine().input().setPointer(50, 50, true);
  runFrames(1);
  EXPECT_EQ(events.focusedObject(), nullptr) << "a tap hides it too";
}

}  // namespace
