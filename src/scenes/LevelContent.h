#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "scenes/LevelTable.h"

class GameController;

/// Turns one LevelLayout into the objects of its level under a root "Level N": the start marker,
/// the checkpoint run ("Checkpoints", one trigger per child), the parking zone ("ParkingZone",
/// shown once the checkpoints are done) and the props. The last objective ends the level through
/// the controller.
class LevelContent {
 public:
  struct Wiring {
    engine::Ref<GameController> controller;
    engine::Ref<engine::Image> parkingIndicator;
  };

  /// Builds level `index` under `parent`; returns its root.
  static engine::GameObject& build(engine::GameObject& parent, int index, const LevelLayout& layout,
                                   const Wiring& wiring);
  /// Builds one prop under `parent`; also used for the free-roaming area.
  static void buildProp(engine::GameObject& parent, const PropPlacement& prop, int number);
};
