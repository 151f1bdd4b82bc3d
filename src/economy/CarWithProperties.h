#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

/// One vehicle of the garage; its index in GarageManager::carsArray is its vehicle number.
struct CarWithProperties {
  engine::Ref<engine::GameObject> carModel;     // display model, inactive unless on show
  int price = 0;                                // coins; 0 or less is free
  std::shared_ptr<engine::Material> bodyMaterial;  // the paintwork
  engine::Color defaultColor;                   // paint shown whenever the vehicle comes on show
};
