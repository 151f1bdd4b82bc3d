#pragma once

#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace engine {

/// Gives a component type T (derived as `class T : public Component, public SceneSingleton<T>`)
/// the game's `Instance()` accessor: the one T that registered itself, usually in its awake.
/// The handle reads null once that component is destroyed, and the slot is cleared when the run
/// ends, so a scene never sees the previous scene's instance.
template <class T>
class SceneSingleton {
 public:
  /// Returns the registered component; null before one registers or after it is destroyed.
  static Ref<T> Instance() { return *instance_; }

 protected:
  /// Makes this component the registered instance, replacing any earlier one.
  void registerInstance() { instance_ = Ref<T>(static_cast<T*>(this)); }

 private:
  static inline RunStatic<Ref<T>> instance_;
};

}  // namespace engine
