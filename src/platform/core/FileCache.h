#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/RunStatic.h"

namespace engine {

/// Decoded files of one type kept for the app run, keyed by path: each file is decoded once per
/// run however many scenes use it (a level's textures and models come back on every load), and
/// the run's end forgets them all. For small read-only assets: a texture's pixels, once
/// uploaded, are released by the renderer while the cache keeps its size and name.
template <class T>
class FileCache {
 public:
  /// Returns the object decoded from `file`, calling `decode(file)` only the first time this run;
  /// a null result is kept too, so a broken file logs its error once.
  template <class Decode>
  static std::shared_ptr<T> get(const std::filesystem::path& file, Decode&& decode) {
    auto& entries = *run();
    auto it = entries.find(file);
    if (it == entries.end()) it = entries.emplace(file, decode(file)).first;
    return it->second;
  }
  /// Returns the number of files decoded (or found broken) this run.
  static std::size_t size() { return run()->size(); }
  /// Returns the files decoded (or found broken) this run, in path order.
  static std::vector<std::filesystem::path> files() {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : *run()) paths.push_back(entry.first);
    return paths;
  }
  /// Returns every object decoded this run (broken files left out), in path order.
  static std::vector<std::shared_ptr<T>> all() {
    std::vector<std::shared_ptr<T>> objects;
    for (const auto& entry : *run()) {
      if (entry.second) objects.push_back(entry.second);
    }
    return objects;
  }

 private:
  static RunStatic<std::map<std::filesystem::path, std::shared_ptr<T>>>& run() {
    static RunStatic<std::map<std::filesystem::path, std::shared_ptr<T>>> entries;
    return entries;
  }
};

}  // namespace engine
