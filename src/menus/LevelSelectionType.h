#pragma once

namespace Ravelin {

/// Which layout holds the level buttons.
enum class LevelSelectionType { SimpleButtons = 0, ScrollViewButtons = 1 };

}  // namespace Ravelin
