#pragma once

#include <vector>

#include "menus/LevelSelectionType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"

namespace Ravelin {

/// The level grid of the level-selection scene. On its first frame it collects the buttons of the
/// chosen layout, publishes their number as "TotalLevels" and locks every level beyond the stored
/// "UnlockedLevelsCount". A level button's child 1 is its lock icon; its click calls selectLevel
/// with its position. An unavailable level (its file could not be read) takes no taps and shows
/// no lock: the grid draws its own mark on it.
class LevelManager : public engine::Component, public engine::SceneSingleton<LevelManager> {
 public:
  LevelSelectionType levelSelectionType = LevelSelectionType::SimpleButtons;
  engine::Ref<engine::GameObject> simpleButtonsParent;      // children: the grid buttons
  engine::Ref<engine::GameObject> scrollViewButtonsParent;  // children: the scrolling buttons
  engine::Ref<engine::GameObject> scrollView;
  std::vector<engine::Ref<engine::GameObject>> levelsArray;  // null slots hold no button
  std::vector<int> unavailableLevels;                        // level numbers, set by the scene

  /// Registers this grid as Instance.
  void awake() override;
  /// Collects the buttons, stores "TotalLevels" and applies the locks.
  void start() override;

  /// Stores `selectedLevel` under "SelectedLevel", clicks and opens the gameplay scene.
  void selectLevel(int selectedLevel);
  /// Opens the levels up to the stored "UnlockedLevelsCount" but the unavailable ones and locks
  /// the rest.
  void manageUiLock();

 private:
  // Collects the buttons of `parent` (named `parentName` in the error line when missing) and
  // shows `shown` instead of `hidden`; returns false without a parent.
  bool useLayout(const engine::Ref<engine::GameObject>& parent, const char* parentName,
                 const engine::Ref<engine::GameObject>& shown,
                 const engine::Ref<engine::GameObject>& hidden);
};

}  // namespace Ravelin
