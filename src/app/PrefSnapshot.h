#pragma once

#include <string>
#include <string_view>

namespace engine {
class PrefStore;
}

/// The store's values as JSON text, for the page that keeps them in the browser's storage: an
/// array of [key, kind, value] with kind 0 for an int and 1 for a string.
class PrefSnapshot {
 public:
  /// Returns every value in `store` as the JSON array, in key order.
  static std::string toJson(const engine::PrefStore& store);
  /// Writes every well-formed entry of the JSON array `json` into `store` (one commit for the
  /// ints, one a string) and erases the keys given as [key, 2, null] (another tab removed them);
  /// any other entry is skipped with one error line, and text that is no array is one error line
  /// and nothing written. Returns how many entries were written or erased.
  static int apply(engine::PrefStore& store, std::string_view json);
};
