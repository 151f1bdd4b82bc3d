// Ad Network Simulation asset text.
#include "JsonAssetInput.h"
#include "platform/ads_sdk/AdNetworkSimulation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The static makes registration happen once, on the first input, and before readAsKind needs a
  // reader for the kind.
  static const bool registered = (engine::AdNetworkSimulation::registerKind(), true);
  (void)registered;
  fuzz::readAsKind(data, size, engine::AdNetworkSimulation::kKind);
  return 0;
}
