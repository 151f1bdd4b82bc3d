#include "level/VehicleSounds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace {

constexpr std::array<float, 5> kGearTops{7.0f, 14.0f, 22.0f, 31.0f, 42.0f};  // m/s
constexpr float kShiftDrop = 0.6f;     // a gear starts at this share of the one below's top
constexpr float kFollowRate = 8.0f;    // per second: how fast sounds catch up
constexpr double kImpactSpacing = 0.08;  // real seconds between two thuds
constexpr float kFadeSeconds = 0.5f;     // the loops' fade at the level's end
constexpr float kIdleVolume = 0.4f;      // the engine's volume at idle, throttle off
constexpr float kEngineDuck = 0.5f;      // share of the engine's volume a full skid takes away

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

std::shared_ptr<engine::AudioClip> orLoad(std::shared_ptr<engine::AudioClip> clip, const char* name) {
  return clip ? clip : engine::Resources::loadRequired<engine::AudioClip>(name, "it stays silent");
}

}  // namespace

engine::AudioSource& VehicleSounds::player(std::shared_ptr<engine::AudioClip> clip, bool loop) {
  auto& source = gameObject().addComponent<engine::AudioSource>();
  source.setPlayOnAwake(false);
  source.setLoop(loop);
  source.setClip(std::move(clip));
  return source;
}

void VehicleSounds::start() {
  engineClip = orLoad(engineClip, "engine");
  skidClip = orLoad(skidClip, "skid");
  impactClip = orLoad(impactClip, "impact");
  engine_ = player(engineClip, true);
  skid_ = player(skidClip, true);
  impact_ = player(impactClip, false);
  engine_->setPitch(idlePitch);
  engine_->play();
  // The skid loop runs silently from the start, so update only has to raise its volume.
  skid_->setVolume(0.0f);
  skid_->play();
}

float VehicleSounds::targetEngineSpeed(const engine::VehicleController& vehicle, float speed) const {
  std::size_t gear = 0;
  while (gear + 1 < kGearTops.size() && speed > kGearTops[gear]) ++gear;
  // Ranges overlap, so an upshift drops the revs: 7 m/s is 1.0 in first gear, but just above it
  // second gives (7 - 4.2) / (14 - 4.2), about 0.29. Past 42 m/s the top gear stays at 1.
  const float low = gear == 0 ? 0.0f : kGearTops[gear - 1] * kShiftDrop;
  const float inGear = clamp01((speed - low) / (kGearTops[gear] - low));
  // Standing or spinning on the spot, the throttle alone revs the engine.
  const float revving = vehicle.input().throttle * (vehicle.wheelsOnGround() == 0 ? 1.0f : 0.55f);
  return std::max(inGear, revving);
}

float VehicleSounds::targetSlip(const engine::VehicleController& vehicle, float speed) const {
  if (vehicle.wheelsOnGround() == 0) return 0.0f;
  const auto* body = gameObject().getComponent<engine::Rigidbody>();
  const float sideways = body ? std::abs(engine::Vector3::dot(body->velocity(), transform().right())) : 0.0f;
  const engine::VehicleInput& input = vehicle.input();
  // Sideways speed counts from 1.5 m/s and is full at 6.5, so 4 m/s gives 0.5.
  const float drift = clamp01((sideways - 1.5f) / 5.0f);
  const float handbrake = input.handbrake * clamp01((speed - 2.0f) / 8.0f);
  const float braking = vehicle.forwardSpeed() > 0.0f ? input.brake * clamp01((speed - 6.0f) / 12.0f) * 0.6f : 0.0f;
  return clamp01(std::max({drift, handbrake, braking}));
}

void VehicleSounds::update() {
  const auto* vehicle = gameObject().getComponent<engine::VehicleController>();
  if (!vehicle || !engine_ || !skid_ || fadedOut_) return;
  const float speed = std::abs(vehicle->forwardSpeed());
  const float follow = clamp01(static_cast<float>(engine::Time::unscaledDeltaTime()) * kFollowRate);
  engineSpeed_ += (targetEngineSpeed(*vehicle, speed) - engineSpeed_) * follow;
  slip_ += (targetSlip(*vehicle, speed) - slip_) * follow;
  engine_->setPitch(idlePitch + (redlinePitch - idlePitch) * engineSpeed_);
  // The engine steps back under a squeal, so the tyres are heard over it.
  const float underSqueal = 1.0f - kEngineDuck * slip_;
  engine_->setVolume((kIdleVolume + 0.12f * vehicle->input().throttle + 0.12f * engineSpeed_) * underSqueal);
  skid_->setVolume(std::sqrt(slip_));  // a light slide is already heard
}

void VehicleSounds::fadeOut() {
  fadedOut_ = true;
  if (engine_) engine_->fadeOut(kFadeSeconds);
  if (skid_) skid_->fadeOut(kFadeSeconds);
}

void VehicleSounds::onCollisionEnter(const engine::Collision& collision) {
  if (!impact_) return;
  // With the default limits an impulse of 4700 gives 0.5, hence volume 0.625. loudImpulse must
  // stay above quietImpulse.
  const float loudness = clamp01((collision.impulse.magnitude() - quietImpulse) / (loudImpulse - quietImpulse));
  const double now = engine::Time::realtimeSinceStartup();
  // Touches dropped here don't restart the spacing, so a faint one can't mask a hard hit right
  // after it.
  if (loudness <= 0.0f || now - lastImpactAt_ < kImpactSpacing) return;
  lastImpactAt_ = now;
  impact_->setVolume(0.25f + 0.75f * loudness);
  impact_->playOneShot(impactClip);
}
