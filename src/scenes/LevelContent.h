#pragma once

#include "level/LevelInfo.h"
#include "level/LevelTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class GameController;
class RunRecorder;
namespace Ravelin {
class PopBanner;
}

/// Turns one LevelLayout into the objects of its level under a root "Level N": the start marker,
/// the checkpoint run ("Checkpoints", one trigger per child), the parking zone ("ParkingZone",
/// shown once the checkpoints are done) and the props. The objective's OK starts the run's clock;
/// the last objective stops it and ends the level through the controller.
class LevelContent {
 public:
  /// Names of the objective objects under a level's root; the autoplay bot looks for them too.
  static constexpr const char* kCheckpointsName = "Checkpoints";
  static constexpr const char* kParkingZoneName = "ParkingZone";

  struct Wiring {
    engine::Ref<GameController> controller;
    engine::Ref<engine::Image> parkingIndicator;
    engine::Ref<RunRecorder> runs;  // told when the run starts and when it is completed
    engine::Ref<Ravelin::PopBanner> parkedBanner;  // shown when a bay's fill completes
  };

  /// Builds level `index` under `parent` (an unavailable one as an empty, inactive root with its
  /// "Start"); returns the controller's record of it.
  static LevelInfo build(engine::GameObject& parent, int index, const LevelLayout& layout,
                                   const Wiring& wiring);
  /// Places the parking bay `bay` under `parent` (a level's root; `bay` in its local metres) as
  /// "ParkingZone": an object at the bay's centre on the ground turned to its axis, with a trigger
  /// 2 m high over the bay and its lines, the bay's rule (ParkingBay), its paint (LevelDressing::
  /// paintBay) and a ParkingHandler counting ParkingSensor::kTag that fills the HUD's indicator;
  /// full, it plays "parking_complete", shows the banner and ends the level. Returns it.
  static engine::GameObject& parkingBay(engine::GameObject& parent, const BayPlacement& bay, const Wiring& wiring);
  /// Builds one prop under `parent`; also used for the free-roaming area.
  static void buildProp(engine::GameObject& parent, const PropPlacement& prop, int number);
  /// Bounds `root` to `area`: invisible "Walls" 4 m high just outside it (the fences are drawn
  /// there) and a VehicleRecovery on `root` for a vehicle that gets out anyway, falls or lies
  /// overturned; it respawns at `start` or the last checkpoint of `checkpoints` (may be null).
  static void bound(engine::GameObject& root, const DrivableArea& area, engine::GameObject& start,
                    engine::GameObject* checkpoints, engine::GameObject* parkingZone);
};
