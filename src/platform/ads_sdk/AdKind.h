#pragma once

namespace engine {

/// The ad formats the SDK serves.
enum class AdKind { Banner, Interstitial, RewardedVideo };

}  // namespace engine
