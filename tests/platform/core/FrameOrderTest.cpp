/*
 * Pins down the order in which the engine calls component hooks, by letting Recorder components
 * append labelled lines to one shared trace that the tests compare. Creation hooks wait until a
 * scene or prefab builder has returned; frame hooks then run phase by phase, each phase visiting
 * the components in creation order. Other tests cover destruction at the end of the frame, start()
 * on the first active frame, and which hooks a class is registered for.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;

// Shared by all recorders so that their calls interleave in one sequence. The fixture's
// constructor empties it, so nothing carries over from one test to the next.
std::vector<std::string> g_trace;

// Records every hook it receives, tagged with its label.
class Recorder : public Component {
 public:
  // Inside the initialiser `label` means the parameter, which is moved into the member of the same
  // name.
  explicit Recorder(std::string label) : label(std::move(label)) {}
  std::string label;
  Recorder* peer = nullptr;  // wired by the builder; awake checks it is already set

  void awake() override { g_trace.push_back(label + ".awake" + (peer ? "+peer" : "")); }
  void onEnable() override { g_trace.push_back(label + ".onEnable"); }
  void start() override {
    g_trace.push_back(label + ".start");
    // A delay of zero still does not call at once: the invocation comes due after update() in the
    // same frame.
    invoke(&Recorder::invoked, 0.0f);
    // Runs the routine straight away up to its first co_await, so "routine0" lands in the trace
    // during start().
    startRoutine(routine());
  }
  void update() override { g_trace.push_back(label + ".update"); }
  void fixedUpdate() override { g_trace.push_back(label + ".fixedUpdate"); }
  void lateUpdate() override { g_trace.push_back(label + ".lateUpdate"); }
  void onGUI() override { g_trace.push_back(label + ".onGUI"); }
  void onDisable() override { g_trace.push_back(label + ".onDisable"); }
  void onDestroy() override { g_trace.push_back(label + ".onDestroy"); }
  void invoked() { g_trace.push_back(label + ".invoke"); }
  engine::Routine routine() {
    g_trace.push_back(label + ".routine0");
    // Resumes in the next frame, between update() and lateUpdate().
    co_await engine::nextFrame();
    g_trace.push_back(label + ".routine1");
  }
};

// Overrides nothing but update: the engine must not need the other hooks.
class UpdateOnly : public Component {
 public:
  // Counts frames, as the engine should call update() once in each.
  int updates = 0;
  void update() override { ++updates; }
};

class FrameOrderTest : public testing_support::EngineFixture {
 protected:
  FrameOrderTest() { g_trace.clear(); }
};

TEST_F(FrameOrderTest, CreationHooksOfABuiltSceneRunAfterTheHierarchyIsWired) {
  loadSceneNow("Order", [] {
    auto& a = GameObject::create("A").addComponent<Recorder>("a");
    auto& b = GameObject::create("B").addComponent<Recorder>("b");
    // Each recorder points at the other, and `b` does not exist when `a` is added. "+peer" on both
    // awake lines therefore proves that no awake ran before the builder finished.
    a.peer = &b;
    b.peer = &a;
    EXPECT_TRUE(g_trace.empty()) << "no hook may run while the builder is still wiring";
  });
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a.awake+peer", "a.onEnable", "b.awake+peer",
                                                "b.onEnable"}));
}

TEST_F(FrameOrderTest, FirstFrameRunsHooksInTheDocumentedOrder) {
  loadSceneNow("Order", [] {
    GameObject::create("A").addComponent<Recorder>("a");
    GameObject::create("B").addComponent<Recorder>("b");
  });
  // Drops the awake and onEnable lines from loading, leaving only what the frame itself records.
  g_trace.clear();
  runFrames(1, 0.02);  // exactly one physics step
  EXPECT_EQ(g_trace, (std::vector<std::string>{
                         "a.start", "a.routine0", "b.start", "b.routine0",  // starts, creation order
                         "a.fixedUpdate", "b.fixedUpdate",                  // physics step
                         "a.update", "b.update",                            // every frame
                         "a.invoke", "b.invoke",                            // due invocations
                         "a.lateUpdate", "b.lateUpdate", "a.onGUI", "b.onGUI"}));
  g_trace.clear();
  runFrames(1, 0.02);
  // The second frame has no start or invoke lines, as both happen once; the routines resume in the
  // place where the invocations ran before.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a.fixedUpdate", "b.fixedUpdate", "a.update",
                                                "b.update", "a.routine1", "b.routine1",
                                                "a.lateUpdate", "b.lateUpdate", "a.onGUI",
                                                "b.onGUI"}));
}

TEST_F(FrameOrderTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  Recorder* r = nullptr;
  loadSceneNow("Order", [&] { r = &GameObject::create("A").addComponent<Recorder>("a"); });
  runFrames(1);
  // Ref turns null when its target is destroyed, unlike the raw pointer `r`, which must not be
  // used after the next frame.
  engine::Ref<Recorder> ref(r);
  engine::Ref<GameObject> object(&r->gameObject());
  engine::destroy(r->gameObject());
  EXPECT_TRUE(ref) << "still alive until the frame ends";
  g_trace.clear();
  runFrames(1);
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(object, nullptr);
  // Only the tail is compared, because the object may still get its ordinary hooks in its last
  // frame. The size check keeps the index below from wrapping around.
  ASSERT_GE(g_trace.size(), 2u);
  EXPECT_EQ(g_trace[g_trace.size() - 2], "a.onDisable");
  EXPECT_EQ(g_trace.back(), "a.onDestroy");
}

TEST_F(FrameOrderTest, StartWaitsForTheFirstFrameTheComponentIsActive) {
  Recorder* r = nullptr;
  loadSceneNow("Order", [&] {
    auto& go = GameObject::create("A");
    r = &go.addComponent<Recorder>("a");
    // Switched off inside the builder, before any hook has run, so awake comes without onEnable.
    go.setActive(false);
  });
  runFrames(3);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a.awake"})) << "awake runs, nothing else";
  r->gameObject().setActive(true);
  runFrames(1);
  ASSERT_GE(g_trace.size(), 3u);
  // The trace was not cleared, so index 0 still holds the earlier awake line.
  EXPECT_EQ(g_trace[1], "a.onEnable");
  EXPECT_EQ(g_trace[2], "a.start");
}

TEST_F(FrameOrderTest, PrefabCreationHooksSeeWiredFields) {
  // The function builds a whole new hierarchy at each instantiate() and returns its root. The two
  // recorders are wired to each other before it returns, just as in a scene builder.
  engine::Prefab prefab("Pair", [] () -> GameObject& {
    auto& root = GameObject::create("Root");
    auto& child = GameObject::create("Child", &root.transform());
    auto& a = root.addComponent<Recorder>("root");
    auto& b = child.addComponent<Recorder>("child");
    a.peer = &b;
    b.peer = &a;
    return root;
  });
  loadSceneNow("Empty", [] {});
  auto copy = prefab.instantiate();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->transform().childCount(), 1);
  // The parent gets both of its hooks before the child gets its first.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"root.awake+peer", "root.onEnable",
                                                "child.awake+peer", "child.onEnable"}));
  auto second = prefab.instantiate();
  EXPECT_NE(second.get(), copy.get()) << "each instantiate builds a fresh copy";
}

TEST_F(FrameOrderTest, OnlyOverriddenHooksAreCalled) {
  UpdateOnly* u = nullptr;
  loadSceneNow("Order", [&] { u = &GameObject::create("U").addComponent<UpdateOnly>(); });
  runFrames(5);
  EXPECT_EQ(u->updates, 5);
  // The mask is worked out from the class alone, without an instance. For Recorder it holds start
  // and the frame hooks, but not awake, onEnable, onDisable or onDestroy.
  EXPECT_EQ(engine::frameHooksOf<UpdateOnly>(), engine::kHookUpdate);
  EXPECT_EQ(engine::frameHooksOf<Recorder>(), engine::kHookStart | engine::kHookUpdate |
                                                  engine::kHookFixedUpdate |
                                                  engine::kHookLateUpdate | engine::kHookGui);
}

TEST_F(FrameOrderTest, DisabledComponentGetsNoFrameHooksButKeepsItsRoutines) {
  Recorder* r = nullptr;
  loadSceneNow("Order", [&] { r = &GameObject::create("A").addComponent<Recorder>("a"); });
  runFrames(1);  // start; routine waits for the next frame
  g_trace.clear();
  r->setEnabled(false);
  runFrames(1);
  // Update, fixedUpdate, lateUpdate and onGUI are all gone, yet the routine begun in start() still
  // resumes. Code that disables a component must not count on its routines stopping.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a.onDisable", "a.routine1"}));
}

}  // namespace
