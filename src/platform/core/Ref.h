#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "platform/core/Object.h"

namespace engine {

/// A weak handle to a scene object or component. It compares equal to nullptr once its target has
/// been destroyed, so holders never dereference freed memory. Cheap to copy; never owns.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object), handle_(object ? object->handle() : Handle{}) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// Returns the target, or nullptr when it was destroyed or never set.
  T* get() const { return handle_.alive() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  /// Returns a Ref to the same target as a derived type, or null when it is not one.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    return a.get() == b.get();
  }

 private:
  T* ptr_ = nullptr;
  Handle handle_;
};

}  // namespace engine
