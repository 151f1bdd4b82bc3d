/*
 * Records the vehicle's path during a timed run and replays the stored best path on a translucent
 * copy. A start loads the stored track into shown_ and opens a fresh recording_; physics steps
 * then add samples to the recording, while frame updates move this object along the shown track.
 * The finish writes the recording out only for a new best, so a run replays the track that was
 * stored when it began.
 */
#include "level/LevelGhost.h"

#include <vector>

#include "foundation/PrefsConstants.h"
#include "level/LevelRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PrefStore.h"

using Ravelin::PrefsConstants;

namespace {

GhostTrack::Pose poseOf(const engine::GameObject& object) {
  return {object.transform().position(), object.transform().rotation()};
}

// Copies the drawn parts under `from` to `to`, keeping their local placement.
void copyParts(const engine::Transform& from, engine::GameObject& to,
               const std::shared_ptr<engine::Material>& look) {
  for (int i = 0; i < from.childCount(); ++i) {
    const engine::Transform& part = *from.child(i);
    auto& copy = engine::GameObject::create(part.gameObject().name(), &to.transform());
    copy.transform().setLocalPosition(part.localPosition());
    copy.transform().setLocalRotation(part.localRotation());
    copy.transform().setLocalScale(part.localScale());
    if (const auto* mesh = part.gameObject().getComponent<engine::MeshFilter>()) {
      copy.addComponent<engine::MeshFilter>().setSharedMesh(mesh->sharedMesh());
      // One slot a sub-mesh, or a model's glass, trim and lights would go undrawn.
      const int slots = mesh->sharedMesh() ? mesh->sharedMesh()->subMeshCount() : 1;
      copy.addComponent<engine::MeshRenderer>().setSharedMaterials(
          std::vector<std::shared_ptr<engine::Material>>(static_cast<std::size_t>(slots), look));
    }
    copyParts(part, copy, look);
  }
}

}  // namespace

std::optional<GhostTrack> LevelGhost::storedGhost(int level) {
  auto& store = engine::PrefStore::active();
  const std::string key = LevelRecords::key(PrefsConstants::GHOST_RUN, level);
  // An absent switch counts as on; the key check keeps a level without a ghost from being logged
  // as a damaged record.
  if (store.getInt(PrefsConstants::GHOST_ENABLED, 1) == 0 || !store.hasKey(key)) return std::nullopt;
  std::string why;
  std::optional<GhostTrack> track = GhostTrack::parse(store.getString(key, ""), level, why);
  if (!track) engine::Log::error("Ghost of level " + std::to_string(level) + " ignored: " + why);
  return track;
}

void LevelGhost::runStarted(int level, const engine::Ref<engine::GameObject>& vehicle) {
  vehicle_ = vehicle;
  // Drops samples left by an attempt that ended without runFinished.
  recording_.reset();
  shown_ = storedGhost(level);
  if (vehicle_) {
    recording_.emplace(level);
    // The first sample is the pose at time 0; with the counter at 5, the next comes on the fifth
    // physics step, 0.1 s later.
    recording_->add(poseOf(*vehicle_));
    stepsToSample_ = kStepsPerSample;
    if (shown_) copyLooks(*vehicle_);
  }
  shownSince_ = engine::Time::time();
  for (int i = 0; i < transform().childCount(); ++i) {
    transform().child(i)->gameObject().setActive(shown_.has_value());
  }
  // Places the copy for the start of the track at once instead of waiting for the next frame's
  // update.
  update();
}

void LevelGhost::runFinished(bool newBest) {
  if (!recording_) return;
  if (newBest) {
    engine::PrefStore::active().setString(
        LevelRecords::key(PrefsConstants::GHOST_RUN, recording_->level()), recording_->serialize());
  }
  recording_.reset();
}

bool LevelGhost::showing() const { return shown_.has_value(); }

void LevelGhost::fixedUpdate() {
  // The countdown sits last in the condition, so it moves only while a recording and its vehicle
  // exist.
  if (!recording_ || !vehicle_ || --stepsToSample_ > 0) return;
  stepsToSample_ = kStepsPerSample;
  recording_->add(poseOf(*vehicle_));
}

void LevelGhost::update() {
  if (!shown_) return;
  const GhostTrack::Pose pose = shown_->poseAt(engine::Time::time() - shownSince_);
  transform().setPositionAndRotation(pose.position, pose.rotation);
}

void LevelGhost::copyLooks(const engine::GameObject& vehicle) {
  while (transform().childCount() > 0) {
    engine::GameObject& old = transform().child(0)->gameObject();
    // Detaching takes the child out of childCount, which lets the loop end even if destroy acts
    // later.
    old.transform().setParent(nullptr);
    engine::destroy(old);
  }
  if (!look_) {
    look_ = std::make_shared<engine::Material>("Ghost");
    look_->setColor({0.75f, 0.9f, 1.0f, 0.35f});
  }
  copyParts(vehicle.transform(), gameObject(), look_);
}
