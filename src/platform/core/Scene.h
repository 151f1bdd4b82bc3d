#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene: its name and the objects it owns, in creation order.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  /// Returns the objects without a parent, in creation order.
  std::vector<GameObject*> rootObjects() const;

 private:
  friend class Engine;
  friend class GameObject;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // null entries are compacted each frame
};

/// Progress of an asynchronous scene load.
class AsyncOperation {
 public:
  /// Returns whether the new scene has replaced the old one (or the load was refused).
  bool isDone() const { return done_; }
  /// Returns load progress in [0, 1].
  float progress() const { return progress_; }
  /// Returns whether the load was refused (unknown scene name).
  bool failed() const { return failed_; }

 private:
  friend class Engine;
  bool done_ = false;
  bool failed_ = false;
  float progress_ = 0.0f;
};

}  // namespace engine
