/*
 * Checks the on-screen pedals, arrows and steering wheel, from finger position to driving input.
 * The fixture builds them on a canvas with an event system, and its helpers place a pointer or a
 * numbered finger and run one frame. Settings choose which steering controls are shown, and hidden
 * ones give no input. Tests also hold controls from code, which acts like a finger. A last test,
 * without the fixture, starts two engine runs to see that the settings don't carry over.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/vehicle/ControlFace.h"
#include "platform/vehicle/HoldButton.h"
#include "platform/vehicle/SteeringWheel.h"
#include "platform/vehicle/TouchControls.h"
#include "platform/vehicle/VehicleSettings.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::VehicleSettings;

class TouchControlsTest : public testing_support::EngineFixture {
 protected:
  // One frame runs before any test body, so the controls have been through an update before their
  // screen positions are read.
  TouchControlsTest() : controls(makeControls()) { runFrames(1); }

  static engine::TouchControls& makeControls() {
    // Installed along with the controls, so pointer input set by the tests can reach them.
    engine::UiEventSystem::install();
    GameObject& canvas = GameObject::create("Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>();
    return engine::TouchControls::create(canvas.transform());
  }
  template <class T>
  static Vector2 centreOf(const engine::Ref<T>& control) {
    // Reads the rectangle afresh at each call, so the point follows the control if its layout
    // changes.
    return control->gameObject().template getComponent<engine::RectTransform>()->screenRect().center();
  }
  void pointer(Vector2 at, bool down) {
    // Calling this again with the pointer still down is a drag, not a new press.
    engine().input().setPointer(at.x, at.y, down);
    runFrames(1);
  }
  void finger(int id, Vector2 at, bool down) {
    engine().input().setPointer(at.x, at.y, down, id);
    runFrames(1);
  }
  template <class T>
  static bool shown(const engine::Ref<T>& control) {
    // Looks at the parents too: a control under an inactive parent isn't shown, even if its own
    // switch is on.
    return control->gameObject().activeInHierarchy();
  }

  engine::TouchControls& controls;
};

TEST_F(TouchControlsTest, SwitchesPickTheSteeringControlsShown) {
  struct Case {
    bool tilt, wheel, deviceTilts;
    bool arrowsShown, wheelShown;
  };
  // Rows without a tilt reading must stay ahead of those with one, because the axis is never taken
  // back once it is set.
  const Case cases[] = {
      {false, false, false, true, false},
      {false, true, false, false, true},
      {true, false, false, true, false},  // no tilt to read: the buttons steer
      {true, true, false, true, false},
      {false, false, true, true, false},
      {true, false, true, false, false},
      {true, true, true, false, false},  // tilt wins
  };
  // The device's first reading comes in with the first case that has one, and stays.
  for (const Case& c : cases) {
    VehicleSettings::instance().setTiltSteering(c.tilt);
    VehicleSettings::instance().setSteeringWheel(c.wheel);
    if (c.deviceTilts) engine().input().setAxis("TiltX", 0.0f);
    runFrames(2);
    SCOPED_TRACE(testing::Message() << "tilt " << c.tilt << ", wheel " << c.wheel << ", device tilts " << c.deviceTilts);
    EXPECT_EQ(shown(controls.left), c.arrowsShown);
    EXPECT_EQ(shown(controls.right), c.arrowsShown);
    EXPECT_EQ(shown(controls.wheel), c.wheelShown);
    EXPECT_TRUE(shown(controls.gas));
    EXPECT_TRUE(shown(controls.brake));
  }
  // Two rows ask for tilt while the device gives none, yet the message must be logged once.
  EXPECT_EQ(log.count("tilt steering: this device gives no tilt; the left and right buttons steer instead"), 1)
      << "the fallback is said once a run";
}

TEST_F(TouchControlsTest, ButtonsActWhileThePointerIsHeldOverThem) {
  pointer(centreOf(controls.gas), true);
  EXPECT_EQ(controls.throttleInput(), 1.0f);
  EXPECT_EQ(controls.brakeInput(), 0.0f);
  // The pointer moves from one pedal to the other without lifting. Gas must let go and Brake must
  // take over in that same frame.
  pointer(centreOf(controls.brake), true);  // slid across
  EXPECT_EQ(controls.throttleInput(), 0.0f);
  EXPECT_EQ(controls.brakeInput(), 1.0f);
  pointer(centreOf(controls.brake), false);
  EXPECT_EQ(controls.brakeInput(), 0.0f);

  pointer(centreOf(controls.left), true);
  EXPECT_EQ(controls.steerInput(), -1.0f);
  pointer(centreOf(controls.right), true);
  EXPECT_EQ(controls.steerInput(), 1.0f);
  pointer({640, 600}, true);
  EXPECT_EQ(controls.steerInput(), 0.0f) << "held over nothing";
}

TEST_F(TouchControlsTest, CodeCanHoldButtonsButHiddenOnesNeverAct) {
  // No pointer is down in this test, so these holds come from code alone.
  controls.right->setHeld(true);
  controls.gas->setHeld(true);
  EXPECT_EQ(controls.steerInput(), 1.0f);
  EXPECT_EQ(controls.throttleInput(), 1.0f);

  VehicleSettings::instance().setTiltSteering(true);
  engine().input().setAxis("TiltX", 0.0f);  // the device gives its tilt
  runFrames(1);
  // Hiding the button also ends its hold, which therefore can't come back to life when the button
  // is shown again. Gas stays visible and keeps its own.
  EXPECT_FALSE(controls.right->held());
  EXPECT_EQ(controls.steerInput(), 0.0f) << "tilt steering leaves no on-screen steering";
  EXPECT_EQ(controls.throttleInput(), 1.0f);
  controls.gas->setHeld(false);
  EXPECT_EQ(controls.throttleInput(), 0.0f);
}

TEST_F(TouchControlsTest, WheelTurnsWithTheDragAndSpringsBack) {
  VehicleSettings::instance().setSteeringWheel(true);
  runFrames(1);
  const Vector2 centre = centreOf(controls.wheel);
  // The wheel turns by the change of the finger's direction from its centre. From the right side
  // to below it is 90 degrees clockwise, and steering is that angle divided by maxAngle.
  pointer(centre + Vector2{100, 0}, true);
  pointer(centre + Vector2{0, -100}, true);  // a quarter turn clockwise
  EXPECT_NEAR(controls.wheel->angle(), 90.0f, 0.01f);
  EXPECT_NEAR(controls.steerInput(), 90.0f / controls.wheel->maxAngle, 1e-4f);
  pointer(centre + Vector2{-100, 0}, true);
  // The finger has now gone 270 degrees round since the press. Steering must stop at 1, however
  // far the drag goes on.
  pointer(centre + Vector2{0, 100}, true);  // on round: held at full lock
  EXPECT_NEAR(controls.steerInput(), 1.0f, 1e-4f);

  pointer(centre + Vector2{0, 100}, false);
  // Half a second is enough for the spring to bring the wheel to exactly 0, with no small angle
  // left over.
  runSeconds(0.5);
  EXPECT_EQ(controls.wheel->angle(), 0.0f);

  // 600 to the right lies outside the wheel. The move that follows would turn it by about 27
  // degrees if the press had caught it.
  pointer(centre + Vector2{600, 0}, true);  // a press elsewhere doesn't grab it
  pointer(centre + Vector2{600, -300}, true);
  EXPECT_EQ(controls.wheel->angle(), 0.0f);
  pointer(centre, false);

  // Takes a share of full lock, not an angle: -0.5 is half lock to the left, held until release is
  // called.
  controls.wheel->hold(-0.5f);
  runFrames(1);
  EXPECT_NEAR(controls.steerInput(), -0.5f, 1e-4f);
  controls.wheel->release();
  runSeconds(0.5);
  EXPECT_EQ(controls.steerInput(), 0.0f);
}

TEST_F(TouchControlsTest, AHeldControlShowsItsPressedFaceWhichTurnsWithTheWheel) {
  // Generic, because the pedals and the wheel are references to different types.
  auto face = [](const auto& control) { return control->gameObject().template getComponent<engine::ControlFace>(); };
  // Near the gas pedal's corner: the face sinks, but the touch area keeps its full size.
  const engine::Rect gasRect = controls.gas->gameObject().getComponent<engine::RectTransform>()->screenRect();
  // Two pixels in from the corner, a spot that a shrunken face no longer covers. If touches were
  // tested against the face, the pedal would drop out and press again by turns.
  pointer({gasRect.x + 2, gasRect.y + 2}, true);
  runFrames(2);
  EXPECT_TRUE(face(controls.gas)->pressed());
  EXPECT_EQ(controls.throttleInput(), 1.0f) << "the sunk face doesn't let go of the finger";
  EXPECT_FALSE(face(controls.brake)->pressed());
  EXPECT_FALSE(face(controls.left)->pressed());
  pointer({gasRect.x + 2, gasRect.y + 2}, false);
  EXPECT_FALSE(face(controls.gas)->pressed());
  controls.brake->setHeld(true);
  runFrames(1);
  EXPECT_TRUE(face(controls.brake)->pressed()) << "held from code looks held too";

  VehicleSettings::instance().setSteeringWheel(true);
  controls.wheel->hold(0.5f);
  runFrames(2);
  EXPECT_TRUE(face(controls.wheel)->pressed());
  // The picture is a grandchild of the wheel object, found by its path. It is what turns, and its
  // rotation must equal the wheel's angle.
  const auto* icon = controls.wheel->gameObject().transform().find("Face/Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_NEAR(icon->gameObject().getComponent<engine::Image>()->rotation(), controls.wheel->angle(), 1e-4f);
  EXPECT_GT(controls.wheel->angle(), 0.0f);
  controls.wheel->release();
  runFrames(1);
  EXPECT_FALSE(face(controls.wheel)->pressed());
}

TEST_F(TouchControlsTest, TwoFingersDriveAtOnceAndLiftingOneKeepsTheOther) {
  VehicleSettings::instance().setSteeringWheel(true);
  runFrames(1);
  const Vector2 centre = centreOf(controls.wheel);
  finger(1, centreOf(controls.gas), true);
  finger(2, centre + Vector2{100, 0}, true);
  // The ids tell the engine which finger moved, so this drag leaves the one on Gas alone.
  finger(2, centre + Vector2{0, -100}, true);  // a quarter turn clockwise, Gas still held
  EXPECT_EQ(controls.throttleInput(), 1.0f);
  EXPECT_NEAR(controls.wheel->angle(), 90.0f, 0.01f);

  finger(1, centreOf(controls.gas), false);
  EXPECT_EQ(controls.throttleInput(), 0.0f);
  EXPECT_NEAR(controls.wheel->angle(), 90.0f, 0.01f) << "the wheel's finger still holds it";

  finger(1, centreOf(controls.brake), true);  // the other thumb comes back, on Brake
  // This finger moves while the wheel is held by the other one. If the wheel took its angle from
  // whichever pointer moved last, it would turn here.
  finger(1, centreOf(controls.brake) + Vector2{0, -300}, true);  // and slides off the wheel's way
  EXPECT_NEAR(controls.wheel->angle(), 90.0f, 0.01f) << "another finger never turns it";
  finger(1, centreOf(controls.gas), true);
  finger(2, centre + Vector2{0, -100}, false);
  runSeconds(0.5);
  EXPECT_EQ(controls.wheel->angle(), 0.0f);
  EXPECT_EQ(controls.throttleInput(), 1.0f) << "lifting the wheel's finger keeps Gas";

  // The arrows replace the wheel in the same frame that the finger lands on the left one, while
  // finger 1 still holds Gas from before.
  VehicleSettings::instance().setSteeringWheel(false);
  finger(2, centreOf(controls.left), true);
  EXPECT_EQ(controls.input().steer, -1.0f);
  EXPECT_EQ(controls.input().throttle, 1.0f);
}

TEST_F(TouchControlsTest, ActiveControlsAreTheEnabledOnes) {
  // The active controls are found without a reference being handed over, so disabling them must
  // clear the entry and enabling them must restore it.
  EXPECT_EQ(engine::TouchControls::active().get(), &controls);
  controls.gameObject().setActive(false);
  EXPECT_FALSE(engine::TouchControls::active());
  controls.gameObject().setActive(true);
  EXPECT_EQ(engine::TouchControls::active().get(), &controls);
}

// Makes its engines by hand instead of using the fixture, as it needs two runs in one test. The
// inner block ends the first run before the second one starts.
TEST(VehicleSettingsTest, EveryRunStartsWithBothSwitchesOff) {
  {
    engine::Engine run(engine::EngineConfig{1});
    VehicleSettings::instance().setSteeringWheel(true);
    VehicleSettings::instance().setTiltSteering(true);
  }
  engine::Engine next(engine::EngineConfig{1});
  EXPECT_FALSE(VehicleSettings::instance().steeringWheel());
  EXPECT_FALSE(VehicleSettings::instance().tiltSteering());
}

}  // namespace
