#pragma once

#include "platform/core/Component.h"

namespace engine {

/// Delivers the ad SDK's callbacks and timers on the main thread, once per frame. The SDK keeps
/// one on a kept object; game code never adds it.
class AdSdkDispatcher : public Component {
 public:
  /// Runs the SDK tasks due this frame.
  void update() override;
};

}  // namespace engine
