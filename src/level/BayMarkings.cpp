/*
 * Redraws a bay's lines and two pads each frame from the components beside it. The filled share is
 * the point where one pad ends and the other begins, so together they span the bay.
 */
#include "level/BayMarkings.h"

#include <algorithm>

#include "level/ParkingBay.h"
#include "level/ParkingHandler.h"

void BayMarkings::update() {
  const auto* bay = gameObject().getComponent<ParkingBay>();
  const bool standing = bay && bay->carStanding();
  for (const auto& line : lines) {
    if (line) line->setSharedMaterial(standing ? standingLines : idleLines);
  }
  const float length = bay ? bay->length : 0.0f;
  const float share = filled();
  lay(fill.get(), 0.0f, share, length);
  lay(pad.get(), share, 1.0f, length);
}

float BayMarkings::filled() const {
  const auto* zone = gameObject().getComponent<Ravelin::Utilities::ParkingHandler>();
  if (!zone || !zone->parkingImage) return 0.0f;
  if (zone->isFillingComplete) return 1.0f;
  // The indicator is the HUD's, shared by every zone: it is this zone's once a car has parked here.
  return zone->isTrigger ? std::clamp(zone->parkingImage->fillAmount(), 0.0f, 1.0f) : 0.0f;
}

void BayMarkings::lay(engine::GameObject* part, float from, float to, float length) const {
  if (!part) return;
  auto* renderer = part->getComponent<engine::MeshRenderer>();
  // An empty span is hidden and keeps its old size, so no zero scale is written.
  if (renderer) renderer->setEnabled(to > from);
  if (to <= from) return;
  engine::Transform& t = part->transform();
  const engine::Vector3 at = t.localPosition(), size = t.localScale();
  // Centres the part: from 0 to 0.25 of a 6 long bay gives z = -0.75 * 3 = -2.25, covering -3 to
  // -1.5.
  t.setLocalPosition({at.x, at.y, (from + to - 1.0f) * length / 2});
  t.setLocalScale({size.x, size.y, (to - from) * length});
}
