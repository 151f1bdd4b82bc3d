/*
 * Turns a scheme number into one visible icon and two vehicle steering switches, and keeps the
 * number in the store. start and changeControls both go through apply, which maps numbers to the
 * setters. Calling a setter directly changes icons and steering but leaves currentControl and the
 * stored value as they were.
 */
#include "level/CarControls.h"

#include <string>

#include "foundation/GameServices.h"
#include "foundation/PrefsConstants.h"
#include "foundation/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/vehicle/VehicleSettings.h"

using Ravelin::PrefsConstants;

namespace {

// Writes both switches every time, so the scheme being left can't stay on beside the new one.
void setSteering(bool tilt, bool wheel) {
  engine::VehicleSettings& settings = engine::VehicleSettings::instance();
  settings.setTiltSteering(tilt);
  settings.setSteeringWheel(wheel);
}

}  // namespace

void CarControls::awake() { registerInstance(); }

void CarControls::start() {
  currentControl = engine::PrefStore::active().getInt(PrefsConstants::LAST_CAR_CONTROLS, 0);
  // A bad stored number stays in currentControl; the next press then moves to 0.
  if (!apply(currentControl)) {
    engine::Log::error("CarControls: stored " + std::string(PrefsConstants::LAST_CAR_CONTROLS) +
                       " " + std::to_string(currentControl) +
                       " is not a control scheme (0-2); the controls stay as they are");
  }
}

void CarControls::changeControls() {
  currentControl = nextScheme(currentControl);
  engine::Log::info("current control : " + std::to_string(currentControl));
  // The result can be ignored, as nextScheme only returns 0 to 2.
  apply(currentControl);
  engine::PrefStore::active().setInt(PrefsConstants::LAST_CAR_CONTROLS, currentControl);
  Ravelin::GameServices::playClickSound();
}

int CarControls::nextScheme(int scheme) {
  // Anything outside 0-2 starts the cycle over, so no press is ever dead.
  return scheme >= 0 && scheme < 2 ? scheme + 1 : 0;
}

void CarControls::setSimpleButtonsControls() {
  showIcons(true, false, false);
  setSteering(false, false);
}

void CarControls::setSteeringControls() {
  showIcons(false, true, false);
  setSteering(false, true);
}

void CarControls::setAccelerometerControls() {
  showIcons(false, false, true);
  setSteering(true, false);
}

bool CarControls::apply(int scheme) {
  switch (scheme) {
    case 0: setSimpleButtonsControls(); return true;
    case 1: setSteeringControls(); return true;
    case 2: setAccelerometerControls(); return true;
    default: return false;
  }
}

// The flags name icons, not schemes: scheme 1, the wheel, passes tilt as true.
void CarControls::showIcons(bool steer, bool tilt, bool arrow) {
  Ravelin::GameServices::setActive(arrowIcon, arrow, "arrowIcon");
  Ravelin::GameServices::setActive(steerIcon, steer, "steerIcon");
  Ravelin::GameServices::setActive(tiltIcon, tilt, "tiltIcon");
}

