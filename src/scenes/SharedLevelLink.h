#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

/// Opens a level shared by a link ("…/#level=CODE") the game was started with, or one opened while
/// it runs (follow): the main menu keeps the level among My levels (once: opening the same link
/// again plays the same one) and plays it; a bad code shows one message on the menu instead and
/// changes nothing else.
class SharedLevelLink : public engine::Component {
 public:
  engine::Ref<engine::GameObject> dialog;  // shows a code that can't be opened
  engine::Ref<engine::Text> message;

  /// Notes the link (a whole address or its "#level=..." fragment) for the main menu to open;
  /// one without a level code is ignored.
  static void receive(std::string_view link);
  /// Notes a link opened while the game runs, as receive() does, and opens the main menu to take
  /// it from any other scene (one on its way to the main menu at the start just goes on).
  static void follow(std::string_view link);
  /// Puts the opener, its hidden dialog and OK button into the main menu scene being built.
  static void build(engine::GameObject& managers);
  /// Opens the link received, if any.
  void start() override;
  /// Opens a link received since.
  void update() override;
  /// Hides the dialog.
  void close();

 private:
  void openPending();
};
