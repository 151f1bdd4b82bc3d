#pragma once

#include <vector>

#include "platform/ui/GuiModule.h"

struct ImDrawList;

namespace engine {

/// Paints what an immediate-mode GUI pass drew into an ImGui draw list, in the look of ImGui's
/// own buttons and labels. Clicks don't go through ImGui: GuiModule reads the engine's pointer,
/// which answers a button in the same frame it is drawn.
class GuiPainter {
 public:
  /// Paints `elements` (GUI pixels: origin top left, y down) into `list`.
  static void paint(ImDrawList& list, const std::vector<GuiModule::Element>& elements);
};

}  // namespace engine
