/*
 * Keeps ground marks in a ring of fixed length: count_ live marks run from first_, wrapping round,
 * oldest first. Since update() ages them all by the same dt, the expired ones are at the front and
 * dropping them just advances first_.
 */
#include "platform/render/DecalPool.h"

#include <algorithm>

namespace engine {

DecalPool::DecalPool(std::size_t capacity, float life) : ring_(std::max<std::size_t>(capacity, 1)), life_(life) {}

void DecalPool::lay(glm::vec3 from, glm::vec3 to, float width) {
  glm::vec3 along = to - from;
  along.y = 0.0f;
  const float length = glm::length(along);
  // Height was dropped above, so a purely vertical stroke counts as having no length; returning
  // here also keeps the division below away from zero.
  if (length <= 1e-4f || width <= 0.0f) return;
  Decal d{(from + to) * 0.5f, along / length, length, width, 0.0f};
  if (count_ == ring_.size()) {
    ring_[first_] = d;  // the oldest makes room, the new one is now the youngest
    first_ = (first_ + 1) % ring_.size();
  } else {
    ring_[(first_ + count_) % ring_.size()] = d;
    ++count_;
  }
}

void DecalPool::update(float dt) {
  for (std::size_t i = 0; i < count_; ++i) ring_[(first_ + i) % ring_.size()].age += dt;
  // The oldest lie first, so the ones past their life are a run from the start.
  while (count_ > 0 && ring_[first_].age >= life_) {
    first_ = (first_ + 1) % ring_.size();
    --count_;
  }
}

void DecalPool::clear() {
  first_ = 0;
  count_ = 0;
}

std::vector<Decal> DecalPool::marks() const {
  std::vector<Decal> out;
  out.reserve(count_);
  for (std::size_t i = 0; i < count_; ++i) out.push_back(at(i));
  return out;
}

void DecalPool::setCapacity(std::size_t capacity) {
  std::vector<Decal> kept = marks();
  const std::size_t room = std::max<std::size_t>(capacity, 1);
  // Drops from the front: with 5 marks and room for 3, the 2 oldest go.
  if (kept.size() > room) kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(room));
  ring_.assign(room, Decal{});
  std::copy(kept.begin(), kept.end(), ring_.begin());
  first_ = 0;
  count_ = kept.size();
}

}  // namespace engine
