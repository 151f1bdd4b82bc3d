/*
 * Writes the star total once at start; with no text set it does nothing.
 */
#include "menus/StarTotalText.h"

#include <string>

#include "level/LevelRecords.h"

void StarTotalText::start() {
  if (!text) return;
  text->setText("Stars " + std::to_string(LevelRecords::totalStars(levelCount)) + " / " +
                std::to_string(3 * levelCount));
}
