/*
 * Keeps the enabled paved areas in one shared list and tests a world point against each in turn.
 */
#include "level/PavedArea.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/EnabledList.h"

namespace {
engine::EnabledList<PavedArea> g_paved;
}  // namespace

std::optional<float> PavedArea::topUnder(engine::Vector3 p) {
  for (const PavedArea* area : g_paved.items()) {
    const engine::Transform& t = area->transform();
    const engine::Vector3 local = t.inverseTransformPoint(p);
    // Height isn't tested, so a point above or below the box matches too; where areas overlap, the
    // first listed wins.
    if (std::abs(local.x) <= 0.5f && std::abs(local.z) <= 0.5f) return t.transformPoint({local.x, 0.5f, local.z}).y;
  }
  return std::nullopt;
}

void PavedArea::onEnable() { g_paved.add(this); }
void PavedArea::onDisable() { g_paved.remove(this); }
