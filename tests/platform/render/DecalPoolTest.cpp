/*
 * Lays marks in a pool and reads back their geometry, strength and order. Marks age through
 * update() and leave when their life ends or a newer mark needs the room. The checks index marks()
 * directly, so they depend on the oldest coming first.
 */
#include <gtest/gtest.h>

#include "platform/render/DecalPool.h"

namespace {

using engine::DecalPool;

TEST(DecalPool, AMarkRunsBetweenItsEndsOverTheGround) {
  DecalPool pool(4, 5.0f);
  // Length ignores height: 3 along x and 4 along z give 5, hence the direction (0.6, 0.8). Height
  // still counts for the centre, halfway up at 0.1.
  pool.lay({0.0f, 0.0f, 0.0f}, {3.0f, 0.2f, 4.0f}, 0.25f);
  pool.lay({1.0f, 0.0f, 1.0f}, {1.0f, 0.5f, 1.0f}, 0.25f);  // no length over the ground: not laid
  ASSERT_EQ(pool.size(), 1u);
  const engine::Decal d = pool.marks().front();
  EXPECT_FLOAT_EQ(d.length, 5.0f);
  EXPECT_FLOAT_EQ(d.along.x, 0.6f);
  EXPECT_FLOAT_EQ(d.along.z, 0.8f);
  EXPECT_FLOAT_EQ(d.centre.y, 0.1f);
}

TEST(DecalPool, MarksFadeAndGoAtTheEndOfTheirLife) {
  DecalPool pool(4, 2.0f);
  pool.lay({0, 0, 0}, {0, 0, 1}, 0.2f);
  pool.update(1.5f);
  pool.lay({0, 0, 1}, {0, 0, 2}, 0.2f);
  // The first mark has 0.5 s left of 2 s, so its strength is 0.5 / 2 = 0.25; the second has not
  // aged yet.
  EXPECT_FLOAT_EQ(pool.strength(pool.marks()[0]), 0.25f);
  EXPECT_FLOAT_EQ(pool.strength(pool.marks()[1]), 1.0f);
  // The ages become 2.1 s and 0.6 s, so only the second mark, centred between z = 1 and z = 2,
  // remains.
  pool.update(0.6f);
  ASSERT_EQ(pool.size(), 1u);
  EXPECT_FLOAT_EQ(pool.marks()[0].centre.z, 1.5f);
}

TEST(DecalPool, AFullPoolRecyclesItsOldestMark) {
  DecalPool pool(3, 10.0f);
  // The centres lie at z = 0.5, 1.5, 2.5, 3.5 and 4.5. With room for three, the first two go.
  for (int i = 0; i < 5; ++i) pool.lay({0, 0, float(i)}, {0, 0, float(i) + 1}, 0.2f);
  ASSERT_EQ(pool.size(), 3u);
  const auto marks = pool.marks();
  EXPECT_FLOAT_EQ(marks[0].centre.z, 2.5f);  // the two oldest made room, order kept
  EXPECT_FLOAT_EQ(marks[2].centre.z, 4.5f);
  // Shrinking drops the oldest as well: 2.5 goes and 3.5 becomes the first.
  pool.setCapacity(2);
  ASSERT_EQ(pool.size(), 2u);
  EXPECT_FLOAT_EQ(pool.marks()[0].centre.z, 3.5f);
}

}  // namespace
