/*
 * Tests the collector that reveals checkpoints one at a time, counts them on a text label and
 * fires an event after the last. The first test drives a vehicle through real trigger volumes in
 * the gameplay scene, where each trigger reports to the collector and the completion event ends
 * the level. The others call CheckpointCovered() directly on a bare collector. In both, the
 * children, the counter tag and the starting index must be in place before the first frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/CheckPointCollectorManager.h"
#include "level/GameplayScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"

namespace level_test {
namespace {

using engine::GameObject;
using Ravelin::Utilities::CheckPointCollectorManager;

constexpr const char* kCounterTag = "CheckpointCounter";

// Fires `entered` when anything enters its trigger, as a checkpoint's relay does in a level.
class EnterRelay : public engine::Component {
 public:
  engine::SceneEvent entered;
  void onTriggerEnter(engine::Collider&) override { entered.invoke(); }
};

// The collector finds this label by its tag, not through a reference, so a test that leaves this
// call out gets a collector without a counter.
engine::Text& counterText() {
  GameObject& holder = GameObject::create("Checkpoint Counter");
  holder.setTag(kCounterTag);
  return holder.addComponent<engine::Text>();
}

// A collector with `count` plain children (all active as authored).
CheckPointCollectorManager& collectorWith(int count) {
  auto& collector = GameObject::create("Checkpoints").addComponent<CheckPointCollectorManager>();
  collector.checkPointCountTextTag = kCounterTag;
  for (int i = 0; i < count; ++i) {
    // Parented on creation, so the child index equals `i`, which is the order in which checkpoints
    // are visited.
    GameObject::create("Checkpoint " + std::to_string(i), &collector.transform());
  }
  return collector;
}

// Indices of the active checkpoints.
std::vector<int> activeCheckpoints(const CheckPointCollectorManager& collector) {
  std::vector<int> active;
  for (int i = 0; i < collector.transform().childCount(); ++i) {
    // Looks at the child's own active flag, so the result doesn't depend on whether the
    // collector's object is active.
    if (collector.transform().child(i)->gameObject().activeSelf()) active.push_back(i);
  }
  return active;
}

// ---- a run through trigger volumes, ending the level -------------------------------------------

// The gameplay scene with five checkpoint triggers 20 m apart along x, each relaying its enter to
// the collector, whose completion ends the level.
class CheckpointRunTest : public GameplayFixture {
 protected:
  static constexpr int kCheckpoints = 5;

  // Builds the chain from trigger to relay to collector to controller. The collector must have its
  // children before the loop, which looks each one up by index.
  void addContent() override {
    scene.addVehicleBodies();
    counter = counterText();
    collector = collectorWith(kCheckpoints);
    for (int i = 0; i < kCheckpoints; ++i) {
      GameObject& checkpoint = collector->transform().child(i)->gameObject();
      checkpoint.transform().setPosition(checkpointPosition(i));
      auto& trigger = checkpoint.addComponent<engine::BoxCollider>();
      // A 4 m cube reaches 2 m to each side of its centre, so neighbours 20 m apart leave a 16 m
      // gap.
      trigger.setSize({4.0f, 4.0f, 4.0f});
      trigger.setIsTrigger(true);
      checkpoint.addComponent<EnterRelay>().entered.add(
          collector, &CheckPointCollectorManager::CheckpointCovered);
    }
    collector->lastCheckPointCompletionEvent.add(scene.controller, &GameController::LevelCompleted);
  }
  // Checkpoint 0 sits at x = 20 and checkpoint 4 at x = 100.
  static engine::Vector3 checkpointPosition(int i) { return {20.0f * (i + 1), 1.0f, 5.0f}; }
  // Moves the player's vehicle into checkpoint `i` and lets a few physics steps run.
  void driveInto(int i) {
    // The vehicle is placed there directly and doesn't pass through the checkpoints in between, so
    // driveInto(3) can jump ahead without touching 1 and 2.
    scene.controller->currentVehicle->transform().setPosition(checkpointPosition(i));
    runFrames(4);
  }

  Ref<engine::Text> counter;
  Ref<CheckPointCollectorManager> collector;
};

TEST_F(CheckpointRunTest, ReachingEveryCheckpointInOrderCompletesTheLevel) {
  startGameplay();
  // All five were created active. After the start just the first remains, which is what enforces
  // the order: an inactive checkpoint's trigger can't report.
  EXPECT_EQ(activeCheckpoints(*collector), std::vector<int>{0});
  EXPECT_EQ(counter->text(), "0 / 5");

  driveInto(0);
  EXPECT_EQ(activeCheckpoints(*collector), std::vector<int>{1});
  EXPECT_EQ(counter->text(), "1 / 5");

  driveInto(3);  // ahead of the sequence: that checkpoint is not there yet
  EXPECT_EQ(activeCheckpoints(*collector), std::vector<int>{1});
  EXPECT_EQ(counter->text(), "1 / 5");
  driveInto(0);  // behind the sequence: already gone
  EXPECT_EQ(counter->text(), "1 / 5");

  // Covers checkpoints 1, 2 and 3, which takes the counter from 1 to 4 and leaves the last one
  // active.
  for (int i = 1; i < 4; ++i) driveInto(i);
  EXPECT_EQ(activeCheckpoints(*collector), std::vector<int>{4});
  EXPECT_EQ(counter->text(), "4 / 5");
  // A fallback of -1 that comes back means the key was never written, so no reward has been paid
  // yet.
  EXPECT_EQ(prefs().getInt("TotalCoins", -1), -1) << "not complete before the last checkpoint";

  driveInto(4);
  EXPECT_TRUE(activeCheckpoints(*collector).empty());
  EXPECT_EQ(counter->text(), "5 / 5") << "the last gate counts once it is passed";
  EXPECT_EQ(prefs().getInt("UnlockedLevelsCount", -1), 1);
  EXPECT_EQ(prefs().getInt("TotalCoins", -1), 1000);
  EXPECT_EQ(*GameController::levelCompleteStatus, LevelCompleteStatus::Successful);
  EXPECT_TRUE(scene.completeDialog->activeSelf());
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

// ---- the collector on its own ------------------------------------------------------------------

class CheckPointCollectorManagerTest : public testing_support::EngineFixture {
 protected:
  // Counts completions of `collector` in `completions`.
  void countCompletions(CheckPointCollectorManager& collector) {
    // The lambda writes to the fixture through `this`, so the event must not fire after the test
    // has ended.
    collector.lastCheckPointCompletionEvent.add([this] { ++completions; });
  }
  int completions = 0;
};

// The index doesn't move past the last checkpoint, so another report completes again. The counter
// stays at "1 / 1" instead of running on to 2.
TEST_F(CheckPointCollectorManagerTest, WithOneCheckpointEveryReportCompletesAndTheCounterShowsItReached) {
  engine::Text& counter = counterText();
  auto& collector = collectorWith(1);
  countCompletions(collector);
  runFrames(1);
  EXPECT_EQ(counter.text(), "0 / 1");

  collector.CheckpointCovered();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(activeCheckpoints(collector).empty());
  EXPECT_EQ(counter.text(), "1 / 1");
  collector.CheckpointCovered();
  EXPECT_EQ(completions, 2) << "the last checkpoint stays current";
  EXPECT_EQ(counter.text(), "1 / 1");
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

// With no children there is no last checkpoint, so a report must not fire the event. The first
// frame and the report together log two errors, one of which says there are no checkpoints.
TEST_F(CheckPointCollectorManagerTest, WithoutCheckpointsItReportsAndNeverCompletes) {
  counterText();
  auto& collector = collectorWith(0);
  countCompletions(collector);
  runFrames(1);
  collector.CheckpointCovered();
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(log.errorCount(), 2) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("no checkpoints"), 1);
}

TEST_F(CheckPointCollectorManagerTest, AStartingIndexBeyondTheCheckpointsFallsBackToTheFirst) {
  engine::Text& counter = counterText();
  auto& collector = collectorWith(3);
  // Valid indices for three checkpoints are 0 to 2. The value is set before the first frame, where
  // it is checked, reported and replaced by 0.
  collector.currentCheckPoint = 7;
  runFrames(1);
  EXPECT_EQ(activeCheckpoints(collector), std::vector<int>{0});
  EXPECT_EQ(counter.text(), "0 / 3");
  EXPECT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("currentCheckPoint 7"), 1);
}

// The label is just a display, so its absence must not block progress: three reports still give
// one completion. The error appears once for the whole run, not once per report.
TEST_F(CheckPointCollectorManagerTest, WithoutTheTaggedCounterItReportsAndStillAdvances) {
  auto& collector = collectorWith(3);
  countCompletions(collector);
  runFrames(1);
  for (int i = 0; i < 3; ++i) collector.CheckpointCovered();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining(kCounterTag), 1);
}

}  // namespace
}  // namespace level_test
