/*
 * Turns the parsed index into an ordered list of level names, all or nothing: the first broken
 * rule sets the error and no partial list is returned. read() only loads the JSON and leaves every
 * check of its content to fromJson().
 */
#include "level/LevelIndex.h"

#include <algorithm>

#include "level/JsonTextFile.h"

namespace {

constexpr std::size_t kMaxNameLength = 40;

// A file name without folders or dots, so an entry can't reach outside the levels folder.
bool isLevelName(const std::string& name) {
  return !name.empty() && name.size() <= kMaxNameLength && std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
         });
}

}  // namespace

std::optional<std::vector<std::string>> LevelIndex::fromJson(const nlohmann::json& doc, const std::string& file,
                                                             std::string& error) {
  auto fail = [&](const std::string& what) {
    error = file + ": " + what;
    return std::nullopt;
  };
  if (!doc.is_object()) return fail("must be a JSON object");
  // Runs before the check for a missing list, so a misspelt {"level": []} is reported as "level:
  // unknown field".
  for (const auto& item : doc.items()) {
    if (item.key() != "levels") return fail(item.key() + ": unknown field");
  }
  if (!doc.contains("levels")) return fail("levels: missing");
  const nlohmann::json& levels = doc["levels"];
  if (!levels.is_array()) return fail("levels: must be a list in [ ]");
  // Exactly kMaxLevels entries still pass, and an empty list gives an empty result, not an error.
  if (levels.size() > kMaxLevels) return fail("levels: must hold at most " + std::to_string(kMaxLevels) + " entries");
  std::vector<std::string> names;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // The type is tested first because get<std::string>() throws on a value that isn't a string.
    if (!levels[i].is_string() || !isLevelName(levels[i].get<std::string>())) {
      return fail("levels[" + std::to_string(i) + "]: must be a file name of 1 to 40 letters, digits, '-' or '_'");
    }
    // Repeated names are kept as listed.
    names.push_back(levels[i].get<std::string>());
  }
  return names;
}

std::optional<std::vector<std::string>> LevelIndex::read(const std::filesystem::path& path, const std::string& file,
                                                         std::string& error) {
  const std::optional<nlohmann::json> doc = JsonTextFile::read(path, file, error);
  return doc ? fromJson(*doc, file, error) : std::nullopt;
}
