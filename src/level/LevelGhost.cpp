/*
 * Samples the vehicle's path during a run while a translucent copy of the vehicle replays a stored
 * one. runStarted() sets up both halves and has to come first: recording_ then grows in
 * fixedUpdate(), counted in physics steps, while update() moves the copy along shown_ by the time
 * since shownSince_. runFinished() ends only the recording, so the copy drives on until the next
 * runStarted(). One material, look_, covers the whole copy, which lets shade() tint and fade it
 * with a single colour.
 */
#include "level/LevelGhost.h"

#include <algorithm>
#include <vector>

#include "foundation/PrefsConstants.h"
#include "level/LevelRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Angles.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelInstance.h"
#include "platform/store/PrefStore.h"
#include "platform/vehicle/VehicleController.h"

using Ravelin::PrefsConstants;

namespace {

GhostTrack::Pose poseOf(const engine::GameObject& object) {
  return {object.transform().position(), object.transform().rotation()};
}

// Copies the drawn parts under `from` to `to`, keeping their local placement.
void copyParts(const engine::Transform& from, engine::GameObject& to,
               const std::shared_ptr<engine::Material>& look) {
  // A part without a visible mesh still gets an empty object, because its children's local
  // placement is relative to it. A mesh on `from` itself is not copied.
  for (int i = 0; i < from.childCount(); ++i) {
    const engine::Transform& part = *from.child(i);
    auto& copy = engine::GameObject::create(part.gameObject().name(), &to.transform());
    copy.transform().setLocalPosition(part.localPosition());
    copy.transform().setLocalRotation(part.localRotation());
    copy.transform().setLocalScale(part.localScale());
    const auto* shown = part.gameObject().getComponent<engine::MeshRenderer>();
    if (const auto* mesh = part.gameObject().getComponent<engine::MeshFilter>(); mesh && shown && shown->enabled()) {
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
  // With no setting stored the ghost counts as enabled. A disabled or absent ghost is no error and
  // logs nothing.
  if (store.getInt(PrefsConstants::GHOST_ENABLED, 1) == 0 || !store.hasKey(key)) return std::nullopt;
  std::string why;
  std::optional<GhostTrack> track = GhostTrack::parse(store.getString(key, ""), level, why);
  if (!track) engine::Log::error("Ghost of level " + std::to_string(level) + " ignored: " + why);
  return track;
}

void LevelGhost::runStarted(int level, const engine::Ref<engine::GameObject>& vehicle) {
  vehicle_ = vehicle;
  recording_.reset();
  shown_ = storedGhost(level);
  if (vehicle_) {
    recording_.emplace(level);
    recording_->add(poseOf(*vehicle_));
    // The pose just added is the sample for time 0. The counter then goes 4, 3, 2, 1, 0, so the
    // fifth fixedUpdate() takes the next one, 0.1 s later.
    stepsToSample_ = kStepsPerSample;
    if (shown_) copyLooks(*vehicle_);
  }
  shownSince_ = engine::Time::time();
  // Has to follow copyLooks(), which sets lastPosition_ to where the object stood before this run.
  if (shown_) lastPosition_ = shown_->poseAt(0.0).position;  // the jump to the start rolls nothing
  for (int i = 0; i < transform().childCount(); ++i) {
    transform().child(i)->gameObject().setActive(shown_.has_value());
  }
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
  // The counter is tested last, so it stands still while there is no recording or no vehicle.
  if (!recording_ || !vehicle_ || --stepsToSample_ > 0) return;
  stepsToSample_ = kStepsPerSample;
  recording_->add(poseOf(*vehicle_));
}

void LevelGhost::update() {
  if (!shown_) return;
  const GhostTrack::Pose pose = shown_->poseAt(engine::Time::time() - shownSince_);
  transform().setPositionAndRotation(pose.position, pose.rotation);
  // Needs the new position set above, as it rolls by the difference from lastPosition_.
  rollWheels();
  shade();
}

float LevelGhost::opacityAt(float metres) {
  // At 6.5 m this gives 0.3 * (3.5 / 7) = 0.15.
  return kOpacity * std::clamp((metres - kFadeNear) / (kFadeFar - kFadeNear), 0.0f, 1.0f);
}

float LevelGhost::opacity() const { return look_ ? look_->color().a : 0.0f; }

void LevelGhost::shade() {
  if (!look_) return;
  engine::Color colour = paint_ ? paint_->color() : engine::Color{0.75f, 0.9f, 1.0f, 1.0f};
  const auto& cameras = engine::Camera::enabledCameras();
  // Measured to the copy's middle, not its origin on the ground.
  const float metres = cameras.empty() ? kFadeFar
                                       : engine::Vector3::distance(cameras.front()->transform().position(),
                                                                   transform().position() + engine::Vector3::up() * 0.8f);
  colour.a = opacityAt(metres);
  look_->setColor(colour);
}

void LevelGhost::rollWheels() {
  const engine::Vector3 now = transform().position();
  // The dot product is signed: reversing turns the wheels back and sliding sideways adds nothing.
  // Moving 0.7 m ahead on a 0.35 m wheel adds 2 radians.
  rolled_ += engine::Vector3::dot(now - lastPosition_, transform().forward()) / wheelRadius_;
  lastPosition_ = now;
  const engine::Quaternion spin = engine::Quaternion::euler(rolled_ * engine::kRadToDeg, 0, 0);
  for (Wheel& wheel : wheels_) {
    // Built from the rest rotation and the running total each time, so rounding errors don't pile
    // up in the part's own rotation.
    if (wheel.part) wheel.part->transform().setLocalRotation(wheel.rest * spin);
  }
}

void LevelGhost::copyLooks(engine::GameObject& vehicle) {
  while (transform().childCount() > 0) {
    engine::GameObject& old = transform().child(0)->gameObject();
    // Detaching is what lowers childCount() and ends the loop, whenever destroy() takes effect.
    // The old parts must be gone before the wheels are looked up by name below.
    old.transform().setParent(nullptr);
    engine::destroy(old);
  }
  if (!look_) look_ = std::make_shared<engine::Material>("Ghost");
  paint_ = engine::ModelInstance::findMaterial(vehicle, "Paint");
  if (!paint_) paint_ = engine::ModelInstance::findMaterial(vehicle, "Vehicle Paint");
  copyParts(vehicle.transform(), gameObject(), look_);
  wheels_.clear();
  for (const char* name : {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"}) {
    if (engine::Transform* part = transform().find(name)) {
      wheels_.push_back({engine::Ref<engine::GameObject>(part->gameObject()), part->localRotation()});
    }
  }
  if (const auto* controller = vehicle.getComponent<engine::VehicleController>()) {
    // The lower bound keeps the division in rollWheels() away from zero. Without a controller the
    // previous radius stays.
    wheelRadius_ = std::max(controller->tuning.wheelRadius, 0.1f);
  }
  rolled_ = 0.0f;
  lastPosition_ = transform().position();
}
