/*
 * Checks what happens to references, scene singletons, delayed calls and events once the objects
 * behind them are destroyed, and also covers random ranges and the key states of a frame. The
 * tests build objects in the fixture's engine, then run frames, because a destroyed object is only
 * gone after a frame has run. Small components count the calls they receive, so a call to a dead
 * or reused object shows up as a wrong count.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/SceneSingleton.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;

class Listener : public Component {
 public:
  int calls = 0;
  int last = 0;
  void hit() { ++calls; }
  void add(int amount) {
    ++calls;
    last = amount;
  }
};

// Registers itself in awake(), so the instance awakened last is the one that Instance() gives.
class Registered : public Component, public engine::SceneSingleton<Registered> {
 public:
  void awake() override { registerInstance(); }
};

class HandleAndEventTest : public testing_support::EngineFixture {};

TEST_F(HandleAndEventTest, SceneSingletonFollowsTheLatestLiveInstance) {
  EXPECT_EQ(Registered::Instance(), nullptr);
  auto& first = GameObject::create("First").addComponent<Registered>();
  EXPECT_EQ(Registered::Instance().get(), &first);
  auto& second = GameObject::create("Second").addComponent<Registered>();
  EXPECT_EQ(Registered::Instance().get(), &second) << "a later instance replaces an earlier one";
  engine::destroy(second.gameObject());
  runFrames(1);
  // The first instance is still alive here, but the lookup does not fall back to it.
  EXPECT_EQ(Registered::Instance(), nullptr) << "a destroyed instance must not be handed out";
}

TEST_F(HandleAndEventTest, RefsReadNullAfterDestroyEvenWhenTheSlotIsReused) {
  auto& go = GameObject::create("Doomed");
  engine::Ref<Listener> component(go.addComponent<Listener>());
  engine::Ref<GameObject> object(go);
  engine::destroy(go);
  runFrames(1);
  EXPECT_EQ(component, nullptr);
  EXPECT_EQ(object, nullptr);
  // New objects are likely to take the freed slot, which is the case where a stale Ref could point
  // at a stranger.
  for (int i = 0; i < 10; ++i) GameObject::create("Reuse");
  EXPECT_EQ(object.get(), nullptr) << "a reused slot must not revive an old Ref";
}

// After a burst the pools give their trailing slots back; a slot made again must not revive the
// handles or invocations that lived in it before.
TEST_F(HandleAndEventTest, ReleasedSlotsNeverReviveOldHandlesOrInvocations) {
  constexpr int kBurst = 5000;
  std::vector<engine::Ref<Listener>> old;
  for (int i = 0; i < kBurst; ++i) {
    auto& listener = GameObject::create("Burst").addComponent<Listener>();
    listener.invoke(&Listener::hit, 1.0f);
    old.emplace_back(listener);
  }
  Listener* last = old.back().get();
  // Only the last listener's call is cancelled by hand; the other 4999 must end with their
  // components, so both ways are covered.
  last->cancelInvoke(&Listener::hit);
  for (auto& ref : old) engine::destroy(ref->gameObject());
  runFrames(2);

  std::vector<engine::Ref<Listener>> fresh;
  for (int i = 0; i < kBurst; ++i) fresh.emplace_back(GameObject::create("Again").addComponent<Listener>());
  // Two seconds go past the one-second delay of the old calls, so one that survived and hit a new
  // listener would show in the sum below.
  runSeconds(2.0);
  for (const auto& ref : old) ASSERT_EQ(ref.get(), nullptr);
  int calls = 0;
  for (const auto& ref : fresh) calls += ref->calls;
  EXPECT_EQ(calls, 0) << "an invocation of a destroyed or cancelled component ran";
}

TEST_F(HandleAndEventTest, DelayedDestroyCountsScaledTime) {
  engine::Ref<GameObject> doomed(GameObject::create("Doomed"));
  engine::destroy(doomed, 1.0f);
  // At half speed the delay of 1 s takes 2 s of frames: 1.9 s give 0.95 s of scaled time, and 0.2
  // s more give 1.05 s.
  engine::Time::setTimeScale(0.5f);
  runSeconds(1.9);
  EXPECT_TRUE(doomed);
  runSeconds(0.2);
  EXPECT_EQ(doomed, nullptr);
}

TEST_F(HandleAndEventTest, DestroyingAComponentLeavesItsObject) {
  auto& go = GameObject::create("Holder");
  auto& l = go.addComponent<Listener>();
  engine::Ref<Listener> ref(l);
  engine::destroy(l);
  // Asked before a frame has run: the component still exists but is already hidden from lookups.
  EXPECT_EQ(go.getComponent<Listener>(), nullptr) << "pending destroys are not found";
  runFrames(1);
  EXPECT_EQ(ref, nullptr);
  EXPECT_TRUE(go.components().empty());
}

TEST_F(HandleAndEventTest, EventsSkipDestroyedListenersAndPassConstants) {
  auto& a = GameObject::create("A").addComponent<Listener>();
  auto& b = GameObject::create("B").addComponent<Listener>();
  engine::SceneEvent clicked;
  clicked.add(engine::Ref<Listener>(a), &Listener::hit);
  // The constant 500 is stored with the listener, since a SceneEvent passes no value of its own;
  // the IntEvent below passes on the one given to invoke().
  clicked.add(engine::Ref<Listener>(b), &Listener::add, 500);
  engine::IntEvent changed;
  changed.add(engine::Ref<Listener>(a), &Listener::add);
  clicked.invoke();
  changed.invoke(7);
  // One call came from clicked through hit() and one from changed through add(7).
  EXPECT_EQ(a.calls, 2);
  EXPECT_EQ(a.last, 7);
  EXPECT_EQ(b.last, 500);
  engine::destroy(b.gameObject());
  runFrames(1);
  clicked.invoke();  // must not touch the freed listener
  EXPECT_EQ(a.calls, 3);
}

TEST_F(HandleAndEventTest, RandomRangesHonourTheirBounds) {
  engine::Random::initState(7);
  bool sawMinInt = false, sawTop = false;
  // The seed is fixed, so the 2000 draws are the same in each run and the checks for both ends
  // can't fail by chance.
  for (int i = 0; i < 2000; ++i) {
    int v = engine::Random::range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3) << "max is excluded";
    sawMinInt |= v == 0;
    sawTop |= v == 2;
    float f = engine::Random::range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    // Unlike the whole-number range, the float range may return its upper bound.
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawMinInt && sawTop);
  // An empty range gives its lower bound, and a range of one value can only give that value.
  EXPECT_EQ(engine::Random::range(5, 5), 5);
  EXPECT_EQ(engine::Random::range(1, 2), 1);
  engine::Random::initState(7);
  int a = engine::Random::range(0, 1000000);
  // Seeding again restarts the sequence, so the first draw must repeat.
  engine::Random::initState(7);
  EXPECT_EQ(engine::Random::range(0, 1000000), a);
}

// Reads the escape key in every hook that may see the frame's input.
class KeyWatcher : public Component {
 public:
  int downSeen = 0, heldSeen = 0;
  void update() override {
    // The bool adds 0 or 1, so each sum is the number of frames in which the key was seen that
    // way.
    downSeen += engine::Input::getKeyDown(engine::Key::Escape);
    heldSeen += engine::Input::getKey(engine::Key::Escape);
  }
};

TEST_F(HandleAndEventTest, KeyDownLastsOneFrameAndHeldUntilRelease) {
  auto& w = GameObject::create("W").addComponent<KeyWatcher>();
  runFrames(1);
  // The name "back" stands for the same key as Escape, which is what the watcher reads and what is
  // released below.
  engine().input().pressKey(engine::keyFromName("back"));
  runFrames(3);
  engine().input().releaseKey(engine::Key::Escape);
  runFrames(1);
  EXPECT_EQ(w.downSeen, 1);
  EXPECT_EQ(w.heldSeen, 3);
  // The release can still be read after its frame, as the state holds until the next one.
  EXPECT_TRUE(engine().input().keyUp(engine::Key::Escape));
}

}  // namespace
