#include "platform/core/Resources.h"

#include <cstdlib>
#include <map>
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
std::map<std::string, Resources::FileReader, std::less<>>& fileReaders() {
  static std::map<std::string, Resources::FileReader, std::less<>> readers;
  return readers;
}

struct RunResources {
  std::filesystem::path root;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> loaded;  // misses kept as null
  std::set<std::string, std::less<>> reportedMissing;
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
  if (const char* env = std::getenv("CURBSIDE_ASSETS"); env && *env) return env;
  return CURBSIDE_DEFAULT_ASSETS;
}

void Resources::setRoot(std::filesystem::path root) {
  run->root = std::move(root);
  run->loaded.clear();
  run->reportedMissing.clear();
}

void Resources::registerKind(std::string kind, JsonReader reader) {
  jsonReaders()[std::move(kind)] = std::move(reader);
}

void Resources::registerExtension(std::string extension, FileReader reader) {
  fileReaders()[std::move(extension)] = std::move(reader);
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

std::shared_ptr<Asset> Resources::load(std::string_view name) {
  if (auto it = run->loaded.find(name); it != run->loaded.end()) return it->second;
  std::shared_ptr<Asset> asset;
  std::filesystem::path base = root() / std::string(name);
  std::error_code ec;
  std::filesystem::path json = base;
  json += ".json";
  if (std::filesystem::exists(json, ec)) {
    asset = loadJson(json);
  } else {
    // The reader says what is wrong with a file that is there (a folder, unreadable, damaged).
    for (const auto& [extension, reader] : fileReaders()) {
      std::filesystem::path file = base;
      file += extension;
      if (std::filesystem::exists(file, ec)) {
        asset = reader(file);
        break;
      }
    }
  }
  if (asset) asset->setName(std::string(name));
  run->loaded.emplace(std::string(name), asset);
  return asset;
}

}  // namespace engine
