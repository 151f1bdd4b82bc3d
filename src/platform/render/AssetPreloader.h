#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace engine {

/// Decodes the assets folder's textures (textures/*.png), models (models/*.gltf) and sounds
/// (top-level files of a registered extension) into the run's caches, one file a step (a long
/// sound a slice a step), so a wait that runs a step each frame leaves the next scene nothing
/// to decode. The files are listed when it is made; one already decoded this run costs a lookup.
class AssetPreloader {
 public:
  /// Lists the files under Resources::root().
  AssetPreloader();
  /// Returns one listing the files under Resources::root() that `earlier` did not list (those
  /// that came since it was made).
  static AssetPreloader since(const AssetPreloader& earlier);
  /// Decodes the next file or slice of it (a broken file logs its error line, as its first load
  /// would); returns false when none was left.
  bool step();
  /// Returns whether every listed file has been decoded.
  bool done() const { return next_ >= files_.size(); }

 private:
  enum class Kind { Texture, Model, Sound };
  struct File {
    Kind kind;
    std::filesystem::path path;
  };
  std::vector<File> files_;
  std::size_t next_ = 0;
};

}  // namespace engine
