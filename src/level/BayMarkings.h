#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

/// What a parking bay shows on its ground, on the bay's object: the lines are drawn with
/// `standingLines` while a car stands in the bay (its ParkingBay says so) and `idleLines`
/// otherwise, and the pad fills from the entry end (-z) to the far end as the zone's fill rises
/// (its ParkingHandler's indicator): `fill` covers the filled part and `pad` the rest. Both pads
/// are flat boxes lying along the bay, centred on its axis; their length is set here.
class BayMarkings : public engine::Component {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> lines;
  std::shared_ptr<engine::Material> idleLines, standingLines;
  engine::Ref<engine::GameObject> pad;   // the part still to fill
  engine::Ref<engine::GameObject> fill;  // the filled part, from the entry end

  /// Colours the lines and lays the pads for this frame.
  void update() override;
  /// Returns the share of the bay the fill covers, 0 … 1: none until a car has first parked.
  float filled() const;

 private:
  // Stretches `part` over [from, to] of the bay's length (fractions from the entry end).
  void lay(engine::GameObject* part, float from, float to, float length) const;
};
