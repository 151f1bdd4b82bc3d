#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

/// A paint swatch and its price; kept for scenes that list colours, nothing charges for one yet.
struct ColorWithProperties {
  engine::Ref<engine::Image> colorImage;
  int price = 0;  // coins
};
