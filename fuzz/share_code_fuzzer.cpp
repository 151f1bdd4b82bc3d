// A pasted share code or the code in a shared link: unpacked, then read as the level file it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "level/LevelFile.h"
#include "level/ShareCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (const auto text = ShareCode::decode(input, error)) {
    LevelFile::parse(*text, "share code", error);
    // What comes out must pack to a code that unpacks to it again.
    const auto again = ShareCode::decode(ShareCode::encode(*text), error);
    if (!again || *again != *text) std::abort();
  }
  // Any text up to the limit packs and unpacks unchanged.
  const auto back = ShareCode::decode(ShareCode::encode(input), error);
  if (input.size() <= ShareCode::kMaxTextBytes && (!back || *back != input)) std::abort();
  return 0;
}
