#pragma once

#include <optional>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/DecalPool.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/InstancedRenderer.h"
#include "platform/render/ParticlePool.h"

/// The effects of the vehicle it sits on, as TyreEffectRules decide them: dust from wheels on
/// loose ground, tyre smoke and skid marks from wheels skidding on hard ground, sparks and a
/// camera shake (CameraShake) from hard hits. Each effect is a fixed-size pool drawn by one
/// InstancedRenderer on the vehicle, its fading split into a few see-through layers. The low
/// graphics quality (read from the store once, at start) draws less dust, no smoke and fewer
/// marks. The skid of VehicleSounds says how much the wheels slip.
class VehicleEffects : public engine::Component {
 public:
  /// The pools' caps at a quality, particles and marks.
  struct Caps {
    std::size_t dust, smoke, sparks, marks;
  };
  /// Returns the caps at `quality`.
  static Caps capsAt(engine::GraphicsQuality quality);

  /// Adds the renderers and sizes the pools by the stored quality.
  void start() override;
  /// Spawns, moves and fades the effects and refills the renderers.
  void update() override;
  /// Strikes sparks and shakes the camera by the hit's impulse.
  void onCollisionEnter(const engine::Collision& collision) override;
  void onDisable() override;

  /// Sets the quality, resizing the pools (start() reads the stored one).
  void setQuality(engine::GraphicsQuality quality);

  const engine::ParticlePool& dust() const { return dust_; }
  const engine::ParticlePool& smoke() const { return smoke_; }
  const engine::ParticlePool& sparks() const { return sparks_; }
  const engine::DecalPool& marks() const { return marks_; }

 private:
  // What one wheel carries from frame to frame.
  struct WheelTrail {
    std::optional<glm::vec3> markFrom;  // where its running skid mark was last laid to
    float dustDue = 0.0f, smokeDue = 0.0f;  // particles owed, fractions carried on
  };

  void spawnWheel(int i, glm::vec3 contact, bool loose, engine::Color dustColor, float slip, glm::vec3 velocity,
                  float dt);
  void refill();
  float random(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

  Caps caps_ = capsAt(engine::GraphicsQuality::High);
  engine::ParticlePool dust_{caps_.dust}, smoke_{caps_.smoke}, sparks_{caps_.sparks};
  engine::DecalPool marks_{caps_.marks, 9.0f};
  std::vector<WheelTrail> wheels_;
  engine::Color dustColor_{0.8f, 0.7f, 0.5f, 1.0f};  // of the loose ground last driven on
  engine::Ref<engine::InstancedRenderer> dustDraw_, smokeDraw_, sparkDraw_, markDraw_;
  std::minstd_rand rng_{7};  // the same run gives the same effects
};
