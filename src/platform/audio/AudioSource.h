#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Component.h"

namespace engine {

/// A sound player on an object: one main clip (play/stop, optional loop) plus overlapping
/// one-shots. Sounds run on real time; isPlaying follows the clip lengths. Volume and pitch
/// changes reach the main clip while it plays (a looped engine sample follows the engine).
/// Disabling the source silences it; destroying it (with its object or scene) fades the main
/// clip out over kTeardownFadeSeconds and lets the one-shots ring out, so neither an engine loop
/// cuts hard nor a button's click is lost at the scene change it makes.
class AudioSource : public Component {
 public:
  /// Seconds the main clip takes to fade out when its source is destroyed.
  static constexpr float kTeardownFadeSeconds = 0.5f;

  std::shared_ptr<AudioClip> clip() const { return clip_; }
  void setClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }
  /// Returns the source's own volume in [0, 1].
  float volume() const { return volume_; }
  /// Sets the own volume, clamped to [0, 1]; the playing voices follow.
  void setVolume(float volume);
  /// Returns the playback rate of the main clip: 1 its own speed, 2 an octave up; 1 unless set.
  float pitch() const { return pitch_; }
  /// Sets the playback rate, clamped to [0.1, 4]; the playing main clip follows.
  void setPitch(float pitch);
  /// Returns the channel whose volume applies (effects unless set).
  AudioChannel channel() const { return channel_; }
  void setChannel(AudioChannel channel) { channel_ = channel; }
  /// Returns the seconds the main clip takes to rise from silence when it starts (0 unless set).
  float fadeIn() const { return fadeIn_; }
  /// Sets the main clip's fade-in in seconds (negative counts as 0).
  void setFadeIn(float seconds) { fadeIn_ = seconds > 0.0f ? seconds : 0.0f; }

  /// Starts the main clip from the beginning (restarting it if playing). No clip: nothing.
  void play();
  /// Plays `clip` once on top of whatever plays; an absent clip logs a warning and plays nothing.
  void playOneShot(std::shared_ptr<AudioClip> clip);
  /// Stops the main clip and every one-shot.
  void stop();
  /// Fades the main clip and every one-shot to silence over `seconds` of real time, after which
  /// they stop; the source counts as stopped at once and may play again.
  void fadeOut(float seconds);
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
    bool main;      // the main clip, which follows pitch changes
  };
  void prune() const;

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  bool playOnAwake_ = true;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float fadeIn_ = 0.0f;
  AudioChannel channel_ = AudioChannel::Effects;
  mutable std::vector<Voice> voices_;
};

}  // namespace engine
