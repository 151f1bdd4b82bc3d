// Ads Settings asset text.
#include "JsonAssetInput.h"
#include "mediation/AdsSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Registers the reader on the first input only; later calls find the static already set.
  static const bool registered = (Ravelin::AdsSettings::registerKind(), true);
  (void)registered;
  fuzz::readAsKind(data, size, Ravelin::AdsSettings::kKind);
  return 0;
}
