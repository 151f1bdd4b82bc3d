#pragma once

/// Builds the garage scene: four display vehicles (the first free) on a turntable camera rig,
/// browsing, purchase with its dialogs, paint swatches on the colour picker, the coin wallet and
/// the way back to the main menu, all wired to the GarageManager.
void buildGarageScene();
