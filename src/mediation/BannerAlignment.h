/*
 * Defines banner positions as single-bit flags, so a vertical and a horizontal one can be combined
 * with a bitwise or, and checks them against the SDK at compile time.
 */
#pragma once

#include "platform/ads_sdk/BannerAlign.h"

namespace Ravelin {

/// Where the mediation bridge puts the banner; the values are the SDK's alignment flags.
enum class BannerAlignment : int {
  Left = 1,
  HorizontalCenter = 2,
  Right = 4,
  Top = 8,
  VerticalCenter = 16,
  Bottom = 32,
};

// getAlignment passes the number on by a plain cast, so a mismatch must stop the build.
static_assert(static_cast<int>(BannerAlignment::Left) == engine::BannerAlign::Left);
static_assert(static_cast<int>(BannerAlignment::HorizontalCenter) ==
              engine::BannerAlign::HorizontalCenter);
static_assert(static_cast<int>(BannerAlignment::Right) == engine::BannerAlign::Right);
static_assert(static_cast<int>(BannerAlignment::Top) == engine::BannerAlign::Top);
static_assert(static_cast<int>(BannerAlignment::VerticalCenter) ==
              engine::BannerAlign::VerticalCenter);
static_assert(static_cast<int>(BannerAlignment::Bottom) == engine::BannerAlign::Bottom);

}  // namespace Ravelin
