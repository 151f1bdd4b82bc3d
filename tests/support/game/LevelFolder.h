#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "level/LevelTable.h"
#include "platform/core/Resources.h"
#include "support/TempFolder.h"

namespace testing_support {

/// A levels folder of the test's own, "<temp>/levels", that the run reads its levels from from
/// now on: the test writes its index.json and level files, or copies shipped ones.
class LevelFolder {
 public:
  LevelFolder() {
    std::filesystem::create_directory(path());
    setLevelFolder(path());
  }

  /// Returns the folder.
  std::filesystem::path path() const { return folder_.path() / "levels"; }
  /// Writes the level file "<name>.json" holding `text`.
  void write(const std::string& name, const std::string& text) const {
    TempFolder::writeBytes(path() / (name + ".json"), text);
  }
  /// Writes the shipped level `shipped` ("level01") as "<name>.json".
  void copyShipped(const std::string& shipped, const std::string& name) const {
    write(name, TempFolder::readBytes(engine::Resources::root() / "levels" / (shipped + ".json")));
  }
  /// Writes index.json listing `names` in play order.
  void index(const std::vector<std::string>& names) const {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
    TempFolder::writeBytes(path() / "index.json", "{\"levels\": [" + list + "]}");
  }

 private:
  TempFolder folder_;
};

}  // namespace testing_support
