#include "app/PedalControl.h"

#include <algorithm>

namespace {

constexpr float kHeldSpeed = 0.5f;  // m/s below which the handbrake goes on

}  // namespace

DriveInputs PedalControl::toward(float wanted, float forwardSpeed) {
  // Backing up mirrors driving on: the brake pedal pushes, the throttle holds back.
  const bool backwards = wanted < 0.0f || (wanted == 0.0f && forwardSpeed < 0.0f);
  const float gap = backwards ? forwardSpeed - wanted : wanted - forwardSpeed;
  float push = 0.0f, slow = 0.0f;
  if (gap > 0.3f) {
    push = std::clamp(gap * 0.4f, 0.3f, 1.0f);
  } else if (gap < -0.8f) {
    slow = std::clamp(-gap * 0.3f, 0.2f, 1.0f);
  }
  DriveInputs in;
  in.throttle = backwards ? slow : push;
  in.brake = backwards ? push : slow;
  return in;
}

DriveInputs PedalControl::hold(float forwardSpeed) {
  DriveInputs in;
  // At a standstill the brake pedal would reverse: the handbrake alone holds the car.
  if (forwardSpeed > kHeldSpeed) {
    in.brake = 1.0f;
  } else if (forwardSpeed < -kHeldSpeed) {
    in.throttle = 1.0f;
  } else {
    in.handbrake = 1.0f;
  }
  return in;
}
