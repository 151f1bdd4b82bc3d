/*
 * Checks the chosen scheme first, then whether the tilt axis exists, and reports falling back to
 * the buttons.
 */
#include "platform/vehicle/TiltSteering.h"

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"
#include "platform/vehicle/VehicleSettings.h"

namespace engine {
namespace {

RunStatic<bool> g_fallbackSaid;

}  // namespace

bool TiltSteering::active() {
  if (!VehicleSettings::instance().tiltSteering()) return false;
  if (Engine::current().input().hasAxis("TiltX")) return true;
  // TouchControls asks on every update, so without this flag the warning would repeat each frame.
  if (!*g_fallbackSaid) {
    g_fallbackSaid = true;
    Log::warning("tilt steering: this device gives no tilt; the left and right buttons steer instead");
  }
  return false;
}

}  // namespace engine
