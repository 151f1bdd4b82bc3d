#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
struct Collision;

/// Identifies a member function for invoke/cancelInvoke without naming it by string.
struct MethodKey {
  std::array<unsigned char, 16> bytes{};

  template <class T>
  static MethodKey of(void (T::*method)()) {
    static_assert(sizeof(method) <= sizeof(bytes));
    MethodKey key;
    std::memcpy(key.bytes.data(), &method, sizeof(method));
    return key;
  }
  bool operator==(const MethodKey&) const = default;
};

/// The frame hooks a component type overrides; the engine only calls what is set here.
enum FrameHook : std::uint8_t {
  kHookStart = 1 << 0,
  kHookUpdate = 1 << 1,
  kHookFixedUpdate = 1 << 2,
  kHookLateUpdate = 1 << 3,
  kHookGui = 1 << 4,
};

/// Behaviour attached to a GameObject. Lifecycle (docs/engine.md): awake, onEnable when active and
/// enabled, start before the first frame it is active and enabled, then update / fixedUpdate /
/// lateUpdate / onGUI each frame, onDisable, onDestroy. Hooks are public so the engine can tell
/// at compile time which ones a type overrides; game code never calls them.
class Component : public Object {
 public:
  ~Component() override;

  /// Returns the object this component is attached to.
  GameObject& gameObject() const { return *gameObject_; }
  /// Returns the transform of the object this component is attached to.
  Transform& transform() const;
  /// Returns the own enabled flag.
  bool enabled() const { return enabled_; }
  /// Enables or disables the component; calls onEnable/onDisable when the effective state changes.
  /// Routines keep running while disabled.
  void setEnabled(bool enabled);
  /// Returns whether the component is enabled and its object is active in the hierarchy.
  bool isActiveAndEnabled() const { return runnable_; }
  /// Returns whether the component is being freed (its object destroyed, its scene unloaded):
  /// true from the onDisable that precedes onDestroy on. Lets onDisable tell going away from
  /// being switched off.
  bool tearingDown() const { return tearingDown_; }

  /// Hook: right after creation (after the whole hierarchy is wired when built by a scene or prefab).
  virtual void awake() {}
  /// Hook: when the component becomes active and enabled.
  virtual void onEnable() {}
  /// Hook: once, at the start of the first frame in which the component is active and enabled.
  virtual void start() {}
  /// Hook: every frame while active and enabled.
  virtual void update() {}
  /// Hook: every fixed physics step (0.02 s of scaled time) while active and enabled.
  virtual void fixedUpdate() {}
  /// Hook: every frame after all update hooks and invocations.
  virtual void lateUpdate() {}
  /// Hook: the immediate-mode GUI pass, after rendering.
  virtual void onGUI() {}
  /// Hook: when the component stops being active and enabled.
  virtual void onDisable() {}
  /// Hook: just before the component is freed.
  virtual void onDestroy() {}

  // Physics notifications, delivered after each fixed step (docs/engine.md names the receivers).
  /// Hook: `other` started overlapping a trigger this object takes part in.
  virtual void onTriggerEnter(Collider& other) { (void)other; }
  /// Hook: `other` still overlaps; once per physics step per collider inside.
  virtual void onTriggerStay(Collider& other) { (void)other; }
  /// Hook: `other` stopped overlapping (also when it was disabled or destroyed).
  virtual void onTriggerExit(Collider& other) { (void)other; }
  /// Hook: a collision began.
  virtual void onCollisionEnter(const Collision& collision) { (void)collision; }
  /// Hook: a collision ended.
  virtual void onCollisionExit(const Collision& collision) { (void)collision; }
  /// Hook: a joint on this object broke under `breakForce` newtons; the joint is destroyed after.
  virtual void onJointBreak(float breakForce) { (void)breakForce; }

  /// Calls `method` once, `delaySeconds` of scaled time from now.
  template <class T>
  void invoke(void (T::*method)(), float delaySeconds) {
    schedule(MethodKey::of(method), bind(method), delaySeconds, 0.0f, false);
  }
  /// Calls `method` after `delaySeconds`, then every `periodSeconds` (scaled time).
  template <class T>
  void invokeRepeating(void (T::*method)(), float delaySeconds, float periodSeconds) {
    schedule(MethodKey::of(method), bind(method), delaySeconds, periodSeconds, true);
  }
  /// Cancels every pending invocation of `method` on this component.
  template <class T>
  void cancelInvoke(void (T::*method)()) {
    cancelInvocations(MethodKey::of(method), true);
  }
  /// Cancels every pending invocation on this component.
  void cancelInvoke() { cancelInvocations({}, false); }
  /// Returns whether an invocation of `method` is pending.
  template <class T>
  bool isInvoking(void (T::*method)()) const {
    return hasInvocation(MethodKey::of(method), true);
  }
  /// Returns whether any invocation is pending on this component.
  bool isInvoking() const { return hasInvocation({}, false); }

  /// Starts a routine owned by this component: its first step runs inside this call. It stops when
  /// the object is deactivated or destroyed. Starting on an inactive object logs an error and does
  /// nothing. Returns a handle for stopRoutine.
  RoutineHandle startRoutine(Routine routine);
  /// Stops one routine started on this component; a finished or foreign handle is ignored.
  void stopRoutine(RoutineHandle handle);
  /// Stops every routine started on this component.
  void stopAllRoutines();

 private:
  friend class GameObject;
  friend class Engine;
  friend class InvocationScheduler;
  friend class RoutineScheduler;

  template <class T>
  std::function<void()> bind(void (T::*method)()) {
    T* self = dynamic_cast<T*>(this);
    if (!self) return {};
    return [self, method] { (self->*method)(); };
  }
  void schedule(MethodKey key, std::function<void()> call, float delay, float period, bool repeat);
  void cancelInvocations(MethodKey key, bool matchKey);
  bool hasInvocation(MethodKey key, bool matchKey) const;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool runnable_ = false;  // enabled_ and the object active in the hierarchy; read every frame
  bool awoken_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not
  bool started_ = false;
  bool destroyPending_ = false;
  bool tearingDown_ = false;
  std::uint8_t hooks_ = 0;
  std::array<std::int32_t, 4> listIndex_{-1, -1, -1, -1};  // position in the engine's hook lists
  std::vector<std::uint32_t> invocations_;  // slots in the engine's invocation pool
  std::vector<RoutineHandle> routines_;
};

/// Returns the frame hooks type T overrides, found at compile time.
template <class T>
constexpr std::uint8_t frameHooksOf() {
  std::uint8_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::start), void (Component::*)()>) hooks |= kHookStart;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) hooks |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
    hooks |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
    hooks |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::onGUI), void (Component::*)()>) hooks |= kHookGui;
  return hooks;
}

}  // namespace engine
