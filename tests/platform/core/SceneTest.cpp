/*
 * Checks when a scene change takes place and what survives it. A request only marks the next
 * scene; the swap comes at the end of a frame, and for an async load at the end of the second one.
 * The fixture registers two scenes, each with one named object that carries a Marker, so a lookup
 * by name or type tells which scene is live.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;

class Marker : public Component {};

class SceneTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    engine().registerScene("First", [] { GameObject::create("InFirst").addComponent<Marker>(); });
    engine().registerScene("Second", [] { GameObject::create("InSecond").addComponent<Marker>(); });
  }
};

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrame) {
  engine().loadScene("First");
  // No scene has been loaded yet, so the active one has an empty name until the frame has run.
  EXPECT_EQ(engine().activeScene().name(), "");
  runFrames(1);
  EXPECT_EQ(engine().activeScene().name(), "First");
  // A Ref and not a pointer, since the object is destroyed with its scene and the test then reads
  // null from it.
  engine::Ref<GameObject> old(engine::findObjectByName("InFirst"));
  ASSERT_TRUE(old);
  engine().loadScene("Second");
  EXPECT_TRUE(old) << "the old scene lives until the frame ends";
  runFrames(1);
  EXPECT_EQ(old, nullptr);
  EXPECT_NE(engine::findObjectByName("InSecond"), nullptr);
}

TEST_F(SceneTest, UnknownSceneLogsOneErrorAndChangesNothing) {
  engine().loadScene("First");
  runFrames(1);
  engine().loadScene("Nowhere");
  // The async request still returns an operation, which ends as done and failed, so code waiting
  // on it doesn't wait forever.
  auto op = engine().loadSceneAsync("Nowhere");
  runFrames(3);
  EXPECT_EQ(engine().activeScene().name(), "First");
  EXPECT_EQ(log.countContaining("'Nowhere'"), 2) << "one line per request";
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
}

TEST_F(SceneTest, AnAsyncLoadReplacedInItsFrameEndsDoneAndFailed) {
  engine().loadScene("First");
  runFrames(1);
  auto replaced = engine().loadSceneAsync("Second");
  engine().loadScene("First");  // the last request of the frame wins
  // Two frames are as long as the async load would have needed, so "Second" would be active by now
  // if it had not been replaced.
  runFrames(2);
  EXPECT_TRUE(replaced->isDone());
  EXPECT_TRUE(replaced->failed());
  EXPECT_EQ(engine().activeScene().name(), "First");
}

TEST_F(SceneTest, AsyncLoadFinishesAFrameLaterWithProgress) {
  engine().loadScene("First");
  runFrames(1);
  auto op = engine().loadSceneAsync("Second");
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  // The first frame only moves the progress; the old scene stays active until the second frame
  // completes the load.
  runFrames(1);
  EXPECT_FALSE(op->isDone());
  EXPECT_GT(op->progress(), 0.0f);
  EXPECT_EQ(engine().activeScene().name(), "First");
  runFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(engine().activeScene().name(), "Second");
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsAndAreFoundLast) {
  engine().loadScene("First");
  runFrames(1);
  auto& keeper = GameObject::create("Keeper");
  GameObject::create("KeeperChild", &keeper.transform()).addComponent<Marker>();
  // Only the parent is marked, and its child must be kept along with it.
  engine::dontDestroyOnLoad(keeper);
  engine::Ref<GameObject> kept(keeper);
  engine().loadScene("Second");
  runFrames(1);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->transform().childCount(), 1);
  auto markers = engine::findObjectsOfType<Marker>();
  // Two markers remain because the one from "First" went with its scene. Kept objects come after
  // those of the loaded scene, although the keeper was made earlier.
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0]->gameObject().name(), "InSecond");
  EXPECT_EQ(markers[1]->gameObject().name(), "KeeperChild");
}

TEST_F(SceneTest, FindByTypeAndTagRespectInactiveObjects) {
  engine().loadScene("First");
  runFrames(1);
  auto& hidden = GameObject::create("Hidden");
  hidden.addComponent<Marker>();
  hidden.setTag("Player");
  hidden.setActive(false);
  // Counts only the marker of "InFirst"; passing true below adds the inactive one.
  EXPECT_EQ(engine::findObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(engine::findObjectsOfType<Marker>(true).size(), 2u);
  // The lookup by tag skips the inactive object, and finds it as soon as it is active again.
  EXPECT_EQ(engine::findWithTag("Player"), nullptr);
  hidden.setActive(true);
  EXPECT_EQ(engine::findWithTag("Player"), &hidden);
}

}  // namespace
