/*
 * Checks how keys, named axes, device tilt and on-screen controls are merged into one set of
 * driving inputs. The tests change a source, run a frame and read the merged result. Pedals run
 * from 0 to 1 and steering from -1 (left) to 1 (right). When sources disagree, the strongest one
 * counts, while opposite keys cancel.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/HoldButton.h"
#include "platform/vehicle/TouchControls.h"
#include "platform/vehicle/VehicleSettings.h"
#include "support/EngineFixture.h"

namespace {

using engine::DriverInput;
using engine::Key;
using engine::VehicleInput;

class DriverInputTest : public testing_support::EngineFixture {
 protected:
  // Reads after one full frame, so that a change made just before has passed through the engine's
  // input handling.
  VehicleInput readAfterAFrame() {
    runFrames(1);
    return DriverInput::read();
  }
};

TEST_F(DriverInputTest, KeysReachEveryPedalAndBothSteeringSides) {
  struct Case {
    Key key;
    VehicleInput expected;
  };
  // The four numbers are throttle, brake, steering and handbrake.
  const Case cases[] = {
      {Key::W, {1, 0, 0, 0}},  {Key::Up, {1, 0, 0, 0}},    {Key::S, {0, 1, 0, 0}},
      {Key::Down, {0, 1, 0, 0}}, {Key::A, {0, 0, -1, 0}}, {Key::Left, {0, 0, -1, 0}},
      {Key::D, {0, 0, 1, 0}},  {Key::Right, {0, 0, 1, 0}}, {Key::Space, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::keyName(c.key)));
    engine().input().pressKey(c.key);
    VehicleInput in = readAfterAFrame();
    EXPECT_EQ(in.throttle, c.expected.throttle);
    EXPECT_EQ(in.brake, c.expected.brake);
    EXPECT_EQ(in.steer, c.expected.steer);
    EXPECT_EQ(in.handbrake, c.expected.handbrake);
    // Each key is let go before the next row, or its pedal would still show in the following
    // readings.
    engine().input().releaseKey(c.key);
    VehicleInput released = readAfterAFrame();
    EXPECT_EQ(released.throttle + released.brake + released.steer + released.handbrake, 0.0f);
  }
  engine().input().pressKey(Key::A);
  engine().input().pressKey(Key::D);
  EXPECT_EQ(readAfterAFrame().steer, 0.0f) << "both sides cancel";
}

TEST_F(DriverInputTest, LettersLeftToAFlyCameraDriveNothingWhileTheArrowsStillDo) {
  DriverInput::setLetterKeysDrive(false);
  // All four letters stay down from here on, so the later readings show the switch at work and not
  // a new press.
  for (Key key : {Key::W, Key::A, Key::S, Key::D}) engine().input().pressKey(key);
  VehicleInput in = readAfterAFrame();
  EXPECT_EQ(in.throttle + in.brake + in.steer, 0.0f);
  engine().input().pressKey(Key::Up);
  engine().input().pressKey(Key::Left);
  in = readAfterAFrame();
  EXPECT_EQ(in.throttle, 1.0f);
  EXPECT_EQ(in.steer, -1.0f);
  DriverInput::setLetterKeysDrive(true);
  // With Left and A up, D is the only steering key still held. Had A stayed down, the two would
  // cancel to 0.
  engine().input().releaseKey(Key::Left);
  engine().input().releaseKey(Key::A);
  EXPECT_EQ(readAfterAFrame().steer, 1.0f) << "D drives again";
}

TEST_F(DriverInputTest, AxesSetByTheAutomationAreReadAndClamped) {
  engine().input().setAxis("Throttle", 0.6f);
  // Out of range on purpose: 3 is cut to 1, and the handbrake's -1 is raised to 0. Steering keeps
  // its sign, as its range goes below zero.
  engine().input().setAxis("Brake", 3.0f);
  engine().input().setAxis("Steer", -0.25f);
  engine().input().setAxis("Handbrake", -1.0f);
  VehicleInput in = readAfterAFrame();
  EXPECT_FLOAT_EQ(in.throttle, 0.6f);
  EXPECT_FLOAT_EQ(in.brake, 1.0f);
  EXPECT_FLOAT_EQ(in.steer, -0.25f);
  EXPECT_FLOAT_EQ(in.handbrake, 0.0f);

  engine().input().pressKey(Key::W);
  engine().input().pressKey(Key::Right);
  in = readAfterAFrame();
  EXPECT_EQ(in.throttle, 1.0f) << "the strongest pedal source wins";
  // Furthest means by size, whatever the sign: 1 beats -0.25. Adding the two would give 0.75.
  EXPECT_EQ(in.steer, 1.0f) << "the steering turned furthest wins";
}

TEST_F(DriverInputTest, TiltSteersOnlyUnderTiltSteering) {
  // Half the tilt for full lock must give half steering, 0.5, but only once the switch is on. The
  // later -4 is far past full lock and stops at -1.
  engine().input().setAxis("TiltX", DriverInput::kTiltForFullLock * 0.5f);
  EXPECT_EQ(readAfterAFrame().steer, 0.0f);
  engine::VehicleSettings::instance().setTiltSteering(true);
  EXPECT_FLOAT_EQ(readAfterAFrame().steer, 0.5f);
  engine().input().setAxis("TiltX", -4.0f);
  EXPECT_FLOAT_EQ(readAfterAFrame().steer, -1.0f);
}

TEST_F(DriverInputTest, OnScreenControlsAddTheirPedalsAndSteering) {
  engine::GameObject& canvas = engine::GameObject::create("Canvas");
  canvas.addComponent<engine::RectTransform>();
  canvas.addComponent<engine::Canvas>();
  engine::TouchControls& touch = engine::TouchControls::create(canvas.transform());
  touch.gas->setHeld(true);
  touch.left->setHeld(true);
  VehicleInput in = readAfterAFrame();
  EXPECT_EQ(in.throttle, 1.0f);
  EXPECT_EQ(in.steer, -1.0f);
  // Both buttons were left held, so it is hiding the controls that drops their share of the input.
  touch.gameObject().setActive(false);
  in = readAfterAFrame();
  EXPECT_EQ(in.throttle, 0.0f);
  EXPECT_EQ(in.steer, 0.0f);
}

}  // namespace
