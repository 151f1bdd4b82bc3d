/*
 * Checks which object gets a click when several lie under one point. Most tests build a small
 * scene of canvases and named buttons, then click at a point and compare the counts kept per
 * button name. Others click an object directly or feed pointer presses and releases through the
 * engine's input, frame by frame. In each way a click goes to the topmost graphic first and then
 * up its parents to something that handles it.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerClickHandler.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiScene.h"
#include "support/EngineFixture.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;

// A game component that takes clicks itself, as a pop-up button effect does.
class ClickRecorder : public engine::Component, public engine::PointerClickHandler {
 public:
  std::vector<Vector2> points;
  void onPointerClick(Vector2 screenPoint) override { points.push_back(screenPoint); }
};

class UiEventSystemTest : public testing_support::EngineFixture {
 protected:
  // The event system is installed before a test body builds its scene, and the tests share this
  // one reference to it.
  UiEventSystemTest() : events(engine::UiEventSystem::install()) {}

  // A button with an image, counting its clicks under its name.
  Button& button(GameObject& parent, const std::string& name, Rect r) {
    // The image gives the button a graphic for the raycast to hit.
    GameObject& go = ui_test::element(parent, name, r).gameObject();
    go.addComponent<engine::Image>();
    auto& b = go.addComponent<Button>();
    // The name is captured by value, since the listener outlives this call. A button not yet
    // clicked reads as 0, because the map makes its entry on first use.
    b.onClick.add([this, name] { ++clicks[name]; });
    return b;
  }
  // Feeds a press and, a frame later, a release at the given screen points.
  void tap(Vector2 press, Vector2 release) {
    // Press and release get a frame each: set within a single frame, the second state would
    // replace the first before the engine saw it.
    engine().input().setPointer(press.x, press.y, true);
    runFrames(1);
    engine().input().setPointer(release.x, release.y, false);
    runFrames(1);
  }

  engine::UiEventSystem& events;
  std::map<std::string, int> clicks;
};

TEST_F(UiEventSystemTest, LaterSiblingIsOnTopUnlessInactiveOrNotARaycastTarget) {
  GameObject& canvas = ui_test::canvas();
  button(canvas, "Under", {100, 100, 200, 100});
  Button& over = button(canvas, "Over", {150, 120, 200, 100});
  // Inside both rectangles: Under spans x 100 to 300 and y 100 to 200, Over spans x 150 to 350 and
  // y 120 to 220.
  const Vector2 both{200, 150};

  EXPECT_TRUE(events.click(both));
  EXPECT_EQ(clicks["Over"], 1);
  EXPECT_EQ(clicks["Under"], 0);

  over.gameObject().getComponent<engine::Image>()->setRaycastTarget(false);
  EXPECT_TRUE(events.click(both)) << "a graphic that is not a raycast target doesn't block";
  over.gameObject().getComponent<engine::Image>()->setRaycastTarget(true);
  over.gameObject().setActive(false);
  EXPECT_TRUE(events.click(both)) << "an inactive button is skipped";
  EXPECT_EQ(clicks["Under"], 2);

  over.gameObject().setActive(true);
  // Index 0 puts Over before Under among the siblings, so Under is now the later one and lies on
  // top.
  over.gameObject().transform().setSiblingIndex(0);
  EXPECT_TRUE(events.click(both)) << "sibling order, not creation order, decides";
  EXPECT_EQ(clicks["Under"], 3);
  EXPECT_EQ(clicks["Over"], 1);
}

TEST_F(UiEventSystemTest, NonInteractableButtonOnTopSwallowsTheClick) {
  GameObject& canvas = ui_test::canvas();
  button(canvas, "Under", {100, 100, 200, 100});
  Button& locked = button(canvas, "Locked", {100, 100, 200, 100});
  locked.setInteractable(false);

  // False means that no handler took the click. The locked button is still the topmost hit, and
  // the search doesn't go on to what lies beneath it.
  EXPECT_FALSE(events.click({150, 150}));
  EXPECT_EQ(clicks["Locked"], 0);
  EXPECT_EQ(clicks["Under"], 0) << "a greyed-out button is still in the way";
  locked.setInteractable(true);
  EXPECT_TRUE(events.click({150, 150}));
  EXPECT_EQ(clicks["Locked"], 1);
}

TEST_F(UiEventSystemTest, ChildrenAreOverParentsAndLabelsPassClicksUp) {
  GameObject& canvas = ui_test::canvas();
  Button& panel = button(canvas, "Panel", {0, 0, 400, 400});
  button(panel.gameObject(), "Inner", {10, 10, 50, 50});
  auto& label = ui_test::element(panel.gameObject(), "Label", {200, 200, 100, 30});
  label.gameObject().addComponent<engine::Text>().setText("Play");

  EXPECT_TRUE(events.click({20, 20}));
  // Inner ends at 60 in both directions, so this point hits only the panel. With the label's
  // click, that makes two for Panel.
  EXPECT_TRUE(events.click({100, 100}));
  EXPECT_TRUE(events.click({250, 210})) << "the label has no handler: its button takes the click";
  EXPECT_EQ(clicks["Inner"], 1);
  EXPECT_EQ(clicks["Panel"], 2);
  EXPECT_FALSE(events.click({500, 500})) << "nothing there";
  // The raycast names the graphic that was hit, the label itself. Finding the button above it is a
  // separate step of the click.
  EXPECT_EQ(events.raycast({250, 210}), &label.gameObject());
}

TEST_F(UiEventSystemTest, HigherSortOrderCanvasWinsThenTheLaterCanvas) {
  // The canvas with the higher order is made first on purpose: if the order of creation decided,
  // OnBack would take the first click.
  GameObject& front = ui_test::canvas("Front", 5);
  GameObject& back = ui_test::canvas("Back", 0);
  button(front, "OnFront", {0, 0, 100, 100});
  button(back, "OnBack", {0, 0, 100, 100});
  EXPECT_TRUE(events.click({50, 50}));
  EXPECT_EQ(clicks["OnFront"], 1);

  front.getComponent<engine::Canvas>()->setSortingOrder(0);
  EXPECT_TRUE(events.click({50, 50}));
  EXPECT_EQ(clicks["OnBack"], 1) << "equal orders: the canvas made later is drawn over";

  back.getComponent<engine::Canvas>()->setEnabled(false);
  EXPECT_TRUE(events.click({50, 50}));
  EXPECT_EQ(clicks["OnFront"], 2) << "a disabled canvas takes no clicks";
}

TEST_F(UiEventSystemTest, GameComponentsReceiveClicksThroughTheHandlerInterface) {
  GameObject& go = ui_test::element(ui_test::canvas(), "Pop", {0, 0, 100, 100}).gameObject();
  go.addComponent<engine::Image>();
  auto& recorder = go.addComponent<ClickRecorder>();
  EXPECT_TRUE(events.click({40, 60}));
  ASSERT_EQ(recorder.points.size(), 1u);
  EXPECT_EQ(recorder.points[0], (Vector2{40, 60}));

  recorder.setEnabled(false);
  // The image is still hit, but a disabled component doesn't count as a handler and there is none
  // further up, so the click is not delivered.
  EXPECT_FALSE(events.click({40, 60}));
  EXPECT_EQ(recorder.points.size(), 1u);
}

TEST_F(UiEventSystemTest, ClickObjectAppliesTheSameRulesWithoutErrors) {
  // Each case changes at most one condition of the same small scene and returns the object to
  // click, so a failure points at one rule.
  struct Case {
    std::string name;
    std::function<GameObject&(Button& button, GameObject& label, GameObject& panel)> setUp;
    bool delivered;
  };
  const std::vector<Case> cases = {
      {"ActiveInteractable", [](Button& b, GameObject&, GameObject&) -> GameObject& { return b.gameObject(); }, true},
      {"LabelChildRoutesUp", [](Button&, GameObject& l, GameObject&) -> GameObject& { return l; }, true},
      {"NotInteractable",
       [](Button& b, GameObject&, GameObject&) -> GameObject& {
         b.setInteractable(false);
         return b.gameObject();
       },
       false},
      {"OwnObjectInactive",
       [](Button& b, GameObject&, GameObject&) -> GameObject& {
         b.gameObject().setActive(false);
         return b.gameObject();
       },
       false},
      {"ParentInactive",
       [](Button& b, GameObject&, GameObject& p) -> GameObject& {
         p.setActive(false);
         return b.gameObject();
       },
       false},
      {"ButtonDisabled",
       [](Button& b, GameObject&, GameObject&) -> GameObject& {
         b.setEnabled(false);
         return b.gameObject();
       },
       false},
      {"NoHandlerAnywhere", [](Button&, GameObject&, GameObject& p) -> GameObject& { return p; }, false},
  };
  for (const Case& c : cases) {
    // Canvas, panel, button and label are nested in that order. A click on the label climbs to the
    // button, while a click on the panel finds no handler, as it never goes down to the button
    // inside.
    GameObject& panel = ui_test::element(ui_test::canvas(), "Panel", {0, 0, 300, 300}).gameObject();
    Button& b = button(panel, c.name, {0, 0, 100, 100});
    GameObject& label = ui_test::element(b.gameObject(), "Label", {0, 0, 100, 100}).gameObject();
    label.addComponent<engine::Text>();
    GameObject& target = c.setUp(b, label, panel);
    EXPECT_EQ(events.clickObject(target), c.delivered) << c.name;
    // The button bears the case's name, so each case has a counter of its own and starts from 0.
    EXPECT_EQ(clicks[c.name], c.delivered ? 1 : 0) << c.name;
    // Destroying the root takes the canvas and all below it away, and a frame passes before the
    // next case builds its scene. The references made above must not be used after this.
    engine::destroy(panel.transform().root().gameObject());
    runFrames(1);
  }
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(UiEventSystemTest, EnginePointerPressAndReleaseOverOneButtonClickIt) {
  GameObject& canvas = ui_test::canvas();
  button(canvas, "A", {0, 0, 100, 100});
  button(canvas, "B", {200, 0, 100, 100});

  // The two points differ but both lie on A, so a small slide of the finger still counts as a
  // click.
  tap({50, 50}, {60, 40});
  EXPECT_EQ(clicks["A"], 1);
  tap({50, 50}, {250, 50});
  EXPECT_EQ(clicks["A"], 1) << "released over another button: no click";
  EXPECT_EQ(clicks["B"], 0);
}

TEST_F(UiEventSystemTest, EachFingerTapsOnItsOwnWhileAnotherIsHeld) {
  GameObject& canvas = ui_test::canvas();
  button(canvas, "A", {0, 0, 100, 100});
  button(canvas, "B", {200, 0, 100, 100});
  engine::InputState& input = engine().input();
  input.setPointer(50, 50, true, 1);  // a thumb resting on A
  runFrames(1);
  input.setPointer(250, 50, true, 2);
  runFrames(1);
  // Two fingers are down here, but a single object is reported as pressed.
  EXPECT_EQ(events.pressedObject()->name(), "A") << "the first press is drawn pressed";
  input.setPointer(250, 50, false, 2);
  runFrames(1);
  EXPECT_EQ(clicks["B"], 1);
  EXPECT_EQ(clicks["A"], 0) << "still held";

  input.setPointer(250, 50, true, 2);
  // One frame carries changes of both fingers. Each release is matched with the press of the same
  // finger id, so finger 2 landing on B doesn't spoil the click on A.
  input.setPointer(50, 50, false, 1);  // lifted over A while the other finger lands on B
  runFrames(1);
  EXPECT_EQ(clicks["A"], 1);
  input.setPointer(60, 40, false, 2);  // slid off B onto A: no click of either
  runFrames(1);
  EXPECT_EQ(clicks["A"], 1);
  EXPECT_EQ(clicks["B"], 1);
  EXPECT_EQ(events.pressedObject(), nullptr);
}

}  // namespace
