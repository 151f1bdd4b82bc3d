/*
 * Finds a level's checkpoint group and parking zone by name once, in the constructor, then reads
 * their active flags at each call, so the answers follow the level as it changes.
 */
#include "scenes/ShownObjective.h"

#include "level/GameController.h"
#include "scenes/LevelContent.h"

ShownObjective::ShownObjective(const GameController& controller) {
  const auto level = static_cast<std::size_t>(controller.currentLevelNo);
  // Returning here leaves both references empty, so now() gives nullopt and step() 0; a negative
  // level number casts to a huge index and returns here too.
  if (controller.isFreeMode || level >= controller.levelInfo.size()) return;
  const auto& root = controller.levelInfo[level].parentLevelObject;
  if (!root) return;
  auto find = [&root](const char* name) {
    engine::Transform* found = root->transform().find(name);
    return found ? engine::Ref<engine::GameObject>(found->gameObject()) : engine::Ref<engine::GameObject>();
  };
  checkpoints_ = find(LevelContent::kCheckpointsName);
  parkingZone_ = find(LevelContent::kParkingZoneName);
}

std::optional<ShownObjective::Target> ShownObjective::now() const {
  if (checkpoints_) {
    const engine::Transform& checkpoints = checkpoints_->transform();
    for (int i = 0; i < checkpoints.childCount(); ++i) {
      const engine::Transform* checkpoint = checkpoints.child(i);
      if (checkpoint->gameObject().activeInHierarchy()) return Target{checkpoint->position(), false};
    }
  }
  if (parkingZone_ && parkingZone_->activeInHierarchy()) return Target{parkingZone_->transform().position(), true};
  return std::nullopt;
}

int ShownObjective::step() const {
  if (!checkpoints_) return 0;
  const engine::Transform& checkpoints = checkpoints_->transform();
  for (int i = 0; i < checkpoints.childCount(); ++i) {
    // Tests the checkpoint's own flag, where now() needs its parents active too, so hiding the
    // group doesn't change the step. With three checkpoints and only the second active, this
    // returns 1.
    if (checkpoints.child(i)->gameObject().activeSelf()) return i;
  }
  return checkpoints.childCount();
}
