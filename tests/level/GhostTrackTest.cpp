/*
 * Checks that a GhostTrack replays recorded poses by time, survives being written to text and read
 * back, caps its length and refuses bad records with an exact reason. The tests share one
 * synthetic run whose position and angle grow evenly, so any expected pose can be worked out from
 * the time.
 */
#include <gtest/gtest.h>

#include "level/GhostTrack.h"
#include "platform/core/Quaternion.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Sample i lies i metres along z and is turned by 10 * i degrees, which makes an index easy to
// read off either value.
GhostTrack straightRun(int level, int samples) {
  GhostTrack track(level);
  for (int i = 0; i < samples; ++i) {
    track.add({{0, 0, static_cast<float>(i)}, Quaternion::euler(0, static_cast<float>(i) * 10, 0)});
  }
  return track;
}

// The ghost is where the recorded run was at the same time: between two samples it is between
// their poses, before the start at the first, after the end at the last.
TEST(GhostTrackTest, APoseIsReplayedAtItsTime) {
  // Eleven samples span ten intervals, so one second means 0.1 s per sample. Time 0.35 falls
  // halfway between samples 3 and 4, giving 3.5 m and 35 degrees.
  const GhostTrack track = straightRun(2, 11);  // 1 m per sample, one second long
  EXPECT_DOUBLE_EQ(track.duration(), 1.0);
  EXPECT_FLOAT_EQ(track.poseAt(-1.0).position.z, 0.0f);
  EXPECT_NEAR(track.poseAt(0.3).position.z, 3.0f, 1e-4f);
  EXPECT_NEAR(track.poseAt(0.35).position.z, 3.5f, 1e-4f);
  EXPECT_NEAR(Quaternion::angle(track.poseAt(0.35).rotation, Quaternion::euler(0, 35, 0)), 0.0f, 0.1f);
  EXPECT_FLOAT_EQ(track.poseAt(5.0).position.z, 10.0f);
}

TEST(GhostTrackTest, ATrackKeepsItsPathThroughItsTextForm) {
  const GhostTrack track = straightRun(4, 30);
  std::string why;
  const std::optional<GhostTrack> read = GhostTrack::parse(track.serialize(), 4, why);
  // Has to stop the test on failure, because the lines below dereference the optional.
  ASSERT_TRUE(read) << why;
  ASSERT_EQ(read->samples().size(), 30u);
  // 1.25 s is sample position 12.5, halfway between 12 m and 13 m.
  EXPECT_NEAR(read->poseAt(1.25).position.z, 12.5f, 1e-3f);
  EXPECT_NEAR(Quaternion::angle(read->samples()[7].rotation, Quaternion::euler(0, 70, 0)), 0.0f, 0.1f);
}

TEST(GhostTrackTest, ALongRunKeepsItsFirstSamplesOnly) {
  // The surplus 50 samples must be dropped by add() without an error.
  const GhostTrack track = straightRun(0, GhostTrack::kMaxSamples + 50);
  EXPECT_EQ(static_cast<int>(track.samples().size()), GhostTrack::kMaxSamples);
}

TEST(GhostTrackTest, DamagedOrMismatchedRecordsAreRefusedWithAReason) {
  const std::string good = straightRun(3, 3).serialize();
  struct Case {
    std::string text;
    int level;
    const char* why;
  };
  // A record is a tag, the level, the sample count and then seven numbers per sample: three for
  // the position and four for the rotation. Sample numbers in the reasons start at 0, so cutting
  // the end off a three-sample record damages sample 2. A rotation of four zeros has no direction
  // and is refused like unreadable text.
  const Case cases[] = {
      {"", 3, "not a ghost1 record"},
      {"ghost9 3 1 0 0 0 0 0 0 1", 3, "not a ghost1 record"},
      {good, 5, "recorded for level 3"},
      {"ghost1 3 0", 3, "it holds 0 samples, not 1 to 1800"},
      {"ghost1 3 99999 0 0 0 0 0 0 1", 3, "it holds 99999 samples, not 1 to 1800"},
      {good.substr(0, good.size() - 8), 3, "sample 2 is damaged"},
      {"ghost1 3 1 0 0 x 0 0 0 1", 3, "sample 0 is damaged"},
      {"ghost1 3 1 0 0 0 0 0 0 0", 3, "sample 0 is damaged"},
      {"ghost1 3 1 nan 0 0 0 0 0 1", 3, "sample 0 is damaged"},
      {good + " 1 2 3", 3, "it runs on past its 3 samples"},
  };
  for (const Case& c : cases) {
    // Names the failing record by its first 40 characters, since the cases share the same checks.
    SCOPED_TRACE(c.text.substr(0, 40));
    std::string why;
    EXPECT_FALSE(GhostTrack::parse(c.text, c.level, why));
    EXPECT_EQ(why, c.why);
  }
}

}  // namespace
