#include "economy/VehiclePaintHandler.h"

#include <string>

#include "economy/GarageManager.h"
#include "platform/core/Log.h"

namespace {

constexpr const char* kEmissionColor = "_EmissionColor";
constexpr float kTakeOverDelay = 0.01f;  // scaled seconds after the first frame

void reportMissing(const char* what) {
  engine::Log::error(std::string("VehiclePaintHandler: ") + what + " is missing; nothing painted");
}

}  // namespace

void VehiclePaintHandler::awake() { registerInstance(); }

void VehiclePaintHandler::start() { invoke(&VehiclePaintHandler::changeValue, kTakeOverDelay); }

void VehiclePaintHandler::changeValue() {
  // Without a garage, the material and Color of an earlier call stay in use.
  if (engine::Ref<GarageManager> garage = GarageManager::Instance()) {
    material = garage->selectedCarWithProps.bodyMaterial;
    Color = garage->selectedCarWithProps.defaultColor;
    if (material) material->setColorProperty(kEmissionColor, Color);
  }
  if (!material) {
    reportMissing("the body material of the vehicle on show");
    return;
  }
  if (!picker) {
    // Without a picker the default colour still has to reach the vehicle.
    engine::Log::error("VehiclePaintHandler: picker is missing; painting without it");
    paint(Color);
    return;
  }
  // Subscribes once per picker; otherwise each further changeValue call would add another paint
  // run to every pick.
  if (listenedPicker_ != picker) {
    picker->colorChanged().add(engine::Ref<VehiclePaintHandler>(this), &VehiclePaintHandler::paint);
    listenedPicker_ = picker;
  }
  // Covers the case where the picker already holds the default and reports no change: the new
  // material still gets its main colour here. If the colours differ, paint overwrites this value.
  material->setColor(picker->color());
  // A different colour comes back through paint; the same one is already applied above.
  picker->setColor(Color);
}

void VehiclePaintHandler::paint(engine::Color picked) {
  if (!material) {
    reportMissing("the body material of the vehicle on show");
    return;
  }
  material->setColor(picked);
  material->setColorProperty(kEmissionColor, picked);
  Color = picked;
}
