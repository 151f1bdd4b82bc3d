#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

/// A level run's vehicle path for the ghost: the pose sampled every `kPeriod` seconds of game
/// time from the objective's OK, at most `kMaxSamples` of them. Text form (one store value):
/// "ghost1 <level> <count>" then per sample " x y z qx qy qz qw" (world metres, unit quaternion).
class GhostTrack {
 public:
  static constexpr double kPeriod = 0.1;      // seconds between samples
  static constexpr int kMaxSamples = 1800;    // three minutes; a longer run keeps its first three
  static constexpr const char* kFormat = "ghost1";

  struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation;
  };

  explicit GhostTrack(int level = 0) : level_(level) {}

  /// Adds the next sample; ignored once the track is full.
  void add(const Pose& pose);
  /// Returns the pose `seconds` after the start, between the two samples around it; the first
  /// pose before the start, the last one after the end. Needs at least one sample.
  Pose poseAt(double seconds) const;
  /// Returns the seconds the track covers.
  double duration() const;

  int level() const { return level_; }
  const std::vector<Pose>& samples() const { return samples_; }

  /// Returns the text form.
  std::string serialize() const;
  /// Reads a text form recorded for `level`; nullopt with `why` set when it is damaged, of
  /// another format, empty, too long or recorded for another level.
  static std::optional<GhostTrack> parse(const std::string& text, int level, std::string& why);

 private:
  int level_;
  std::vector<Pose> samples_;
};
