#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"
#include "platform/render/Material.h"
#include "platform/widgets/ColorPicker.h"

/// Connects the garage's colour picker to the body material of the vehicle on show: every colour
/// picked paints its main and emission colour; a vehicle coming on show gets its default colour.
class VehiclePaintHandler : public engine::Component,
    public engine::SceneSingleton<VehiclePaintHandler> {
 public:
  std::shared_ptr<engine::Material> material;  // body material of the vehicle on show
  engine::Ref<engine::ColorPicker> picker;
  engine::Color Color;  // colour last applied

  /// Registers this handler as Instance.
  void awake() override;
  /// Takes over the vehicle on show once more, 0.01 s of scaled time after the first frame.
  void start() override;

  /// Takes over the vehicle on show: its material and default colour, which it applies as main
  /// and emission colour and sets in the picker.
  void changeValue();

 private:
  // Paints the material's main and emission colour; the picker's listener.
  void paint(engine::Color picked);

  engine::Ref<engine::ColorPicker> listenedPicker_;  // picker whose event calls paint
};
