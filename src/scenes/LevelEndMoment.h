#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/PopBanner.h"

/// The short moment over the world when a level ends ("Finished!", "Time's up"): on the end
/// panel's first frame it pops `banner`, unless `unless` shows then (the "Parked!" banner says it
/// already).
class LevelEndMoment : public engine::Component {
 public:
  engine::Ref<Ravelin::PopBanner> banner;
  engine::Ref<engine::GameObject> unless;  // optional

  /// Pops the banner unless `unless` is active.
  void start() override;
};
