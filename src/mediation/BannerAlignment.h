#pragma once

#include "platform/ads_sdk/BannerAlign.h"

namespace Ravelin {

/// Where the mediation bridge puts the banner: the SDK's alignment flags, one at a time.
enum class BannerAlignment : int {
  Left = engine::BannerAlign::Left,
  HorizontalCenter = engine::BannerAlign::HorizontalCenter,
  Right = engine::BannerAlign::Right,
  Top = engine::BannerAlign::Top,
  VerticalCenter = engine::BannerAlign::VerticalCenter,
  Bottom = engine::BannerAlign::Bottom,
};

}  // namespace Ravelin
