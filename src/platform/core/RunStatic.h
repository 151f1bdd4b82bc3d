#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Registry of values that live for one app run. Engine teardown resets them all, so every run
/// (and every test) starts from the same state.
class RunStatics {
 public:
  /// Registers a reset action; called once per RunStatic at static initialisation.
  static void add(std::function<void()> reset);
  /// Runs every reset action, in registration order. Called by Engine's destructor.
  static void resetAll();
};

/// A static value that returns to T{} when the app run ends (`Instance` handles, the settings asset).
/// Hazard: only for statics with static storage duration; the registry keeps a pointer to it.
template <class T>
class RunStatic {
 public:
  RunStatic() {
    RunStatics::add([this] { value_ = T{}; });
  }
  RunStatic(const RunStatic&) = delete;
  RunStatic& operator=(const RunStatic&) = delete;

  /// Replaces the value.
  RunStatic& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  T& get() { return value_; }
  const T& get() const { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
};

}  // namespace engine
