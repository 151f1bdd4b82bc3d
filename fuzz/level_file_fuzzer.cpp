// The text of a file of the levels folder, read as a level file and as the index: what the level
// table reads at start, and what a level shared by a player will be.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "level/JsonTextFile.h"
#include "level/LevelFile.h"
#include "level/LevelIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto doc = JsonTextFile::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", error);
  if (!doc) return 0;
  LevelFile::fromJson(*doc, "fuzz.json", error);
  LevelIndex::fromJson(*doc, "fuzz.json", error);
  return 0;
}
