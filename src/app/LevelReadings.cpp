#include "app/LevelReadings.h"

#include "level/GameController.h"
#include "level/ParkingHandler.h"
#include "level/ScratchCounter.h"
#include "scenes/LevelContent.h"

LevelReadings::LevelReadings(const GameController& controller) {
  const auto level = static_cast<std::size_t>(controller.currentLevelNo);
  if (controller.isFreeMode || level >= controller.levelInfo.size()) return;
  const auto& root = controller.levelInfo[level].parentLevelObject;
  engine::Transform* bay = root ? root->transform().find(LevelContent::kParkingZoneName) : nullptr;
  if (bay) bay_ = engine::Ref<engine::GameObject>(bay->gameObject());
}

std::optional<float> LevelReadings::bayFill() const {
  if (!bay_ || !bay_->activeInHierarchy()) return std::nullopt;
  const auto* parking = bay_->getComponent<Ravelin::Utilities::ParkingHandler>();
  if (!parking || !parking->parkingImage) return std::nullopt;
  return parking->parkingImage->fillAmount();
}

int LevelReadings::scratches(const GameController& controller) {
  const auto& vehicle = controller.currentVehicle;
  const auto* counter = vehicle ? vehicle->getComponent<ScratchCounter>() : nullptr;
  return counter ? counter->count() : 0;
}
