#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "scenes/LevelEditor.h"

/// The editor's picture of a level: its ground, a grid every 10 m, the drivable area's edge, and a
/// block for the start, each checkpoint, the bay, each prop and each piece of scenery, under this
/// component's object; the selected one stands on a bright ring. The start's block carries the
/// car's tags (the player's and its parking sensor's).
class EditorMarkers : public engine::Component {
 public:
  /// Draws `level` afresh, `selected` ringed; replaces what was drawn.
  void show(const LevelLayout& level, std::optional<EditorPick> selected);
  /// Moves `pick`'s block to `at` (metres on the ground) while it is dragged, leaving the level.
  void preview(EditorPick pick, engine::Vector3 at);
  /// Returns the pick whose block is nearest `at` within `radius` metres; nullopt when none is.
  static std::optional<EditorPick> pickAt(const LevelEditor& editor, engine::Vector3 at, float radius);

 private:
  std::vector<std::pair<EditorPick, engine::Ref<engine::GameObject>>> blocks_;
  engine::Ref<engine::GameObject> drawn_;
};
