#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/GuiClickRequest.h"
#include "platform/ui/Rect.h"

namespace engine {

/// Immediate-mode GUI for Component::onGUI: each call draws a control for this frame only.
/// Controls without a rectangle are laid out automatically, one below the other from the
/// top-left corner: 30 px high, as wide as the label. Coordinates are GUI pixels (origin top
/// left, y down). Calls outside onGUI, or with no GuiModule installed, log an error and draw
/// nothing.
class Gui {
 public:
  static constexpr float kRowHeight = 30.0f;     // height of an automatic row, pixels
  static constexpr float kRowSpacing = 4.0f;     // gap between automatic rows, pixels
  static constexpr float kCharacterWidth = 8.0f; // estimated width of one label character, pixels
  static constexpr float kPadding = 8.0f;        // space left and right of a label, pixels

  /// Draws a button in the next automatic row; returns true when it was clicked this frame.
  static bool button(std::string_view label);
  /// Draws a button at `rect`; returns true when it was clicked this frame.
  static bool button(Rect rect, std::string_view label);
  /// Draws a text in the next automatic row.
  static void label(std::string_view text);
  /// Draws a text at `rect`.
  static void label(Rect rect, std::string_view text);
  /// Asks for a click on the button labelled `label` in the next GUI pass (see GuiModule).
  static std::shared_ptr<const GuiClickRequest> queueClick(std::string label);
};

}  // namespace engine
