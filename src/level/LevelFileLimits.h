#pragma once

#include <cstddef>

/// What a level file may hold. The reader refuses more, so that a shared level can't ask for
/// unbounded work, and the editor makes no more, so that what it saves can be read back.
namespace level_file_limits {

// Metres from the start on either axis: the 700 m ground less the widest margin round the drivable
// area (kMaxAreaMargin) and its fence, so nothing stands off the ground or puts the walls there.
inline constexpr double kMaxCoordinate = 320.0;
inline constexpr double kMaxPush = 1000.0;  // per axis of a prop's push
inline constexpr std::size_t kMaxCheckpoints = 50;
inline constexpr std::size_t kMaxHints = 20;
inline constexpr std::size_t kMaxPropEntries = 500;
inline constexpr std::size_t kMaxProps = 1000;  // placed, rows counted prop by prop
inline constexpr std::size_t kMaxWaypoints = 100;
inline constexpr std::size_t kMaxCommentChars = 200;
inline constexpr std::size_t kMaxScenery = 200;
inline constexpr std::size_t kMaxTagChars = 40;
// Metres of drivable ground beyond the outermost placement; at most what the ground has left
// round the farthest coordinate, fence included.
inline constexpr double kMinAreaMargin = 6.0;
inline constexpr double kMaxAreaMargin = 24.0;
inline constexpr double kMinScenerySize = 1.0;  // metres tall
inline constexpr double kMaxScenerySize = 12.0;

}  // namespace level_file_limits
