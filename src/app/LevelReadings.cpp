/*
 * Looks up the level's bay and timed barriers once, at construction, and later answers from those
 * references by checking what is active at the moment of the call. A change of level therefore
 * needs a new instance. The static readings use nothing stored and take the controller each time.
 */
#include "app/LevelReadings.h"

#include "level/GameController.h"
#include "level/ParkingHandler.h"
#include "level/ScratchCounter.h"
#include "props/TimedObjectActivator.h"
#include "scenes/LevelContent.h"

LevelReadings::LevelReadings(const GameController& controller) {
  const auto level = static_cast<std::size_t>(controller.currentLevelNo);
  if (controller.isFreeMode || level >= controller.levelInfo.size()) return;
  const auto& root = controller.levelInfo[level].parentLevelObject;
  engine::Transform* bay = root ? root->transform().find(LevelContent::kParkingZoneName) : nullptr;
  if (bay) bay_ = engine::Ref<engine::GameObject>(bay->gameObject());
  if (!root) return;
  for (const auto* activator : root->getComponentsInChildren<Ravelin::Utilities::TimedObjectActivator>(true)) {
    for (const auto& entry : activator->entries.entries) {
      // A target named by two entries is stored twice, and closedBarriers then reports its
      // position twice.
      if (entry.target) barriers_.push_back(entry.target);
    }
  }
}

std::vector<engine::Vector3> LevelReadings::closedBarriers() const {
  std::vector<engine::Vector3> closed;
  for (const auto& barrier : barriers_) {
    if (barrier && barrier->activeInHierarchy()) closed.push_back(barrier->transform().position());
  }
  return closed;
}

std::optional<float> LevelReadings::bayFill() const {
  // Nullopt keeps a hidden bay apart from one showing 0: ParkingManoeuvre times an unfilled bay
  // only when there is a value.
  if (!bay_ || !bay_->activeInHierarchy()) return std::nullopt;
  const auto* parking = bay_->getComponent<Ravelin::Utilities::ParkingHandler>();
  if (!parking || !parking->parkingImage) return std::nullopt;
  return parking->parkingImage->fillAmount();
}

namespace {

// Tests the panel's own flag, so a panel switched on under an inactive parent still counts as
// shown.
bool shows(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

}  // namespace

bool LevelReadings::completed(const GameController& controller) { return shows(controller.gameCompleteDialog); }

bool LevelReadings::ended(const GameController& controller) {
  return completed(controller) || shows(controller.gameFailedDialog);
}

int LevelReadings::scratches(const GameController& controller) {
  const auto& vehicle = controller.currentVehicle;
  const auto* counter = vehicle ? vehicle->getComponent<ScratchCounter>() : nullptr;
  return counter ? counter->count() : 0;
}
