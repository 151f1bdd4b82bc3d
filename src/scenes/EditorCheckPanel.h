#pragma once

#include <optional>
#include <string>

#include "level/LevelTable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CheckVerdict.h"
#include "scenes/LevelEditorControls.h"

/// The editor's Check: the checkpoints' clearance at once, then the installed LevelChecker's
/// drives with a progress bar, then the verdict (why the level is unfair, or the proposed
/// countdown and star times). "Use times" puts the proposal into the level as one edit, saves it
/// and marks it checked, so it can be shared.
class EditorCheckPanel : public engine::Component {
 public:
  static constexpr const char* kNoChecker = "Check runs in the desktop game";

  engine::Ref<engine::GameObject> panel;  // shown once Check is tapped
  engine::Ref<engine::Text> result;       // progress or verdict, two lines
  engine::Ref<engine::Image> bar;         // filled as the check goes on
  engine::Ref<engine::Button> useButton;  // shown with a fair verdict
  engine::Ref<LevelEditorControls> controls;

  void start() override;
  void update() override;
  /// Stops a check still running when the editor closes.
  void onDestroy() override;

  /// Checks the level as it stands.
  void check();
  /// Puts the proposed times into the level (undoable), saves it and marks it checked; a level
  /// edited since its check is to be checked again first.
  void useTimes();

 private:
  void show(const std::string& text, double progress);
  void showVerdict(const CheckVerdict& verdict);
  // Shows the panel and "Use times" as wanted, both hidden while a note is typed.
  void place();

  std::optional<LevelLayout> checked_;  // the level as the check saw it
  std::optional<CheckVerdict> verdict_;
  bool running_ = false;
  bool panelShown_ = false;  // since the first Check
  bool useShown_ = false;    // with a fair verdict not yet used
};
