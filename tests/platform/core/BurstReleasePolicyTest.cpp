#include <algorithm>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/BurstReleasePolicy.h"

namespace {

using engine::BurstReleasePolicy;

// Frames of a scene loaded with `calm` objects: each frame creates and destroys some; returns
// the frames (from 0) that ended with a release.
struct Frame {
  std::size_t created = 0;
  std::size_t destroyed = 0;
};

std::vector<int> releaseFrames(std::size_t calm, const std::vector<Frame>& frames) {
  BurstReleasePolicy policy;
  policy.reset(calm);
  std::size_t alive = calm;
  std::vector<int> released;
  for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
    alive += frames[i].created;
    alive -= frames[i].destroyed;
    policy.freed(frames[i].destroyed);
    if (policy.releaseDue(alive)) released.push_back(i);
  }
  return released;
}

// `pieces` made at once on frame 0, then `perFrame` of them gone each frame until none is left,
// with a few calm frames before and after.
std::vector<Frame> shattering(std::size_t pieces, std::size_t perFrame) {
  std::vector<Frame> frames(5);
  frames.push_back({pieces, 0});
  for (std::size_t left = pieces; left > 0; left -= std::min(left, perFrame)) {
    frames.push_back({0, std::min(left, perFrame)});
  }
  frames.resize(frames.size() + 5);
  return frames;
}

TEST(BurstReleasePolicyTest, ShatteringReleasesAsItHalvesAndWhenTheLastPieceIsGone) {
  const std::vector<Frame> frames = shattering(10000, 7);
  const std::vector<int> released = releaseFrames(40, frames);
  ASSERT_FALSE(released.empty());
  // The last piece goes on the sixth frame from the end: the stragglers are given back there.
  EXPECT_EQ(released.back(), static_cast<int>(frames.size()) - 6);
  // About log2(10000 / 32) halvings plus the end, not a walk over the heap every frame.
  EXPECT_GE(released.size(), 8u);
  EXPECT_LE(released.size(), 10u);
}

TEST(BurstReleasePolicyTest, ABurstSpreadOverFramesCountsAsOne) {
  // Five crates of 300 pieces on consecutive frames, all gone later.
  std::vector<Frame> frames(70);
  for (int i = 0; i < 5; ++i) frames.push_back({300, 0});
  for (int i = 0; i < 50; ++i) frames.push_back({0, 30});
  const std::vector<int> released = releaseFrames(100, frames);
  ASSERT_FALSE(released.empty());
  EXPECT_EQ(released.back(), static_cast<int>(frames.size()) - 1);
}

TEST(BurstReleasePolicyTest, NoReleaseWithoutABurst) {
  std::vector<Frame> small = shattering(900, 30);
  EXPECT_TRUE(releaseFrames(40, small).empty());
  // Many objects made and destroyed but never many alive at once: a steady stream of pieces.
  std::vector<Frame> stream(5);
  for (int i = 0; i < 600; ++i) stream.push_back({20, i >= 10 ? 20u : 0u});
  EXPECT_TRUE(releaseFrames(40, stream).empty());
}

TEST(BurstReleasePolicyTest, ASecondBurstReleasesAgain) {
  std::vector<Frame> frames = shattering(4000, 50);
  const std::size_t firstEnd = frames.size() - 6;
  const std::vector<Frame> second = shattering(4000, 50);
  frames.insert(frames.end(), second.begin(), second.end());
  const std::vector<int> released = releaseFrames(10, frames);
  ASSERT_FALSE(released.empty());
  EXPECT_EQ(std::count(released.begin(), released.end(), static_cast<int>(firstEnd)), 1);
  EXPECT_EQ(released.back(), static_cast<int>(frames.size()) - 6);
}

}  // namespace
