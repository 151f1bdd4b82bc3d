#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// One stored value as its row holds it. `kind` 0 keeps the value in `integer`, 1 in `text`; a
/// hand-edited row may hold any kind or column type, so each column is kept only when it has the
/// type its kind reads (a reader then falls back to its default).
struct PrefValue {
  // The numbers are part of the file format (the `kind` column).
  static constexpr int kInt = 0;
  static constexpr int kText = 1;

  int kind = kInt;
  std::optional<long long> integer;
  std::optional<std::string> text;
};

/// Every value of a store by key, in SQLite's key order (bytes compared as unsigned).
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
/// Values written since the last commit, by key; no value means the key was removed.
using PrefChanges = std::map<std::string, std::optional<PrefValue>, std::less<>>;

}  // namespace engine
