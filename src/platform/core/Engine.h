#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/BurstReleasePolicy.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Handle.h"
#include "platform/core/Input.h"
#include "platform/core/InvocationScheduler.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace engine {

class Component;
class GameObject;

/// Settings of one app run.
struct EngineConfig {
  std::uint64_t seed = 0;  // global random generator
};

/// One run of the app: scenes, the frame loop, clocks, input and schedulers. Exactly one Engine
/// exists at a time and game code reaches it through the static facades (Time, Input,
/// SceneManager, ...). Its destructor destroys every object (running their hooks) and then resets
/// all run statics, so the next Engine starts fresh. The frame order is in docs/engine.md.
class Engine {
 public:
  using SceneBuilder = std::function<void()>;

  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Returns the running engine. Hazard: calling it with no Engine alive is a programming error.
  static Engine& current();
  /// Returns whether an Engine is alive.
  static bool exists();

  /// Runs one frame after `realSeconds` of real time have passed.
  void frame(double realSeconds);

  /// Registers (or replaces) the builder of a scene.
  void registerScene(std::string name, SceneBuilder builder);
  /// Returns whether a scene of that name is registered.
  bool hasScene(std::string_view name) const;
  /// Loads a scene at the end of this frame, replacing the current one except kept objects.
  /// An unknown name logs one error line and changes nothing.
  void loadScene(std::string_view name);
  /// Starts an asynchronous load; the scene replaces the current one at the end of the next frame.
  /// An unknown name logs one error line and returns an operation that is done and failed.
  std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
  /// Returns the active scene.
  Scene& activeScene() { return *active_; }
  /// Returns the objects kept across loads.
  Scene& keptScene() { return *kept_; }
  /// Calls `fn` for every live object of the active scene, then of the kept scene, in creation order.
  void forEachObject(const std::function<void(GameObject&)>& fn);

  /// Adds a subsystem; the engine owns it. Safe to call from inside a module's own call: the new
  /// module is visited by the pass that is running. Returns it.
  template <class T>
  T& addModule(std::unique_ptr<T> module) {
    T& ref = *module;
    modules_.push_back(std::move(module));
    return ref;
  }
  /// Removes and destroys `module` (a renderer whose GL context was lost, made again); not from
  /// inside a module's own call. An unknown module is ignored.
  void removeModule(const EngineModule& module) {
    std::erase_if(modules_, [&module](const std::unique_ptr<EngineModule>& m) { return m.get() == &module; });
  }
  /// Returns the first module of type T, or nullptr.
  template <class T>
  T* module() const {
    for (const auto& m : modules_) {
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    }
    return nullptr;
  }

  /// Asks the app to quit after this frame.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  TimeState& time() { return time_; }
  InputState& input() { return input_; }
  RoutineScheduler& routines() { return routines_; }
  InvocationScheduler& invocations() { return invocations_; }

  // Internal wiring used by GameObject, Component and Prefab.
  /// Opens a build: components added until the matching endBuild get their creation hooks then.
  void beginBuild() { ++buildDepth_; }
  /// Closes a build; at depth 0 runs the queued creation hooks in creation order.
  void endBuild();
  void componentAttached(Component& c);
  void componentBecameActive(Component& c);
  void componentBecameInactive(Component& c);
  void queueDestroy(GameObject& go);
  void queueDestroy(Component& c);
  void keepAcrossLoads(GameObject& go);
  std::size_t waitingTimerCount() const {
    return invocations_.waitingCount() + routines_.aliveCount();
  }

 private:
  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;  // null for a single load
    bool ready = false;                         // async: loaded, activating at the next frame end
  };
  enum HookList { kUpdate, kFixed, kLate, kGui, kListCount };

  void forEachModule(const std::function<void(EngineModule&)>& fn);
  void runCreationHooks(Component& c);
  void runPendingStarts();
  void registerHooks(Component& c);
  void unregisterHooks(Component& c);
  template <void (Component::*Hook)()>
  void callHooks(HookList list);
  void runFixedSteps();
  void endOfFrame();
  void returnMemoryAfterBurst();
  void destroyNow(GameObject& go);
  void teardown(Component& c);
  void compactLists();
  void replacePendingLoad(std::string name, std::shared_ptr<AsyncOperation> operation);
  void performLoad(const std::string& name);
  void unloadActive();
  void destroyScene(Scene& scene);
  void moveToScene(GameObject& go, Scene& to);

  TimeState time_;
  InputState input_;
  InvocationScheduler invocations_;
  RoutineScheduler routines_;
  std::unordered_map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> kept_;
  std::unique_ptr<PendingLoad> pendingLoad_;
  std::vector<std::unique_ptr<EngineModule>> modules_;

  int buildDepth_ = 0;
  std::vector<std::pair<Component*, Handle>> creationQueue_;
  std::vector<std::pair<Component*, Handle>> pendingStarts_;
  std::vector<Component*> hookLists_[kListCount];
  bool listsDirty_ = false;
  std::vector<std::pair<GameObject*, Handle>> destroyObjects_;
  std::vector<std::pair<Component*, Handle>> destroyComponents_;
  bool objectsRemoved_ = false;
  // Freed memory goes back to the system as a burst of objects (a shattering's pieces) dies, so
  // resident memory doesn't stay at the burst's peak.
  BurstReleasePolicy burstRelease_;
  bool quitRequested_ = false;
};

}  // namespace engine
