#pragma once

namespace engine {

/// Banner alignment flags: at most one horizontal and one vertical flag, combined with |.
/// A missing horizontal flag means HorizontalCenter, a missing vertical one Bottom.
namespace BannerAlign {
inline constexpr int Left = 1;
inline constexpr int HorizontalCenter = 2;
inline constexpr int Right = 4;
inline constexpr int Top = 8;
inline constexpr int VerticalCenter = 16;
inline constexpr int Bottom = 32;
inline constexpr int HorizontalMask = Left | HorizontalCenter | Right;
inline constexpr int VerticalMask = Top | VerticalCenter | Bottom;
}  // namespace BannerAlign

}  // namespace engine
