#pragma once

#include <string>

namespace engine {

/// A resource found by name (settings asset, audio clip). Shared, not owned by a scene.
class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

}  // namespace engine
