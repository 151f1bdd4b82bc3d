/*
 * Polls the loader in lateUpdate and copies its progress to the image and the label, showing 0%
 * when no loader is set.
 */
#include "menus/LoadingProgressBar.h"

#include <cmath>
#include <string>

#include "menus/LoadingManager.h"

namespace Ravelin {

void LoadingProgressBar::lateUpdate() {
  const float progress = loader ? loader->progress() : 0.0f;
  if (fill) fill->setFillAmount(progress);
  if (percentage) percentage->setText(std::to_string(std::lround(progress * 100.0f)) + "%");
}

}  // namespace Ravelin
