/*
 * Maps layer numbers to names and back through one fixed table, and builds bit masks from names.
 */
#include "platform/core/Layers.h"

#include <array>

namespace engine {
namespace {
// Ten entries are written out; the remaining 22 are empty, which marks a layer as unnamed.
constexpr std::array<std::string_view, Layers::kCount> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Particles", "Vehicle"};
}  // namespace

std::string_view Layers::layerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return kNames[static_cast<std::size_t>(layer)];
}

int Layers::nameToLayer(std::string_view name) {
  // Without this check an empty name would match the first unnamed layer, 3.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (kNames[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

int Layers::getMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names) {
    int layer = nameToLayer(n);
    // "Default" and "Water" give 1 | 16 = 17; a repeated name changes nothing.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

}  // namespace engine
