/*
 * Turns time spent in a trigger volume into a fill amount that doubles as the parking progress.
 * Entry shows the indicator, staying adds to it, and exit hides it. The progress lives in the
 * image itself, so without one nothing accumulates.
 */
#include "level/ParkingHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace Ravelin::Utilities {

void ParkingHandler::start() {
  if (!parkingImage) {
    engine::Log::error("No Image passed in parking handler");
    return;
  }
  if (!parkingImage->sprite()) {
    engine::Log::error("Image Missing in parking image");
    return;
  }
  parkingImage->setType(engine::Image::Type::Filled);
  parkingImage->setFillAmount(0.0f);
}

// Without an indicator (reported on the first frame) the zone can't fill and stays quiet.
void ParkingHandler::onTriggerEnter(engine::Collider& other) {
  if (isFillingComplete || !parks(other)) return;
  if (!isTrigger) {
    isTrigger = true;
    if (parkingImage) parkingImage->setFillAmount(0.0f);
  }
  engine::Log::info("trigger enter" + other.gameObject().name());
  showIndicator(true);
}

void ParkingHandler::onTriggerStay(engine::Collider& other) {
  if (!parks(other) || !parkingImage) return;
  // At the default 0.004 an empty indicator needs about 250 steps with one tagged collider inside.
  parkingImage->setFillAmount(parkingImage->fillAmount() + fillingSpeed);
  if (!isFillingComplete && parkingImage->fillAmount() >= 1.0f) {
    // Set before the event fires, so later steps inside the zone can't fire it again.
    isFillingComplete = true;
    showIndicator(false);
    ParkingCompleteEvent.invoke();
  }
}

void ParkingHandler::onTriggerExit(engine::Collider& other) {
  if (!parks(other)) return;
  showIndicator(false);
  // Otherwise the fill is kept and the next entry carries on from it.
  if (imageBackToStartWhenExit && parkingImage) parkingImage->setFillAmount(0.0f);
}

bool ParkingHandler::parks(const engine::Collider& other) const {
  return other.gameObject().compareTag(comparingTag);
}

void ParkingHandler::showIndicator(bool shown) {
  if (parkingImage) parkingImage->gameObject().setActive(shown);
}

}  // namespace Ravelin::Utilities
