#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class VehicleController;
}

/// The sounds of the vehicle it sits on: an engine loop whose pitch and loudness rise with the
/// engine speed (a five-gear box over the forward speed, revving with the throttle) and the
/// throttle; a tyre skid loop as loud as the wheels slip (sideways speed, a locked handbrake or a
/// hard brake at speed); and a thud per collision as loud as its impulse. Clips come from
/// assets by name ("engine", "skid", "impact"); the players are added on the first frame.
class VehicleSounds : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> engineClip;
  std::shared_ptr<engine::AudioClip> skidClip;
  std::shared_ptr<engine::AudioClip> impactClip;
  float idlePitch = 0.85f;       // playback rate of the engine sample at idle
  float redlinePitch = 2.4f;     // and at the top of a gear
  float quietImpulse = 400.0f;   // N*s below which a touch makes no sound
  float loudImpulse = 9000.0f;   // N*s at which a thud is at full volume

  /// Loads missing clips and adds the engine, skid and impact players, the loops started.
  void start() override;
  /// Follows the vehicle's speed, throttle and slip.
  void update() override;
  /// Plays a thud scaled by the collision's impulse.
  void onCollisionEnter(const engine::Collision& collision) override;
  /// Fades the engine and skid loops out over half a second and keeps them quiet (the level's
  /// end); thuds still sound.
  void fadeOut();

  /// Returns the simulated engine speed, 0 at idle to 1 at the top of a gear.
  float engineSpeed() const { return engineSpeed_; }
  /// Returns the skid loudness, 0 to 1.
  float slip() const { return slip_; }
  const engine::Ref<engine::AudioSource>& engineSource() const { return engine_; }
  const engine::Ref<engine::AudioSource>& skidSource() const { return skid_; }
  const engine::Ref<engine::AudioSource>& impactSource() const { return impact_; }

 private:
  engine::AudioSource& player(std::shared_ptr<engine::AudioClip> clip, bool loop);
  float targetEngineSpeed(const engine::VehicleController& vehicle, float speed) const;
  float targetSlip(const engine::VehicleController& vehicle, float speed) const;

  engine::Ref<engine::AudioSource> engine_, skid_, impact_;
  float engineSpeed_ = 0.0f;
  float slip_ = 0.0f;
  double lastImpactAt_ = -1.0;
  bool fadedOut_ = false;
};
