#pragma once

#include <string>

namespace engine {

/// What the UI draws for the interstitial: a full-screen panel with a close button.
struct InterstitialView {
  bool visible = false;
  std::string placement;  // the placement name passed to show
};

}  // namespace engine
