#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "props/TimedObjectActivator.h"
#include "scenes/SegmentNumber.h"

/// The whole seconds (rounded up) left before a timed barrier opens, shown on a sign on top of
/// the barrier that reads from both sides. They come from the activator that opens it, so the
/// last second ends in the frame the barrier goes; blank once nothing is left.
class BarrierCountdown : public engine::Component {
 public:
  engine::Ref<Ravelin::Utilities::TimedObjectActivator> activator;
  std::size_t entry = 0;  // the entry of activator's list that opens the barrier
  std::vector<engine::Ref<SegmentNumber>> displays;

  /// Puts a countdown sign on top of `barrier`, a box scaled to `size` metres, facing both -z
  /// and +z, counting down to entry `entry` of `activator`. Returns it.
  static BarrierCountdown& add(engine::GameObject& barrier, engine::Vector3 size,
                               Ravelin::Utilities::TimedObjectActivator& activator,
                               std::size_t entry);

  /// Reports a missing activator or entry once; the displays then stay blank.
  void start() override;
  /// Shows this frame's seconds left on every display.
  void update() override;

 private:
  const Ravelin::Utilities::TimedObjectActivator::Entry* opening() const;
};
