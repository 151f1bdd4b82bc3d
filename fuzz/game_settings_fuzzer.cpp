// Game Settings asset text, as the game reads it at start.
#include "JsonAssetInput.h"
#include "foundation/GameSettingsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (Ravelin::GameSettingsReader::registerKind(), true);
  (void)registered;
  fuzz::readAsKind(data, size, "GameSettings");
  return 0;
}
