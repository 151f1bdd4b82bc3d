#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/RunStatic.h"
#include "platform/core/SpareCapacity.h"

namespace engine {

/// The active and enabled components of one kind, kept by their own onEnable/onDisable, for the
/// renderer to walk instead of searching the scene. Emptied when the app run ends.
/// Hazard: a component must leave the list in onDisable; the engine calls it before destroying.
template <class T>
class EnabledList {
 public:
  void add(T* item) { items_->push_back(item); }
  /// Removes `item` keeping the others' order (cameras are looked through first-come); gives
  /// the room back once a burst of them (a shattering's pieces) has mostly gone.
  void remove(T* item) {
    std::erase(*items_, item);
    releaseSpareCapacity(*items_);
  }
  const std::vector<T*>& items() const { return items_.get(); }

 private:
  RunStatic<std::vector<T*>> items_;
};

}  // namespace engine
