#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace Ravelin::Utilities {

/// A parking zone on a trigger volume: while a collider tagged comparingTag stays inside, the
/// fill indicator grows by fillingSpeed per physics step (per such collider); when it is full the
/// zone fires ParkingCompleteEvent, once.
class ParkingHandler : public engine::Component {
 public:
  std::string comparingTag;                 // tag of the collider that parks
  float fillingSpeed = 0.004f;              // fill added per physics step, of a full 1
  engine::Ref<engine::Image> parkingImage;  // the fill indicator
  bool imageBackToStartWhenExit = false;    // leaving the zone empties the indicator
  engine::SceneEvent ParkingCompleteEvent;  // the indicator became full
  bool isTrigger = false;                   // the tagged collider has entered at least once
  bool isFillingComplete = false;           // the parking is done

  /// Switches the indicator to the filled display, empty; an unset or pictureless image is
  /// reported and left as it is.
  void start() override;
  /// Shows the indicator for a tagged collider (emptied on the very first entry) and logs it.
  void onTriggerEnter(engine::Collider& other) override;
  /// Fills the indicator for a tagged collider and completes the parking when it is full.
  void onTriggerStay(engine::Collider& other) override;
  /// Hides the indicator for a tagged collider, emptying it when imageBackToStartWhenExit.
  void onTriggerExit(engine::Collider& other) override;

 private:
  bool parks(const engine::Collider& other) const;
  void showIndicator(bool shown);
};

}  // namespace Ravelin::Utilities
