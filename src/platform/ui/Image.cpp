/*
 * Checks the fill settings before storing them, so the origin stays within 0-3 and the amount
 * within 0-1.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void Image::setFillOrigin(int origin) {
  if (origin < 0 || origin > 3) {
    Log::error("Image on '" + gameObject().name() + "': fill origin " + std::to_string(origin) +
               " is outside 0-3; keeping " + std::to_string(fillOrigin_));
    return;
  }
  fillOrigin_ = origin;
}

void Image::setFillAmount(float amount) {
  // Tested before the clamp, which would let a NaN through because its comparisons are all false.
  if (std::isnan(amount)) {
    Log::error("Image on '" + gameObject().name() + "': fill amount is not a number; ignored");
    return;
  }
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
