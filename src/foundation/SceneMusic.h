#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Ravelin {

/// Keeps the music that suits its scene playing. On its first frame it applies the stored
/// volumes (VolumeSettings) and makes sure the kept object "Music" (made on first use and kept
/// across scene loads) loops `track` on the music channel, switching only when the track
/// differs, so the menus share one unbroken loop and the loading scene (which has none) carries
/// the last one through. A switch crossfades: the old track fades out and the new one fades in,
/// each over kFadeSeconds. An empty or missing track fades the music out; one still on its way
/// (engine::DeferredAssets) starts once it is there, decoded a slice a frame.
class SceneMusic : public engine::Component {
 public:
  /// Seconds a track takes to fade in or out.
  static constexpr float kFadeSeconds = 0.5f;
  std::string track;  // the asset's name, e.g. "music_menu"

  /// Applies the volumes and starts or keeps the track.
  void start() override;
  /// Fades the playing music out over kFadeSeconds (a level's end); the next scene's track then
  /// starts afresh, even when it is the same.
  static void fadeOut();

 private:
  void play();
  // Routine: waits for the track's file, decodes it and plays it.
  engine::Routine playOnArrival();
};

}  // namespace Ravelin
