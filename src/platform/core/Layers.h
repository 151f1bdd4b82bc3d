#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The run's 32 named layers. Built-ins: 0 "Default", 2 "Ignore Raycast", 4 "Water", 5 "UI",
/// 8 "Particles", 9 "Vehicle".
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kParticles = 8;
  static constexpr int kVehicle = 9;

  /// Returns the layer's name, empty when unnamed or out of range.
  static std::string_view layerToName(int layer);
  /// Returns the layer with this name, or -1.
  static int nameToLayer(std::string_view name);
  /// Returns a bit mask of the named layers; unknown names add nothing.
  static int getMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
