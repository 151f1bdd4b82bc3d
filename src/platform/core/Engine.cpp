/*
 * Drives the frame loop, component lifecycles and scene changes. frame() advances the clocks, then
 * runs starts, fixed steps, updates, timers, late hooks and GUI, and ends in endOfFrame(), where
 * queued destroys and scene loads take effect. A component passes from its creation hooks through
 * pendingStarts_ into the hook lists. The queues pair each raw pointer with a Handle that is
 * tested before the pointer is used, because hooks may destroy things in between. Removed entries
 * stay as null slots until a compaction, so stored indices and running index loops remain valid.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FreedMemory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SpareCapacity.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Engine::Engine(EngineConfig config)
    : active_(std::make_unique<Scene>("")), kept_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  if (g_current) Log::error("A second Engine was created while one is running");
  g_current = this;
  Random::initState(config.seed);
}

Engine::~Engine() {
  // Teardown is an unload: modules go quiet first, so no handler hears from objects already gone.
  forEachModule([&](EngineModule& m) { m.sceneUnloading(); });
  // Scenes go before modules_ and g_current, so onDisable and onDestroy hooks can still reach the
  // engine and its modules.
  destroyScene(*active_);
  destroyScene(*kept_);
  modules_.clear();
  if (g_current == this) g_current = nullptr;
  RunStatics::resetAll();
  Log::reset();
}

Engine& Engine::current() { return *g_current; }
bool Engine::exists() { return g_current != nullptr; }

// ---- frame ---------------------------------------------------------------------------------

void Engine::frame(double realSeconds) {
  forEachModule([&](EngineModule& m) { m.frameStarting(realSeconds); });
  realSeconds = std::max(0.0, realSeconds);
  TimeState& t = time_;
  ++t.frameCount;
  t.realtimeSinceStartup += realSeconds;
  // Only game time is capped. With a maximum of 0.1 and a timeScale of 0.5, a 0.3 s frame adds 0.3
  // to realtimeSinceStartup, 0.1 to unscaledTime and 0.05 to time.
  t.unscaledDeltaTime = std::min(realSeconds, t.maximumDeltaTime);
  t.deltaTime = t.unscaledDeltaTime * t.timeScale;
  t.unscaledTime += t.unscaledDeltaTime;
  t.time += t.deltaTime;
  input_.beginFrame();
  routines_.setClocks(t.frameCount, t.time, t.realtimeSinceStartup);

  // Runs before the hook passes, so start() precedes a component's first update. Components
  // activated later in the frame start in the next one.
  runPendingStarts();
  runFixedSteps();
  callHooks<&Component::update>(kUpdate);
  invocations_.runDue(t.time);
  routines_.runDue(t.frameCount, t.time, t.realtimeSinceStartup);
  callHooks<&Component::lateUpdate>(kLate);
  forEachModule([&](EngineModule& m) { m.render(); });
  callHooks<&Component::onGUI>(kGui);
  forEachModule([&](EngineModule& m) { m.gui(); });
  endOfFrame();
}

void Engine::forEachModule(const std::function<void(EngineModule&)>& fn) {
  // Index loop: a module may be installed from inside another module's call.
  for (std::size_t i = 0; i < modules_.size(); ++i) fn(*modules_[i]);
}

void Engine::runFixedSteps() {
  TimeState& t = time_;
  t.fixedAccumulator += t.deltaTime;
  // A long frame runs at most this many steps; the rest of the backlog is dropped, never chased.
  const int maxSteps = std::max(1, static_cast<int>(t.maximumDeltaTime / t.fixedDeltaTime + kTimeEpsilon));
  int steps = 0;
  // The epsilon lets a sum that rounding left just short of a step still count. With a step of
  // 0.02, an accumulator of 0.05 runs two steps and carries 0.01 over.
  while (t.fixedAccumulator + kTimeEpsilon >= t.fixedDeltaTime && steps < maxSteps) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    callHooks<&Component::fixedUpdate>(kFixed);
    forEachModule([&](EngineModule& m) { m.fixedStep(t.fixedDeltaTime); });
    t.inFixedStep = false;
    ++steps;
  }
  // With a step of 0.02 and a cap of 5, a backlog of 0.3 runs five steps, and the remaining 0.2 is
  // cut to 0.02.
  if (steps == maxSteps) t.fixedAccumulator = std::min(t.fixedAccumulator, t.fixedDeltaTime);
}

// The hook is a template argument so each pass is a plain virtual call, not a member-pointer call.
template <void (Component::*Hook)()>
void Engine::callHooks(HookList list) {
  std::vector<Component*>& v = hookLists_[list];
  // Entries appended during the pass belong to components started later; they wait a frame.
  const std::size_t n = v.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = v[i];
    // runnable_ is read at each call, so a component deactivated by an earlier hook of this pass
    // is skipped at once.
    if (c && c->runnable_) (c->*Hook)();
  }
}

void Engine::runPendingStarts() {
  if (pendingStarts_.empty()) return;
  std::vector<std::pair<Component*, Handle>> batch;
  // Swapping first means that activations made by start() go into a fresh queue for the next frame
  // and don't disturb this loop.
  batch.swap(pendingStarts_);
  for (auto [c, h] : batch) {
    // A component switched off and on again before its start is queued twice; started_ rejects the
    // second entry.
    if (!h.alive() || c->started_) continue;
    if (!c->isActiveAndEnabled()) continue;  // re-queued when it becomes active again
    // Set before start() runs, so a start() that toggles its own component doesn't queue it again.
    c->started_ = true;
    registerHooks(*c);
    if (c->hooks_ & kHookStart) c->start();
  }
}

void Engine::registerHooks(Component& c) {
  const std::pair<std::uint8_t, HookList> map[] = {
      {kHookUpdate, kUpdate}, {kHookFixedUpdate, kFixed}, {kHookLateUpdate, kLate}, {kHookGui, kGui}};
  for (auto [bit, list] : map) {
    if (!(c.hooks_ & bit)) continue;
    // The remembered position lets unregisterHooks clear the slot without a search; -1 afterwards
    // marks a component that is not in the list.
    c.listIndex_[list] = static_cast<std::int32_t>(hookLists_[list].size());
    hookLists_[list].push_back(&c);
  }
}

void Engine::unregisterHooks(Component& c) {
  for (int list = 0; list < kListCount; ++list) {
    std::int32_t i = c.listIndex_[list];
    if (i < 0) continue;
    hookLists_[list][static_cast<std::size_t>(i)] = nullptr;
    c.listIndex_[list] = -1;
    listsDirty_ = true;
  }
}

void Engine::compactLists() {
  if (!listsDirty_) return;
  for (int list = 0; list < kListCount; ++list) {
    auto& v = hookLists_[list];
    std::size_t out = 0;
    // Slides survivors down in place and keeps their order: [A, null, B] becomes [A, B], and B's
    // stored index changes from 2 to 1.
    for (Component* c : v) {
      if (!c) continue;
      c->listIndex_[list] = static_cast<std::int32_t>(out);
      v[out++] = c;
    }
    v.resize(out);
    releaseSpareCapacity(v);
  }
  listsDirty_ = false;
}

// ---- creation and activation ---------------------------------------------------------------

void Engine::componentAttached(Component& c) {
  if (buildDepth_ > 0) {
    creationQueue_.push_back({&c, c.handle()});
  } else {
    runCreationHooks(c);
  }
}

void Engine::endBuild() {
  // Only the outermost endBuild continues: depth 2 drops to 1 and returns, depth 1 drops to 0 and
  // runs the batch. From then on, components added by awake() get their hooks immediately.
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  std::vector<std::pair<Component*, Handle>> batch;
  batch.swap(creationQueue_);
  for (auto [c, h] : batch) {
    if (h.alive()) runCreationHooks(*c);
  }
}

void Engine::runCreationHooks(Component& c) {
  Handle h = c.handle();
  // Set before awake(), so an activation from inside awake() is accepted. The later call to
  // componentBecameActive then does nothing, as enabledCalled_ is already set.
  c.awoken_ = true;
  c.awake();
  // awake() runs even on an inactive object; onEnable waits until the component is active and
  // enabled.
  if (h.alive() && c.isActiveAndEnabled()) componentBecameActive(c);
}

void Engine::componentBecameActive(Component& c) {
  // Activations during a build are ignored here because runCreationHooks makes the call later.
  // enabledCalled_ keeps onEnable and onDisable strictly paired.
  if (!c.awoken_ || c.enabledCalled_ || c.destroyPending_) return;
  c.enabledCalled_ = true;
  Handle h = c.handle();
  c.onEnable();
  if (h.alive() && !c.started_ && c.hooks_ != 0) pendingStarts_.push_back({&c, h});
}

void Engine::componentBecameInactive(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.onDisable();
}

// ---- destruction ---------------------------------------------------------------------------

void Engine::queueDestroy(GameObject& go) {
  if (go.destroyPending_) return;
  go.destroyPending_ = true;
  destroyObjects_.push_back({&go, go.handle()});
}

void Engine::queueDestroy(Component& c) {
  if (c.destroyPending_) return;
  c.destroyPending_ = true;
  destroyComponents_.push_back({&c, c.handle()});
}

void Engine::teardown(Component& c) {
  // Order matters: onDisable comes before onDestroy, and routines and invokes are cancelled after
  // both, so those started by these hooks are cancelled too. With awoken_ cleared, onDestroy can't
  // run twice.
  c.tearingDown_ = true;
  componentBecameInactive(c);
  if (c.awoken_) c.onDestroy();
  c.awoken_ = false;
  c.stopAllRoutines();
  c.cancelInvoke();
  unregisterHooks(c);
}

void Engine::destroyNow(GameObject& go) {
  // Hooks first, over the whole subtree, while every object still exists.
  std::vector<GameObject*> subtree{&go};
  // The list grows while it is walked, which puts each parent before its children; the reverse
  // walk below relies on that to free children first.
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    Transform& t = subtree[i]->transform();
    for (int k = 0; k < t.childCount(); ++k) subtree.push_back(&t.child(k)->gameObject());
  }
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) teardown(*c);
  }
  go.transform_.detachFromParent();
  // Free leaves first so no transform points at a freed parent.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* o = *it;
    o->transform_.children_.clear();
    o->transform_.parent_ = nullptr;
    Scene& scene = *o->scene_;
    // Leaves a null slot instead of erasing, so the sceneIndex_ of other objects stays right until
    // endOfFrame compacts the list.
    scene.objects_[o->sceneIndex_].reset();
  }
  objectsRemoved_ = true;
  burstRelease_.freed(subtree.size());
}

void Engine::returnMemoryAfterBurst() {
  // The lists have been compacted by now, so their sizes count live objects only.
  const std::size_t alive = active_->objects_.size() + kept_->objects_.size();
  if (burstRelease_.releaseDue(alive)) returnFreedMemory();
}

void Engine::endOfFrame() {
  // Destroys may queue more destroys (onDestroy of one object removing another).
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    // The batch is moved out so that destroys queued by hooks land in the emptied member and are
    // picked up by the outer loop.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto [component, h] : components) {
      if (!h.alive()) continue;
      Component* c = component;  // clang before 16 can't capture a structured binding
      teardown(*c);
      auto& list = c->gameObject_->components_;
      // Searched after teardown, since its hooks may have added components and moved the list's
      // storage.
      auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto [go, h] : objects) {
      // If a parent and its child are both queued, parent first, destroying the parent frees both
      // and the child's dead handle is skipped.
      if (h.alive()) destroyNow(*go);
    }
  }
  if (objectsRemoved_) {
    for (Scene* s : {active_.get(), kept_.get()}) {
      auto& v = s->objects_;
      std::size_t out = 0;
      for (auto& p : v) {
        if (!p) continue;
        // destroyNow and moveToScene find the owning slot through this index, so it must follow
        // every move.
        p->sceneIndex_ = out;
        v[out++] = std::move(p);
      }
      v.resize(out);
      releaseSpareCapacity(v);
    }
    objectsRemoved_ = false;
  }
  compactLists();
  returnMemoryAfterBurst();

  if (!pendingLoad_) return;
  // An async load passes here twice: the first frame end only reports 0.9, the next one loads. A
  // plain load has no operation and goes straight through.
  if (pendingLoad_->operation && !pendingLoad_->ready) {
    pendingLoad_->ready = true;
    pendingLoad_->operation->progress_ = 0.9f;
    return;
  }
  // Taken out before loading, so a load requested by a hook or the builder becomes a new request
  // and doesn't mark this operation as failed.
  std::unique_ptr<PendingLoad> load = std::move(pendingLoad_);
  performLoad(load->name);
  if (load->operation) {
    load->operation->progress_ = 1.0f;
    load->operation->done_ = true;
  }
}

// ---- scenes --------------------------------------------------------------------------------

void Engine::registerScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool Engine::hasScene(std::string_view name) const {
  return builders_.find(std::string(name)) != builders_.end();
}

void Engine::loadScene(std::string_view name) {
  if (!hasScene(name)) {
    Log::error("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name");
    return;
  }
  replacePendingLoad(std::string(name), nullptr);
}

std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!hasScene(name)) {
    Log::error("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name");
    op->failed_ = true;
    op->done_ = true;
    return op;
  }
  replacePendingLoad(std::string(name), op);
  return op;
}

void Engine::replacePendingLoad(std::string name, std::shared_ptr<AsyncOperation> operation) {
  // The latest request wins; an async load it replaces ends as done and failed, so no one waits
  // on it for ever.
  if (pendingLoad_ && pendingLoad_->operation) {
    pendingLoad_->operation->failed_ = true;
    pendingLoad_->operation->done_ = true;
  }
  pendingLoad_ = std::make_unique<PendingLoad>(PendingLoad{std::move(name), std::move(operation)});
}

void Engine::performLoad(const std::string& name) {
  forEachModule([&](EngineModule& m) { m.sceneUnloading(); });
  unloadActive();
  active_ = std::make_unique<Scene>(name);
  // A copy, so the running builder survives if it registers a scene under its own name.
  SceneBuilder builder = builders_[name];
  beginBuild();
  builder();
  endBuild();
  forEachModule([&](EngineModule& m) { m.sceneLoaded(); });
  returnFreedMemory();  // the old scene is gone
  burstRelease_.reset(active_->objects_.size() + kept_->objects_.size());
}

void Engine::unloadActive() {
  destroyScene(*active_);
  destroyObjects_.clear();
  destroyComponents_.clear();
  compactLists();
}

void Engine::destroyScene(Scene& scene) {
  // The size is read again each time, so objects created by destroy hooks are destroyed as well.
  // Children are skipped here because their root takes them along.
  for (std::size_t i = 0; i < scene.objects_.size(); ++i) {
    GameObject* go = scene.objects_[i].get();
    if (go && !go->transform_.parent_) destroyNow(*go);
  }
  scene.objects_.clear();
}

void Engine::forEachObject(const std::function<void(GameObject&)>& fn) {
  for (Scene* s : {active_.get(), kept_.get()}) {
    // Index loop: fn may create objects; those are visited too.
    for (std::size_t i = 0; i < s->objects_.size(); ++i) {
      GameObject* go = s->objects_[i].get();
      if (go && !go->destroyPending_) fn(*go);
    }
  }
}

void Engine::keepAcrossLoads(GameObject& go) {
  if (go.transform_.parent_) {
    Log::error("dontDestroyOnLoad only works for root objects: '" + go.name() + "'");
    return;
  }
  if (go.scene_ == kept_.get()) return;
  moveToScene(go, *kept_);
}

void Engine::moveToScene(GameObject& go, Scene& to) {
  Scene& from = *go.scene_;
  std::unique_ptr<GameObject> owned = std::move(from.objects_[go.sceneIndex_]);
  objectsRemoved_ = true;
  go.scene_ = &to;
  go.sceneIndex_ = to.objects_.size();
  to.objects_.push_back(std::move(owned));
  // The whole subtree must move: a child left behind would be freed when the old scene's list is
  // cleared.
  for (int i = 0; i < go.transform_.childCount(); ++i) {
    moveToScene(go.transform_.child(i)->gameObject(), to);
  }
}

}  // namespace engine
