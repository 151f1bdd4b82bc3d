#pragma once

#include <cstddef>
#include <unordered_map>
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
  void add(T* item) {
    State& s = *state_;
    s.places[item] = s.items.size();
    s.items.push_back(item);
  }
  /// Removes `item` keeping the others' order (cameras are looked through first-come). Leaves a
  /// gap that the next items() closes, or this call once gaps are half the list, so a burst of
  /// removals (a scene's thousands of pieces going at once) costs time linear in its size; gives
  /// the room back once the burst has mostly gone.
  void remove(T* item) {
    State& s = *state_;
    auto it = s.places.find(item);
    if (it == s.places.end()) return;
    s.items[it->second] = nullptr;
    s.places.erase(it);
    if (++s.gaps > s.items.size() / 2) closeGaps(s);
  }
  /// Returns the items in the order they were added.
  const std::vector<T*>& items() const {
    State& s = *state_;
    if (s.gaps > 0) closeGaps(s);
    return s.items;
  }

 private:
  struct State {
    std::vector<T*> items;  // null: removed, closed up by the next items()
    std::unordered_map<const T*, std::size_t> places;
    std::size_t gaps = 0;
  };
  static void closeGaps(State& s) {
    std::erase(s.items, nullptr);
    for (std::size_t i = 0; i < s.items.size(); ++i) s.places[s.items[i]] = i;
    releaseSpareCapacity(s.items);
    if (s.places.bucket_count() > 4 * s.places.size() + 64) s.places.rehash(0);
    s.gaps = 0;
  }
  mutable RunStatic<State> state_;  // closing the gaps changes no item
};

}  // namespace engine
