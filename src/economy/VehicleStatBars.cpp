/*
 * Copies the selected vehicle's figures into the bars each frame; an index without figures empties
 * them all.
 */
#include "economy/VehicleStatBars.h"

void VehicleStatBars::lateUpdate() {
  if (!garage) return;
  const int shown = garage->selectedCarIndex;
  const bool known = shown >= 0 && static_cast<std::size_t>(shown) < figures.size();
  for (std::size_t i = 0; i < bars.size(); ++i) {
    if (bars[i]) bars[i]->setFillAmount(known ? figures[static_cast<std::size_t>(shown)][i] : 0.0f);
  }
}
