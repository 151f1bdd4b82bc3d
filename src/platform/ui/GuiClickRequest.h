#pragma once

#include <string>

namespace engine {

/// A click on an immediate-mode GUI button asked for by label (automation, tests). It is answered
/// by the next GUI pass: done then, and clicked when a button with that label was drawn in it.
class GuiClickRequest {
 public:
  /// Makes an unanswered request for the button labelled `label`.
  explicit GuiClickRequest(std::string label) : label_(std::move(label)) {}
  /// Returns the label asked for.
  const std::string& label() const { return label_; }
  /// Returns whether the pass it waited for has run (or it was refused outright).
  bool done() const { return done_; }
  /// Returns whether a button with the label was drawn in that pass and reported the click.
  bool clicked() const { return clicked_; }

 private:
  friend class Gui;
  friend class GuiModule;
  std::string label_;
  bool done_ = false;
  bool clicked_ = false;
};

}  // namespace engine
