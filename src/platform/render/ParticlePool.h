#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// One particle of an effect, in engine world space.
struct Particle {
  glm::vec3 position{0.0f};  // metres
  glm::vec3 velocity{0.0f};  // m/s
  float size = 0.1f;         // metres across at birth
  float growth = 0.0f;       // metres of size gained a second
  float life = 1.0f;         // seconds it lasts
  float drag = 0.0f;         // 1/s: the velocity shrinks by e^(-drag * t)
  float gravity = 0.0f;      // m/s^2 downward (negative rises)
  float age = 0.0f;          // seconds since birth

  /// Returns how far through its life it is, 0 at birth to 1 at its end.
  float progress() const { return life > 0.0f ? age / life : 1.0f; }
};

/// The particles of one effect, at most a fixed number alive: a burst past the cap spawns what
/// fits and drops the rest, so neither memory nor the draw grows with it. Knows no GL.
class ParticlePool {
 public:
  /// Makes a pool holding at most `capacity` particles; its room is taken now.
  explicit ParticlePool(std::size_t capacity);

  /// Adds `p` (its age reset to 0). Returns false, adding nothing, when the pool is full.
  bool spawn(Particle p);
  /// Moves, slows, grows and ages every particle by `dt` seconds; drops those past their life.
  void update(float dt);
  /// Removes every particle.
  void clear() { particles_.clear(); }

  /// Returns the live particles, in no set order.
  const std::vector<Particle>& particles() const { return particles_; }
  std::size_t capacity() const { return capacity_; }
  /// Changes the cap to `capacity`, dropping the youngest particles past it.
  void setCapacity(std::size_t capacity);

 private:
  std::vector<Particle> particles_;
  std::size_t capacity_;
};

}  // namespace engine
