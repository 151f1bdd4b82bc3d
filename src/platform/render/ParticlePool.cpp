/*
 * Keeps live particles packed in one vector with room reserved for the cap, so spawning appends
 * and a death swaps the last one in.
 */
#include "platform/render/ParticlePool.h"

#include <cmath>

namespace engine {

ParticlePool::ParticlePool(std::size_t capacity) : capacity_(capacity) { particles_.reserve(capacity); }

bool ParticlePool::spawn(Particle p) {
  if (particles_.size() >= capacity_) return false;
  p.age = 0.0f;
  particles_.push_back(p);
  return true;
}

void ParticlePool::update(float dt) {
  if (dt <= 0.0f) return;
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) {
      p = particles_.back();  // order doesn't matter: swap the last one in
      particles_.pop_back();
      // The index stays put, so the particle swapped in gets its own update this step.
      continue;
    }
    // Exponential decay gives the same drag however the time is split into steps.
    p.velocity *= std::exp(-p.drag * dt);
    p.velocity.y -= p.gravity * dt;
    p.position += p.velocity * dt;
    p.size = std::max(0.0f, p.size + p.growth * dt);
    ++i;
  }
}

void ParticlePool::setCapacity(std::size_t capacity) {
  capacity_ = capacity;
  if (particles_.size() > capacity) particles_.resize(capacity);
  particles_.reserve(capacity);
}

}  // namespace engine
