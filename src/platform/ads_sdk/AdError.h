#pragma once

#include <string>

namespace engine {

/// Why an ad operation failed.
enum class AdErrorCode : int {
  None = 0,
  NotInitialized = 1,  // initialisation failed, so nothing can be loaded
  NoFill = 2,          // the network has no ad of that kind
  NotLoaded = 3,       // show was asked while no ad was ready
};

/// The error object passed with every ad event; code None for events that are not errors.
struct AdError {
  AdErrorCode code = AdErrorCode::None;
  std::string message = "No error";

  /// Returns the error's text form, e.g. "No ad to show (code 2)".
  std::string toString() const;
};

}  // namespace engine
