// A store file of arbitrary bytes, opened as the game opens its save at start.
// Input: one flags byte; with bit 0 set, two bytes (big-endian) give the length of a -wal file
// taken from the end; the rest is the main file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "ScratchFolder.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::setEchoToStderr(false);
  if (size < 1) return 0;
  const std::uint8_t flags = data[0];
  std::size_t offset = 1;
  std::size_t walSize = 0;
  if (flags & 1) {
    if (size < 3) return 0;
    walSize = (std::size_t{data[1]} << 8 | data[2]);
    offset = 3;
    if (walSize > size - offset) walSize = size - offset;
  }
  const fs::path file = fuzz::scratchFolder() / "prefs.sqlite";
  fuzz::writeInput(file, data + offset, size - offset - walSize);
  if (walSize > 0) fuzz::writeInput(fuzz::scratchFolder() / "prefs.sqlite-wal", data + size - walSize, walSize);

  {
    auto store = engine::PrefStore::openFile(file);
    store->getInt("TotalCoins");
    store->getString("SceneToLoad");
    store->hasKey("UnlockedLevelsCount");
    store->setInt("TotalCoins", 5);
    store->setString("ImageName", "fuzz");
  }
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fuzz::scratchFolder(), ec)) fs::remove_all(entry.path(), ec);
  return 0;
}
