#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Ravelin {
class SelectionScreensManager;
}

/// The "My levels" page of the level selection: a card per level the player made (MyLevels),
/// with its name, best stars and best time; a tap plays it through the gameplay scene, or, after
/// "Edit", opens it in the level editor.
class MyLevelsPage : public engine::Component {
 public:
  engine::Ref<engine::Text> message;  // says why a level can't be played

  /// Builds the page, inactive, as "MyLevelsPanel" under `canvas`, its component on `managers`;
  /// its Back button shows the game-mode panel of `screens`. Returns the panel.
  static engine::GameObject& build(engine::GameObject& canvas, engine::GameObject& managers,
                                   Ravelin::SelectionScreensManager& screens);
  /// Plays level `id` (opens it in the editor while editing is on), or says on the page why it
  /// can't be read.
  void play(int id);
  /// Switches whether a tap on a card edits its level instead of playing it.
  void toggleEditing();

 private:
  bool editing_ = false;
};
