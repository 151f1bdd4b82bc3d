#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Vector2.h"
#include "platform/ui/GuiClickRequest.h"
#include "platform/ui/Rect.h"

namespace engine {

/// The frame state of the immediate-mode GUI that components draw through Gui in onGUI. A pass
/// opens in the render step and closes after the onGUI hooks; headless it is a model: the list
/// of what each pass drew, which a renderer draws and automation reads. GUI coordinates are
/// pixels with the origin at the top-left corner and y growing downwards.
class GuiModule : public EngineModule {
 public:
  /// One thing a pass drew.
  struct Element {
    enum class Kind { Button, Label };
    Kind kind;
    std::string text;
    Rect rect;  // GUI pixels
    bool operator==(const Element&) const = default;
  };

  /// Returns the running engine's GUI module, adding one when it has none. Hazard: the engine
  /// must not be inside a module call then, so runners and test fixtures install it up front.
  static GuiModule& install();
  /// Returns the running engine's GUI module, or nullptr when none is installed.
  static GuiModule* current();

  /// Returns what the last finished pass drew, in drawing order.
  const std::vector<Element>& elements() const { return finished_; }
  /// Asks for the button labelled `label` to report a click in the next pass; a request made
  /// during a pass waits for the one after.
  std::shared_ptr<const GuiClickRequest> queueClick(std::string label);

  /// Opens the pass: empties the list, puts the layout back at the top-left, takes the queued
  /// clicks and notes where the pointer went down.
  void render() override;
  /// Closes the pass: publishes its list and answers its click requests.
  void gui() override;

 private:
  friend class Gui;

  bool button(Rect rect, std::string_view label);
  bool button(std::string_view label);
  void label(Rect rect, std::string_view text);
  void label(std::string_view text);
  bool outsidePass(std::string_view call) const;
  Rect nextLayoutRect(std::string_view text);
  bool pointerClicked(Rect rect) const;

  bool inPass_ = false;
  float layoutY_ = 0.0f;
  std::vector<Element> drawing_;
  std::vector<Element> finished_;
  std::vector<std::shared_ptr<GuiClickRequest>> queued_;
  std::vector<std::shared_ptr<GuiClickRequest>> answering_;
  bool pointerPressed_ = false;
  Vector2 pressPoint_;
};

}  // namespace engine
