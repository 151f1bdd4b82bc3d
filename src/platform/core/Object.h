#pragma once

#include <string>

#include "platform/core/Handle.h"

namespace engine {

/// Base of everything a Ref can point at: scene objects and components.
class Object {
 public:
  Object() : handle_(Handle::acquire()) {}
  virtual ~Object() { handle_.release(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Returns the handle that Refs to this object compare against.
  Handle handle() const { return handle_; }

 private:
  Handle handle_;
};

}  // namespace engine
