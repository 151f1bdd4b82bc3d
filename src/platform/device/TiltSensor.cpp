#include "platform/device/TiltSensor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Input.h"
#include "platform/core/RunStatic.h"

namespace engine {
namespace {

RunStatic<std::unique_ptr<TiltSensor>> g_sensor;

}  // namespace

void TiltSensor::install(std::unique_ptr<TiltSensor> sensor) { g_sensor = std::move(sensor); }

void TiltSensor::feed(InputState& input) {
  if (!*g_sensor) return;
  const std::optional<float> tilt = (*g_sensor)->tiltX();
  // A broken reading must not steer: only finite values reach the axis.
  if (tilt && std::isfinite(*tilt)) input.setAxis("TiltX", std::clamp(*tilt, -1.0f, 1.0f));
}

}  // namespace engine
