/*
 * Tests the button that switches between three steering schemes, numbered 0 to 2. Each case may
 * store a scheme, runs the first frame to have it applied, then presses the button and follows the
 * cycle. After each step the vehicle switches, the icons, the stored value and the click sound
 * must agree. A stored number outside the range is reported and changes nothing until the first
 * press.
 */
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/SoundManager.h"
#include "level/CarControls.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleSettings.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::VehicleSettings;

struct ControlsCase {
  const char* name;
  std::optional<int> stored;      // absent: fresh install
  std::optional<int> applied;     // scheme shown after the first frame; none: left as authored
  std::vector<int> afterPresses;  // scheme selected and stored by each press
  friend void PrintTo(const ControlsCase& c, std::ostream* os) { *os << c.name; }
};

// A change-controls button's three icons (all shown as authored), a sound manager and the
// chooser; both vehicle switches start on so an untouched package is visible.
class CarControlsTest : public testing_support::EngineFixture,
                        public testing::WithParamInterface<ControlsCase> {
 protected:
  CarControlsTest() {
    sounds = GameObject::create("Sounds").addComponent<Ravelin::SoundManager>();
    CarControls& c = GameObject::create("Car Controls").addComponent<CarControls>();
    c.steerIcon = GameObject::create("Steer Icon");
    c.tiltIcon = GameObject::create("Tilt Icon");
    c.arrowIcon = GameObject::create("Arrow Icon");
    // A Ref to the component, so the test bodies can reach it after the constructor's local
    // reference is gone.
    controls = c;
    VehicleSettings::instance().setTiltSteering(true);
    VehicleSettings::instance().setSteeringWheel(true);
  }

  // Scheme 0 turns both vehicle switches off, 1 turns on the steering wheel and 2 tilt steering.
  // Exactly one icon is active per scheme: steer for 0, tilt for 1, arrow for 2.
  void expectScheme(int scheme, const std::string& when) {
    EXPECT_EQ(VehicleSettings::instance().tiltSteering(), scheme == 2) << when;
    EXPECT_EQ(VehicleSettings::instance().steeringWheel(), scheme == 1) << when;
    EXPECT_EQ(controls->steerIcon->activeSelf(), scheme == 0) << when;
    EXPECT_EQ(controls->tiltIcon->activeSelf(), scheme == 1) << when;
    EXPECT_EQ(controls->arrowIcon->activeSelf(), scheme == 2) << when;
  }
  void expectAsAuthored() {
    EXPECT_TRUE(VehicleSettings::instance().tiltSteering());
    EXPECT_TRUE(VehicleSettings::instance().steeringWheel());
    EXPECT_TRUE(controls->steerIcon->activeSelf());
    EXPECT_TRUE(controls->tiltIcon->activeSelf());
    EXPECT_TRUE(controls->arrowIcon->activeSelf());
  }

  Ref<Ravelin::SoundManager> sounds;
  Ref<CarControls> controls;
};

TEST_P(CarControlsTest, AppliesTheStoredSchemeAndCyclesOnEachPress) {
  const ControlsCase& c = GetParam();
  // Must be stored before the first frame, which is when the chooser reads it.
  if (c.stored) prefs().setInt("LastCarControls", *c.stored);
  runFrames(1);
  if (c.applied) {
    expectScheme(*c.applied, "first frame");
    EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
  } else {
    // Both switches and all three icons are still on, a mix that no valid scheme produces, so any
    // partial application would show.
    expectAsAuthored();
    EXPECT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
    EXPECT_EQ(log.countContaining("LastCarControls " + std::to_string(*c.stored)), 1);
  }

  for (int scheme : c.afterPresses) {
    // Silences the previous press's click, so that isPlaying() below proves this press made its
    // own sound.
    sounds->buttonClickAudioSource->stop();
    controls->changeControls();
    const std::string when = "press selecting " + std::to_string(scheme);
    expectScheme(scheme, when);
    EXPECT_EQ(prefs().getInt("LastCarControls", -1), scheme) << when;
    EXPECT_EQ(controls->currentControl, scheme) << when;
    EXPECT_TRUE(sounds->buttonClickAudioSource->isPlaying()) << when;
  }
  // The scheme is logged once per press and not when it is applied at start. For StoredTilt, 2 is
  // applied on the first frame but expects no line, while the pressed 0 expects one.
  for (int scheme : {0, 1, 2}) {
    const auto pressed = std::count(c.afterPresses.begin(), c.afterPresses.end(), scheme);
    EXPECT_EQ(log.count("current control : " + std::to_string(scheme)), pressed);
  }
}

// A press moves to the next scheme and wraps from 2 to 0. From an invalid value such as 5 or -3
// the first press selects 0, and the cycle goes on from there.
INSTANTIATE_TEST_SUITE_P(
    Schemes, CarControlsTest,
    testing::Values(ControlsCase{"FreshInstall", std::nullopt, 0, {1, 2, 0}},
                    ControlsCase{"StoredTilt", 2, 2, {0}},
                    ControlsCase{"StoredOutOfRange", 5, std::nullopt, {0, 1}},
                    ControlsCase{"StoredNegative", -3, std::nullopt, {0}}),
    [](const testing::TestParamInfo<ControlsCase>& info) { return std::string(info.param.name); });

}  // namespace
