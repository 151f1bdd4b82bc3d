#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// One mark lying flat on the ground, in engine world space.
struct Decal {
  glm::vec3 centre{0.0f};          // metres, on the ground
  glm::vec3 along{0.0f, 0.0f, 1.0f};  // unit, over the ground: the mark's length runs this way
  float length = 0.0f;             // metres
  float width = 0.0f;              // metres
  float age = 0.0f;                // seconds since laid
};

/// Ground marks (skid marks) that fade over a fixed life and are then dropped; at most a fixed
/// number lie at once, the oldest recycled for a new one when full. Knows no GL.
class DecalPool {
 public:
  /// Makes a pool of at most `capacity` marks, each lasting `life` seconds.
  DecalPool(std::size_t capacity, float life);

  /// Lays a mark of `width` metres from `from` to `to` (metres, on the ground); a mark of no
  /// length is not laid. Full, the oldest mark makes room.
  void lay(glm::vec3 from, glm::vec3 to, float width);
  /// Ages every mark by `dt` seconds; drops those past their life.
  void update(float dt);
  /// Removes every mark.
  void clear();

  /// Returns the marks, oldest first.
  std::vector<Decal> marks() const;
  /// Returns how much of a mark's look is left, 1 when laid to 0 at the end of its life.
  float strength(const Decal& d) const { return life_ > 0.0f ? 1.0f - d.age / life_ : 0.0f; }
  std::size_t size() const { return count_; }
  std::size_t capacity() const { return ring_.size(); }
  /// Changes the cap to `capacity`, dropping the oldest marks past it.
  void setCapacity(std::size_t capacity);

 private:
  const Decal& at(std::size_t i) const { return ring_[(first_ + i) % ring_.size()]; }

  std::vector<Decal> ring_;  // count_ marks from first_, oldest first
  std::size_t first_ = 0;
  std::size_t count_ = 0;
  float life_;
};

}  // namespace engine
