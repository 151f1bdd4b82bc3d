#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {

/// A sound player on an object: one main clip (play/stop, optional loop) plus overlapping
/// one-shots. Sounds run on real time; isPlaying follows the clip lengths.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip() const { return clip_; }
  void setClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }
  /// Returns the source's own volume in [0, 1].
  float volume() const { return volume_; }
  void setVolume(float volume);

  /// Starts the main clip from the beginning (restarting it if playing). No clip: nothing.
  void play();
  /// Plays `clip` once on top of whatever plays; an absent clip logs a warning and plays nothing.
  void playOneShot(std::shared_ptr<AudioClip> clip);
  /// Stops the main clip and every one-shot.
  void stop();
  /// Returns whether the main clip or any one-shot is still sounding.
  bool isPlaying() const;
  /// Returns how many voices (main and one-shots) are sounding now.
  int voiceCount() const;

  void onEnable() override;
  void onDisable() override;

 private:
  struct Voice {
    int id;
    double endsAt;  // real seconds since start; infinity when looping
  };
  void prune() const;

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  bool playOnAwake_ = true;
  float volume_ = 1.0f;
  mutable std::vector<Voice> voices_;
};

}  // namespace engine
