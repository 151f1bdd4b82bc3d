/*
 * Polls the garage's selected index, so no change notification is needed; an index outside names
 * blanks the text.
 */
#include "economy/VehicleNameLabel.h"

#include "economy/GarageManager.h"

void VehicleNameLabel::lateUpdate() {
  if (!garage || !text) return;
  const int shown = garage->selectedCarIndex;
  text->setText(shown >= 0 && static_cast<std::size_t>(shown) < names.size() ? names[shown] : "");
}
