#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

/// Marks its object's collider as loose ground (sand, grass): tyres rolling or slipping on it
/// throw up dust of `dust`'s colour instead of smoking and leaving skid marks.
class LooseGround : public engine::Component {
 public:
  engine::Color dust{0.8f, 0.7f, 0.5f, 1.0f};  // sRGB
};
