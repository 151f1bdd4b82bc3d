/*
 * Plays level 1 in the real scenes and checks the ghost that repeats its best run. A completed run
 * leaves its path in the prefs under GhostRun1, and the next start of the level reads it and shows
 * the ghost, so most tests drive once and then start again. Prefs are the only link between the
 * two attempts. Damaged or foreign records are planted there directly.
 */
#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "level/GhostTrack.h"
#include "level/LevelGhost.h"
#include "level/RunRecorder.h"
#include "platform/core/Time.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/game/GameFixture.h"

namespace {

using Ravelin::PrefsConstants;

// Helpers for attempts at level 1. Each start opens the gameplay scene anew, so objects found in
// an earlier attempt must be looked up again.
class LevelGhostTest : public testing_support::GameFixture {
 protected:
  // Opens level 1 and confirms its objective; the run's clock starts.
  void startLevel() {
    prefs().setInt(PrefsConstants::SELECTED_LEVEL, 1);
    open(PrefsConstants::GAMEPLAY_SCENE_NAME());
    tap("Canvas/ObjectivePanel/OkButton");
  }
  // Valid only while the gameplay scene is open, as it dereferences the found object unchecked.
  LevelGhost& ghost() { return *find("Ghost")->getComponent<LevelGhost>(); }
  // Drives off at `throttle` for `seconds` and completes the level there.
  void driveAndComplete(float throttle, double seconds) {
    startLevel();
    engine().input().setAxis("Throttle", throttle);
    runSeconds(seconds);
    engine().input().setAxis("Throttle", 0);
    // Completes the run wherever the car stands, with no target reached: first the recorder is
    // told, then the controller. Waiting for the next scene lets the completion run its course.
    find("Managers")->getComponent<RunRecorder>()->runFinished();
    GameController::Instance()->LevelCompleted();
    runUntilScene(PrefsConstants::GAME_COMPLETE_SCENE_NAME(), 5.0);
  }
  std::optional<GhostTrack> storedTrack() {
    std::string why;
    return GhostTrack::parse(prefs().getString("GhostRun1", ""), 1, why);
  }
};

// The ghost is a faint copy in the car's paint that fades out as it nears the camera (none within
// 3 m, full faintness from 10 m), and its wheels turn as it drives.
TEST_F(LevelGhostTest, TheGhostFadesNearTheCameraAndItsWheelsTurn) {
  struct Case {
    float metres, opacity;
  };
  // Opacity rises evenly between 3 m and 10 m: at 6.5 m it is (6.5 - 3) / 7 = 0.5 of kOpacity.
  for (const Case& c : {Case{0, 0}, Case{3, 0}, Case{6.5f, LevelGhost::kOpacity / 2}, Case{10, LevelGhost::kOpacity},
                        Case{40, LevelGhost::kOpacity}}) {
    EXPECT_NEAR(LevelGhost::opacityAt(c.metres), c.opacity, 1e-4f) << c.metres << " m";
  }
  EXPECT_LT(LevelGhost::opacityAt(2.0f), LevelGhost::opacityAt(5.0f));

  // A first completion is needed, or the second start would have no ghost to show.
  driveAndComplete(1.0f, 3.0);
  startLevel();
  ASSERT_TRUE(ghost().showing());
  engine::Transform* wheel = find("Ghost")->transform().find("Wheel FL");
  ASSERT_TRUE(wheel);
  const engine::Quaternion before = wheel->localRotation();
  runSeconds(1.5);
  EXPECT_GT(engine::Quaternion::angle(before, wheel->localRotation()), 5.0f) << "the wheels turn";
  const auto* renderer = find("Ghost")->getComponentInChildren<engine::MeshRenderer>();
  ASSERT_TRUE(renderer);
  const engine::Color look = renderer->sharedMaterial()->color();
  EXPECT_FLOAT_EQ(look.a, ghost().opacity());
  EXPECT_LE(look.a, LevelGhost::kOpacity);
  const engine::Vector3 camera = find("VehicleCamera")->transform().position();
  // The distance is taken to a point 0.8 m above the ghost's origin, not to the origin on the
  // ground.
  const float metres = engine::Vector3::distance(camera, find("Ghost")->transform().position() + engine::Vector3{0, 0.8f, 0});
  EXPECT_NEAR(look.a, LevelGhost::opacityAt(metres), 0.02f) << "faded by its distance to the camera";
}

// The best run's path comes back in the next attempt, where the run was at the same time.
TEST_F(LevelGhostTest, TheBestRunDrivesAgainInTime) {
  startLevel();
  EXPECT_FALSE(ghost().showing()) << "no ghost before a first completion";
  driveAndComplete(1.0f, 3.0);
  std::optional<GhostTrack> track = storedTrack();
  ASSERT_TRUE(track);
  EXPECT_NEAR(track->duration(), 3.0, 0.15);
  EXPECT_GT(track->samples().back().position.z, 10.0f) << "it drove off";

  startLevel();
  ASSERT_TRUE(ghost().showing());
  // Read straight after the start, before another frame runs, so that it marks the beginning of
  // the run's clock.
  const double start = engine::Time::time();
  runSeconds(1.5);
  // Looks up the recorded path at the time elapsed in this attempt, about 1.5 s, where the ghost
  // should be now.
  const engine::Vector3 expected = track->poseAt(engine::Time::time() - start).position;
  const engine::Vector3 shown = find("Ghost")->transform().position();
  EXPECT_LT((shown - expected).magnitude(), 0.05f);
  EXPECT_TRUE(find("Ghost")->transform().childCount() > 0) << "a copy of the vehicle";
  for (const auto* part : find("Ghost")->getComponentsInChildren<engine::MeshRenderer>()) {
    const auto* mesh = part->gameObject().getComponent<engine::MeshFilter>();
    // Each submesh needs a material of its own to be drawn, so the counts must match.
    EXPECT_EQ(static_cast<int>(part->sharedMaterials().size()), mesh->sharedMesh()->subMeshCount())
        << part->gameObject().name() << " drawn whole";
  }
}

TEST_F(LevelGhostTest, ASlowerRunKeepsTheGhost) {
  driveAndComplete(1.0f, 2.0);
  const std::string best = prefs().getString("GhostRun1", "");
  // Takes about 4 s against the 2 s before, so it is no new best, although it is the later run.
  driveAndComplete(0.3f, 4.0);
  EXPECT_EQ(prefs().getString("GhostRun1", ""), best);
}

TEST_F(LevelGhostTest, TheSettingHidesTheGhost) {
  driveAndComplete(1.0f, 2.0);
  // Hiding keeps the record: once the setting is back on, the ghost shows again with no new run in
  // between.
  prefs().setInt(PrefsConstants::GHOST_ENABLED, 0);
  startLevel();
  EXPECT_FALSE(ghost().showing());
  prefs().setInt(PrefsConstants::GHOST_ENABLED, 1);
  startLevel();
  EXPECT_TRUE(ghost().showing());
}

TEST_F(LevelGhostTest, ADamagedRecordIsIgnoredWithOneLine) {
  prefs().setString("GhostRun1", "ghost1 1 5 0 0 oops");
  // Cleared after planting the record, so the count covers this start alone.
  log.clear();
  startLevel();
  EXPECT_FALSE(ghost().showing());
  EXPECT_EQ(log.count("Ghost of level 1 ignored: sample 0 is damaged"), 1);
  // Stored in level 1's slot, but the record itself names level 4.
  prefs().setString("GhostRun1", "ghost1 4 1 0 0 0 0 0 0 1");
  log.clear();
  startLevel();
  EXPECT_EQ(log.countContaining("Ghost of level 1 ignored"), 1) << "a record of another level";
}

}  // namespace
