#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Ravelin {

/// Keeps the music that suits its scene playing. On its first frame it applies the stored
/// volumes (VolumeSettings) and makes sure the kept object "Music" (made on first use and kept
/// across scene loads) loops `track` on the music channel, switching only when the track
/// differs, so the menus share one unbroken loop and the loading scene (which has none) carries
/// the last one through. An empty or missing track stops the music.
class SceneMusic : public engine::Component {
 public:
  std::string track;  // the asset's name, e.g. "music_menu"

  /// Applies the volumes and starts or keeps the track.
  void start() override;
};

}  // namespace Ravelin
