#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Asset.h"

namespace engine {

/// Finds assets by name under the assets folder: `<name>.json` (a settings asset whose "kind"
/// field picks the reader) or a file with a registered extension (".wav"). Loaded assets are kept
/// for the rest of the run, so a name always yields the same object.
class Resources {
 public:
  /// Reads a JSON asset of one kind into an object; may log and return null.
  using JsonReader = std::function<std::shared_ptr<Asset>(const nlohmann::json&, const std::string& file)>;
  /// Reads a file of one extension into an object; may log and return null.
  using FileReader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file)>;
  /// Decodes the next slice of one file: nothing while slices are left, then the asset (null when
  /// the file failed, its error line logged).
  using Slices = std::function<std::optional<std::shared_ptr<Asset>>()>;
  /// Opens a file of one extension for decoding a slice at a time (a long sound).
  using SliceReader = std::function<Slices(const std::filesystem::path& file)>;

  /// Returns the asset named `name`, or null when there is none, it is malformed (one error line
  /// with the file and position) or its kind has no reader.
  static std::shared_ptr<Asset> load(std::string_view name);
  /// Returns the asset named `name` if it is a T, else null.
  template <class T>
  static std::shared_ptr<T> load(std::string_view name) {
    return std::dynamic_pointer_cast<T>(load(name));
  }

  /// Returns the names of the assets loaded this run (misses left out), in name order.
  static std::vector<std::string> loadedNames();
  /// Returns the asset named `name` like load(), for assets the game needs: when no file of that
  /// name is there it logs one error line (once a run) naming the asset and what stands in,
  /// `standIn` ("it stays silent", "using the defaults").
  static std::shared_ptr<Asset> loadRequired(std::string_view name, std::string_view standIn);
  /// Returns the asset named `name` like loadRequired() if it is a T, else null.
  template <class T>
  static std::shared_ptr<T> loadRequired(std::string_view name, std::string_view standIn) {
    return std::dynamic_pointer_cast<T>(loadRequired(name, standIn));
  }

  /// Returns whether a file load(name) would read is in the assets folder, without reading it.
  static bool exists(std::string_view name);

  /// Loads `name` like load(), a slice a call when its file's reader works in slices (long
  /// sounds): returns true while slices are left, false once the asset is kept. A load() of it
  /// before then decodes the rest at once.
  static bool loadSlice(std::string_view name);

  /// Reads the JSON asset text `text` (from `file`, named in error lines) with the reader of its
  /// kind, uncached; null when malformed (one error line), kindless or of a kind nobody reads.
  static std::shared_ptr<Asset> readJson(std::string_view text, const std::string& file);

  /// Registers the reader of JSON assets whose "kind" is `kind`.
  static void registerKind(std::string kind, JsonReader reader);
  /// Registers the reader of files ending in `extension` (with the dot, e.g. ".wav"), and the
  /// one loadSlice() uses if such files can be decoded a slice at a time.
  static void registerExtension(std::string extension, FileReader reader, SliceReader slices = {});
  /// Returns whether files ending in `extension` (with the dot) have a reader.
  static bool readsExtension(std::string_view extension);

  /// Returns the assets folder: the one set here, else $CURBSIDE_ASSETS, else the source tree's.
  static std::filesystem::path root();
  /// Sets the assets folder for this run (tests point it at fixtures) and forgets loaded assets.
  static void setRoot(std::filesystem::path root);
};

}  // namespace engine
