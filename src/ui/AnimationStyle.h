#pragma once

namespace Ravelin::Utilities {

/// The side a panel slides in from; Random picks one of the other eight each time it is shown.
enum class AnimationStyle {
  Random = 0,
  FromLeft = 1,
  FromRight = 2,
  FromTop = 3,
  FromBottom = 4,
  FromTopLeft = 5,
  FromTopRight = 6,
  FromBottomLeft = 7,
  FromBottomRight = 8,
};

/// The number of AnimationStyle values, Random included.
inline constexpr int kAnimationStyleCount = 9;

}  // namespace Ravelin::Utilities
