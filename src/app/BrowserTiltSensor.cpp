#include "app/BrowserTiltSensor.h"

#include <emscripten/emscripten.h>

#include <cmath>

namespace {

// NaN while the page has no reading.
EM_JS(double, pageTiltX, (), {
  return typeof Module['curbsideTiltX'] === 'number' ? Module['curbsideTiltX'] : NaN;
});

}  // namespace

std::optional<float> BrowserTiltSensor::tiltX() {
  const double tilt = pageTiltX();
  if (std::isnan(tilt)) return std::nullopt;
  return static_cast<float>(tilt);
}
