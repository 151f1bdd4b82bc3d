/*
 * Checks the particle pool's cap, its motion step and its removal of expired particles. Spawning
 * reports whether there was room, and each update advances the live particles by the given
 * seconds.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticlePool.h"

namespace {

using engine::Particle;
using engine::ParticlePool;

Particle rising(float life) {
  Particle p;
  p.velocity = {0.0f, 2.0f, 0.0f};
  p.life = life;
  return p;
}

TEST(ParticlePool, ABurstPastTheCapSpawnsWhatFits) {
  ParticlePool pool(8);
  int spawned = 0;
  for (int i = 0; i < 50; ++i) spawned += pool.spawn(rising(1.0f)) ? 1 : 0;
  EXPECT_EQ(spawned, 8);
  EXPECT_EQ(pool.particles().size(), 8u);
  EXPECT_EQ(pool.particles().capacity(), 8u);  // no room taken past the cap
}

TEST(ParticlePool, ParticlesMoveFallAndDieAtTheEndOfTheirLife) {
  ParticlePool pool(4);
  Particle p = rising(0.5f);
  p.gravity = 10.0f;
  p.growth = -0.1f;
  pool.spawn(p);
  pool.spawn(rising(2.0f));
  pool.update(0.1f);
  ASSERT_EQ(pool.particles().size(), 2u);
  const Particle& falling = pool.particles()[0];
  // Velocity changes before position: 2 - 10 * 0.1 = 1, then 1 * 0.1 = 0.1. Moving first would
  // give 0.2. Progress is age over life, 0.1 / 0.5 = 0.2.
  EXPECT_NEAR(falling.velocity.y, 1.0f, 1e-4f);
  EXPECT_NEAR(falling.position.y, 0.1f, 1e-4f);
  EXPECT_NEAR(falling.size, 0.09f, 1e-4f);
  EXPECT_NEAR(falling.progress(), 0.2f, 1e-4f);
  // The ages reach 0.1 + 0.45 = 0.55, past the first particle's 0.5 but well short of the other's
  // 2.
  pool.update(0.45f);
  ASSERT_EQ(pool.particles().size(), 1u);  // the short-lived one is gone, its place free again
  EXPECT_FLOAT_EQ(pool.particles()[0].life, 2.0f);
  EXPECT_TRUE(pool.spawn(rising(1.0f)));
}

TEST(ParticlePool, DragSlowsAndALowerCapDropsTheSurplus) {
  ParticlePool pool(6);
  Particle p = rising(5.0f);
  p.drag = 2.0f;
  for (int i = 0; i < 6; ++i) pool.spawn(p);
  pool.update(0.5f);
  // Drag decays exponentially with time: 2 per second over 0.5 s gives the exponent -1.
  EXPECT_NEAR(pool.particles()[0].velocity.y, 2.0f * std::exp(-1.0f), 1e-4f);
  pool.setCapacity(2);
  EXPECT_EQ(pool.particles().size(), 2u);
  EXPECT_FALSE(pool.spawn(p));
}

}  // namespace
