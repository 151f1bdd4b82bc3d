#include "platform/core/Resources.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "platform/core/AssetFile.h"
#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"

#ifndef CURBSIDE_DEFAULT_ASSETS
#define CURBSIDE_DEFAULT_ASSETS "assets"
#endif

namespace engine {
namespace {

// Readers register once per process (at first use of their asset type); they are not run state.
std::map<std::string, Resources::JsonReader, std::less<>>& jsonReaders() {
  static std::map<std::string, Resources::JsonReader, std::less<>> readers;
  return readers;
}
struct FileReaders {
  Resources::FileReader read;
  Resources::SliceReader slices;  // empty for files read in one go
};
std::map<std::string, FileReaders, std::less<>>& fileReaders() {
  static std::map<std::string, FileReaders, std::less<>> readers;
  return readers;
}

struct RunResources {
  std::filesystem::path root;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> loaded;  // misses kept as null
  std::set<std::string, std::less<>> reportedMissing;
  std::map<std::string, Resources::Slices, std::less<>> decoding;  // begun by loadSlice
};
RunStatic<RunResources> run;

// Settings assets are a few kilobytes of hand-written JSON.
constexpr std::size_t kMaxJsonBytes = 1 << 20;

std::shared_ptr<Asset> loadJson(const std::filesystem::path& file) {
  std::string error;
  const auto bytes = AssetFile::read(file, kMaxJsonBytes, error);
  if (!bytes) {
    Log::error("Asset file '" + file.string() + "' " + error + "; using the defaults");
    return nullptr;
  }
  return Resources::readJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                             file.string());
}

// The file load(name) reads: `<name>.json`, else the first registered extension there; `readers`
// is null for the JSON file.
struct Located {
  std::filesystem::path file;
  const FileReaders* readers = nullptr;
};
std::optional<Located> locate(std::string_view name) {
  const std::filesystem::path base = Resources::root() / std::string(name);
  std::error_code ec;
  std::filesystem::path json = base;
  json += ".json";
  if (std::filesystem::exists(json, ec)) return Located{json};
  for (const auto& [extension, readers] : fileReaders()) {
    std::filesystem::path file = base;
    file += extension;
    if (std::filesystem::exists(file, ec)) return Located{file, &readers};
  }
  return std::nullopt;
}

// Keeps `asset` (null for a miss) as the run's `name` and returns it.
std::shared_ptr<Asset> keep(std::string_view name, std::shared_ptr<Asset> asset) {
  if (asset) asset->setName(std::string(name));
  run->loaded.emplace(std::string(name), asset);
  return asset;
}

}  // namespace

std::shared_ptr<Asset> Resources::readJson(std::string_view text, const std::string& file) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // e.what() carries the line and column; the byte offset helps with one-line files.
    Log::error("Asset file '" + file + "' is malformed (byte " + std::to_string(e.byte) +
               "): " + e.what());
    return nullptr;
  } catch (const nlohmann::json::exception& e) {
    // A number beyond a double's range, for one.
    Log::error("Asset file '" + file + "' is malformed: " + e.what());
    return nullptr;
  }
  // The order matters: contains() guards doc["kind"], which would add a null entry for a missing
  // key, and is_string() guards the get below, which sits outside the try.
  if (!doc.is_object() || !doc.contains("kind") || !doc["kind"].is_string()) {
    Log::error("Asset file '" + file + "' has no \"kind\"");
    return nullptr;
  }
  std::string kind = doc["kind"].get<std::string>();
  auto it = jsonReaders().find(kind);
  if (it == jsonReaders().end()) return nullptr;  // a kind nobody reads yields nothing
  try {
    return it->second(doc, file);
  } catch (const std::exception& e) {
    // Readers check types before reading; this is the net under a check that was missed.
    Log::error("Asset file '" + file + "' could not be read: " + e.what() + "; using the defaults");
    return nullptr;
  }
}

std::filesystem::path Resources::root() {
  if (!run->root.empty()) return run->root;
  // An empty variable counts as unset.
  if (const char* env = std::getenv("CURBSIDE_ASSETS"); env && *env) return env;
  return CURBSIDE_DEFAULT_ASSETS;
}

void Resources::setRoot(std::filesystem::path root) {
  run->root = std::move(root);
  run->loaded.clear();
  run->reportedMissing.clear();
  run->decoding.clear();
}

void Resources::registerKind(std::string kind, JsonReader reader) {
  // Registering a kind again replaces its reader.
  jsonReaders()[std::move(kind)] = std::move(reader);
}

void Resources::registerExtension(std::string extension, FileReader reader, SliceReader slices) {
  fileReaders()[std::move(extension)] = {std::move(reader), std::move(slices)};
}

std::shared_ptr<Asset> Resources::loadRequired(std::string_view name, std::string_view standIn) {
  std::shared_ptr<Asset> asset = load(name);
  if (asset || run->reportedMissing.contains(name)) return asset;
  run->reportedMissing.emplace(name);
  // A file that is there but unreadable has logged its own line already.
  const std::filesystem::path base = root() / std::string(name);
  auto there = [&](std::string_view extension) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(base) += extension, ec);
  };
  bool anyThere = there(".json");
  for (const auto& entry : fileReaders()) anyThere = anyThere || there(entry.first);
  if (!anyThere) {
    Log::error("Asset '" + std::string(name) + "' is missing from '" + root().string() + "'; " + std::string(standIn));
  }
  return asset;
}

bool Resources::readsExtension(std::string_view extension) {
  return fileReaders().find(extension) != fileReaders().end();
}

std::vector<std::string> Resources::loadedNames() {
  std::vector<std::string> names;
  for (const auto& [name, asset] : run->loaded) {
    if (asset) names.push_back(name);
  }
  return names;
}

std::shared_ptr<Asset> Resources::load(std::string_view name) {
  if (auto it = run->loaded.find(name); it != run->loaded.end()) return it->second;
  if (auto it = run->decoding.find(name); it != run->decoding.end()) {
    const Slices slices = std::move(it->second);
    run->decoding.erase(it);
    while (true) {
      if (std::optional<std::shared_ptr<Asset>> asset = slices()) return keep(name, std::move(*asset));
    }
  }
  const std::optional<Located> located = locate(name);
  if (!located) return keep(name, nullptr);
  // The reader says what is wrong with a file that is there (a folder, unreadable, damaged).
  return keep(name, located->readers ? located->readers->read(located->file) : loadJson(located->file));
}

bool Resources::exists(std::string_view name) { return locate(name).has_value(); }

bool Resources::loadSlice(std::string_view name) {
  if (run->loaded.find(name) != run->loaded.end()) return false;
  auto it = run->decoding.find(name);
  if (it == run->decoding.end()) {
    const std::optional<Located> located = locate(name);
    if (!located || !located->readers || !located->readers->slices) {
      load(name);
      return false;
    }
    it = run->decoding.emplace(std::string(name), located->readers->slices(located->file)).first;
  }
  std::optional<std::shared_ptr<Asset>> asset = it->second();
  if (!asset) return true;
  run->decoding.erase(it);
  keep(name, std::move(*asset));
  return false;
}

}  // namespace engine
