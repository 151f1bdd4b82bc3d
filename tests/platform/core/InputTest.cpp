/*
 * Checks that keys, axes and pointers changed between frames are seen by the code of the next
 * frame, and for how long. The tests change the engine's input state, run frames of a chosen
 * length and compare what was recorded in update() and fixedUpdate(), or read the state directly.
 * The frame length decides how many physics steps see a change: 0.02 s gives one step, 0.04 s two
 * and 0.001 s none. Pointer 0 is the mouse, and other ids are fingers.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Input;
using engine::Key;

class InputTest : public testing_support::EngineFixture {};

TEST_F(InputTest, EveryKeyHasItsOwnNameAndIsFoundByIt) {
  std::set<std::string> names;
  // Key::Count is the end of the list and not a key, so it also serves as the answer for an
  // unknown name below.
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    const Key key = static_cast<Key>(i);
    const std::string name(engine::keyName(key));
    EXPECT_FALSE(name.empty()) << i;
    // insert() reports false for a name already in the set, which catches two keys sharing one.
    EXPECT_TRUE(names.insert(name).second) << name << " twice";
    EXPECT_EQ(engine::keyFromName(name), key) << name;
  }
  EXPECT_EQ(engine::keyFromName("q"), Key::Count);
}

// Counts, per frame, what the physics steps and the frame hook saw of one key.
class KeyLog : public Component {
 public:
  Key key = Key::F;
  int stepsSeeingUp = 0, framesSeeingUp = 0, framesSeeingHeld = 0;
  void fixedUpdate() override { stepsSeeingUp += Input::getKeyUp(key); }
  void update() override {
    framesSeeingUp += Input::getKeyUp(key);
    framesSeeingHeld += Input::getKey(key);
  }
};

TEST_F(InputTest, ToolKeysAreHeldUntilReleasedAndTheReleaseIsSeenByEveryStepOfItsFrame) {
  for (Key key : {Key::F, Key::I, Key::O, Key::P, Key::W, Key::A, Key::S, Key::D}) {
    auto& log = GameObject::create("Log").addComponent<KeyLog>();
    log.key = key;
    // One physics step a frame, and two in the frame of the release.
    runFrames(1, 0.02);
    engine().input().pressKey(key);
    runFrames(3, 0.02);
    engine().input().releaseKey(key);
    runFrames(1, 0.04);
    // Two quiet frames follow, so a release that lasted longer than its frame would raise the
    // counts.
    runFrames(2, 0.02);
    EXPECT_EQ(log.framesSeeingHeld, 3) << engine::keyName(key);
    EXPECT_EQ(log.framesSeeingUp, 1) << engine::keyName(key);
    EXPECT_EQ(log.stepsSeeingUp, 2) << engine::keyName(key);
    // The old log is removed before the next key, so each round starts with one listener.
    engine::destroy(log.gameObject());
    runFrames(1);
  }
}

TEST_F(InputTest, AReleaseInAFrameWithoutAPhysicsStepIsNotSeenByPhysicsStepCode) {
  auto& log = GameObject::create("Log").addComponent<KeyLog>();
  log.key = Key::I;
  runFrames(1);
  engine().input().pressKey(Key::I);
  engine().input().releaseKey(Key::I);  // a tap between two frames: down and up in one frame
  // Too short for a physics step, so only update() runs; by the time of the next step the release
  // is over.
  runFrames(1, 0.001);
  runFrames(5);
  EXPECT_EQ(log.framesSeeingUp, 1);
  EXPECT_EQ(log.stepsSeeingUp, 0);
}

// Records the mouse axes in the physics steps and the frame hook.
class MouseLog : public Component {
 public:
  std::vector<float> stepX, frameX, frameY, frameWheel;
  void fixedUpdate() override { stepX.push_back(Input::getAxis("Mouse X")); }
  void update() override {
    frameX.push_back(Input::getAxis("Mouse X"));
    frameY.push_back(Input::getAxis("Mouse Y"));
    frameWheel.push_back(Input::getAxis("Mouse ScrollWheel"));
  }
};

TEST_F(InputTest, MouseAxesAreTheMotionSinceTheLastFrameAndReadZeroWithoutAny) {
  auto& log = GameObject::create("Log").addComponent<MouseLog>();
  runFrames(1);
  // Motions between two frames add up: X is 1.5 + 0.5 = 2, Y is -0.5 + 0 = -0.5, and the wheel
  // turns 0.1 + 0.2 = 0.3.
  engine().input().moveMouse(1.5f, -0.5f);
  engine().input().moveMouse(0.5f, 0.0f);
  engine().input().scrollWheel(0.1f);
  engine().input().scrollWheel(0.2f);
  runFrames(1, 0.02);
  runFrames(1, 0.02);
  EXPECT_EQ(log.frameX, (std::vector<float>{0.0f, 2.0f, 0.0f}));
  EXPECT_EQ(log.frameY, (std::vector<float>{0.0f, -0.5f, 0.0f}));
  ASSERT_EQ(log.frameWheel.size(), 3u);
  EXPECT_FLOAT_EQ(log.frameWheel[1], 0.3f);
  EXPECT_EQ(log.frameWheel[2], 0.0f);
  // Two entries and not three, since the first frame ran no physics step.
  EXPECT_EQ(log.stepX, (std::vector<float>{2.0f, 0.0f}));
  // Other axes are held until changed, as before.
  engine().input().setAxis("Throttle", 1.0f);
  runFrames(2);
  EXPECT_EQ(Input::getAxis("Throttle"), 1.0f);
}

// Hints name the keys or the on-screen controls by the last press; the phone's back key (Escape)
// and a finger merely held or moved change nothing.
TEST_F(InputTest, TheLastPressSaysWhetherThePlayerTouchesAndTheDeviceAnswersBeforeAnyPress) {
  engine::InputState& input = engine().input();
  EXPECT_FALSE(input.touchedLast());
  input.setTouchScreen(true);
  EXPECT_TRUE(input.touchedLast()) << "no press yet: the device has a touch screen";
  struct Step {
    const char* what;
    std::function<void()> press;
    bool touched;
  };
  // The steps share one input state, so their order matters: the back key and the moving finger
  // must leave the true set by the finger before them, and the mouse then turns it to false.
  for (const Step& step : {
           Step{"a key", [&] { input.pressKey(Key::W); }, false},
           Step{"a finger", [&] { input.setPointer(50, 50, true, 1); }, true},
           Step{"the back key", [&] { input.pressKey(Key::Escape); }, true},
           Step{"the finger moving", [&] { input.setPointer(60, 50, true, 1); }, true},
           Step{"the mouse", [&] { input.setPointer(60, 50, false, 1); input.setPointer(5, 5, true); }, false},
           Step{"a tap between two frames", [&] { input.setPointer(9, 9, true, 2); input.setPointer(9, 9, false, 2); }, true},
       }) {
    step.press();
    runFrames(1);
    EXPECT_EQ(input.touchedLast(), step.touched) << step.what;
  }
  input.setTouchScreen(false);
  // The last step was a tap, so the answer stays true even though the device now reports no touch
  // screen.
  EXPECT_TRUE(input.touchedLast()) << "a press counts over what the device says";
}

TEST_F(InputTest, FingersArePointersOfTheirOwnHeldAtOnceInPressingOrder) {
  engine::InputState& input = engine().input();
  // Lists the ids in the order of pointers(), which the checks below rely on when they use an
  // index.
  auto ids = [&input] {
    std::vector<int> held;
    for (const engine::Pointer& p : input.pointers()) held.push_back(p.id);
    return held;
  };
  input.setPointer(5, 5, false);  // the mouse hovering
  input.setPointer(100, 50, true, 2);
  runFrames(1);
  input.setPointer(300, 60, true, 1);
  runFrames(1);
  // The mouse comes first even when it only hovers; the fingers follow in the order they were
  // pressed, 2 before 1, not by id.
  EXPECT_EQ(ids(), (std::vector<int>{0, 2, 1}));
  // Index 2 is finger 1, pressed for this frame; index 1 is finger 2, pressed a frame earlier and
  // now merely held.
  EXPECT_TRUE(input.pointers()[2].down);
  EXPECT_FALSE(input.pointers()[1].down);
  EXPECT_EQ(input.pointerPosition().x, 100.0f) << "the first finger down is the primary pointer";
  EXPECT_TRUE(input.pointerHeld());

  // A lifted finger stays in the list for one frame, with up set and its last position, so that
  // code can react to it; the frame after drops it.
  input.setPointer(110, 55, false, 2);
  runFrames(1);
  EXPECT_TRUE(input.pointers()[1].up);
  EXPECT_EQ(input.pointers()[1].position, (engine::Vector2{110, 55}));
  EXPECT_TRUE(input.pointerUp()) << "the primary is seen lifted";
  runFrames(1);
  EXPECT_EQ(ids(), (std::vector<int>{0, 1}));
  EXPECT_FALSE(input.pointerDown()) << "the next finger takes over without a new press";
  // Finger 1 is now the primary pointer, at the place where it was pressed.
  EXPECT_EQ(input.pointerPosition().x, 300.0f);

  input.setPointer(20, 20, true);  // the mouse pressed too
  // Lets go of finger 1 and the mouse together. One frame still lists them as not held, and the
  // next keeps only the mouse.
  input.releaseAll();               // the window lost focus
  runFrames(1);
  EXPECT_FALSE(input.pointerHeld());
  for (const engine::Pointer& p : input.pointers()) EXPECT_FALSE(p.held) << p.id;
  runFrames(1);
  EXPECT_EQ(ids(), (std::vector<int>{0}));
  EXPECT_EQ(input.pointerPosition().x, 20.0f) << "the mouse stays where it was let go";
  // Lifting an unknown id must not add a pointer to the list.
  input.setPointer(1, 1, false, 7);  // a finger lifted that never touched
  runFrames(1);
  EXPECT_EQ(ids(), (std::vector<int>{0}));

  input.setPointer(40, 30, true, 3);  // a tap between two frames
  input.setPointer(41, 30, false, 3);
  runFrames(1);
  ASSERT_EQ(ids(), (std::vector<int>{0, 3}));
  // Both changes fell between two frames, so one frame shows down and up together and held is
  // already false; without this a quick tap would be lost.
  EXPECT_TRUE(input.pointers()[1].down && input.pointers()[1].up && !input.pointers()[1].held);
  runFrames(1);
  EXPECT_EQ(ids(), (std::vector<int>{0}));
}

}  // namespace
