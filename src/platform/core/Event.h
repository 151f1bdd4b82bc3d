#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"

namespace engine {

/// A list of listeners wired in a scene. A listener bound to an object is skipped once that object
/// is destroyed. Listeners added or removed during invoke() take effect from the next invoke().
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  /// Adds a listener that is not bound to any object.
  void add(Callback callback) { listeners_.push_back({Handle{}, false, std::move(callback)}); }

  /// Adds a listener that lives as long as `owner`.
  template <class U>
  void add(Ref<U> owner, Callback callback) {
    listeners_.push_back({owner ? owner->handle() : Handle{}, true, std::move(callback)});
  }

  /// Adds a member function of a component (or object) as listener.
  template <class T>
  void add(Ref<T> target, void (T::*method)(Args...)) {
    T* raw = target.get();
    add(target, [raw, method](Args... args) { (raw->*method)(args...); });
  }

  /// Adds a member function with one constant argument, as a scene's wiring does.
  template <class T, class P, class V>
    requires(sizeof...(Args) == 0)
  void add(Ref<T> target, void (T::*method)(P), V value) {
    T* raw = target.get();
    add(target, [raw, method, value]() { (raw->*method)(value); });
  }

  /// Removes every listener.
  void removeAllListeners() { listeners_.clear(); }
  /// Returns how many listeners are wired, dead ones included.
  std::size_t listenerCount() const { return listeners_.size(); }

  /// Calls every live listener in the order they were added.
  void invoke(Args... args) const {
    std::vector<Listener> snapshot = listeners_;
    for (const Listener& l : snapshot) {
      if (l.bound && !l.owner.alive()) continue;
      l.callback(args...);
    }
  }

 private:
  struct Listener {
    Handle owner;
    bool bound;
    Callback callback;
  };
  std::vector<Listener> listeners_;
};

/// A parameterless event, as scene wiring uses for buttons, triggers and objectives.
using SceneEvent = Event<>;
/// An event carrying one integer (coin totals and the like).
using IntEvent = Event<int>;

}  // namespace engine
