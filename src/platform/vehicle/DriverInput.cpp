/*
 * Merges keyboard, named axes, tilt and on-screen controls into one VehicleInput. Throttle and
 * brake take the largest value among their sources and steering the one furthest from the middle,
 * so an idle source at 0 never weakens another.
 */
#include "platform/vehicle/DriverInput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Input.h"
#include "platform/core/RunStatic.h"
#include "platform/vehicle/TiltSteering.h"
#include "platform/vehicle/TouchControls.h"

namespace engine {
namespace {

struct LetterKeys {
  bool drive = true;
};
RunStatic<LetterKeys> g_letterKeys;

// An arrow and its letter: 1 while either is held, the letter only while letters drive.
float keys(Key letter, Key arrow) {
  return Input::getKey(arrow) || (g_letterKeys->drive && Input::getKey(letter)) ? 1.0f : 0.0f;
}

float pedalAxis(const char* name) { return std::clamp(Input::getAxis(name), 0.0f, 1.0f); }

// Compares sizes but keeps the sign: 0.3 and -0.8 give -0.8. On a tie `a` wins.
float furthest(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

void DriverInput::setLetterKeysDrive(bool drive) { g_letterKeys->drive = drive; }

VehicleInput DriverInput::read() {
  VehicleInput in;
  in.throttle = std::max(keys(Key::W, Key::Up), pedalAxis("Throttle"));
  in.brake = std::max(keys(Key::S, Key::Down), pedalAxis("Brake"));
  in.handbrake = std::max(Input::getKey(Key::Space) ? 1.0f : 0.0f, pedalAxis("Handbrake"));
  // Right minus left, so holding both gives 0 and leaves the steering to the axis.
  in.steer = furthest(keys(Key::D, Key::Right) - keys(Key::A, Key::Left),
                      std::clamp(Input::getAxis("Steer"), -1.0f, 1.0f));
  if (TiltSteering::active()) {
    // A reading of half kTiltForFullLock steers 0.5; readings beyond it stay at full lock.
    in.steer = furthest(in.steer, std::clamp(Input::getAxis("TiltX") / kTiltForFullLock, -1.0f, 1.0f));
  }
  if (Ref<TouchControls> touch = TouchControls::active()) {
    const VehicleInput onScreen = touch->input();
    in.throttle = std::max(in.throttle, onScreen.throttle);
    in.brake = std::max(in.brake, onScreen.brake);
    in.steer = furthest(in.steer, onScreen.steer);
  }
  return in;
}

}  // namespace engine
