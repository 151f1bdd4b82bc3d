/*
 * Shows a banner at start unless another object is active.
 */
#include "scenes/LevelEndMoment.h"

void LevelEndMoment::start() {
  // An unset `unless` blocks nothing.
  if (unless && unless->activeSelf()) return;
  if (banner) banner->show();
}
