/*
 * Keeps the run's one settings object, which every caller shares by reference.
 */
#include "platform/vehicle/VehicleSettings.h"

namespace engine {

RunStatic<VehicleSettings> VehicleSettings::current_;

VehicleSettings& VehicleSettings::instance() { return *current_; }

}  // namespace engine
