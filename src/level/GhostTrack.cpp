/*
 * Records a vehicle's path as evenly spaced poses, plays it back at any time and turns it into
 * text and back. No times are stored: a sample's index times kPeriod is its moment, so samples
 * must be added in order at that interval. Text from outside goes through parse, which rejects the
 * whole record on the first fault rather than returning part of a track.
 */
#include "level/GhostTrack.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

engine::Vector3 lerp(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }

// Normalised linear blend along the shorter arc: close enough to a slerp 0.1 s apart.
engine::Quaternion nlerp(engine::Quaternion a, engine::Quaternion b, float t) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negative are the same rotation, so flipping b when the dot product is
  // negative avoids the long way round.
  const float s = dot < 0.0f ? -1.0f : 1.0f;
  return engine::Quaternion{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t,
                            a.z + (s * b.z - a.z) * t, a.w + (s * b.w - a.w) * t}
      .normalized();
}

}  // namespace

void GhostTrack::add(const Pose& pose) {
  if (static_cast<int>(samples_.size()) < kMaxSamples) samples_.push_back(pose);
}

double GhostTrack::duration() const {
  // The gaps count, not the samples: 1800 samples cover 179.9 s.
  return samples_.empty() ? 0.0 : static_cast<double>(samples_.size() - 1) * kPeriod;
}

GhostTrack::Pose GhostTrack::poseAt(double seconds) const {
  if (seconds <= 0.0 || samples_.size() == 1) return samples_.front();
  // At 0.25 s the step is 2.5, giving samples 2 and 3 blended halfway.
  const double step = seconds / kPeriod;
  const auto index = static_cast<std::size_t>(step);
  if (index + 1 >= samples_.size()) return samples_.back();
  const float t = static_cast<float>(step - static_cast<double>(index));
  const Pose& a = samples_[index];
  const Pose& b = samples_[index + 1];
  return {lerp(a.position, b.position, t), nlerp(a.rotation, b.rotation, t)};
}

std::string GhostTrack::serialize() const {
  std::string text = std::string(kFormat) + " " + std::to_string(level_) + " " +
                     std::to_string(samples_.size());
  char sample[128];
  for (const Pose& p : samples_) {
    std::snprintf(sample, sizeof sample, " %.3f %.3f %.3f %.4f %.4f %.4f %.4f", p.position.x,
                  p.position.y, p.position.z, p.rotation.x, p.rotation.y, p.rotation.z,
                  p.rotation.w);
    text += sample;
  }
  return text;
}

std::optional<GhostTrack> GhostTrack::parse(const std::string& text, int level, std::string& why) {
  std::istringstream in(text);
  std::string format;
  int recordedLevel = -1;
  long count = -1;
  if (!(in >> format >> recordedLevel >> count) || format != kFormat) {
    why = "not a " + std::string(kFormat) + " record";
    return std::nullopt;
  }
  if (recordedLevel != level) {
    why = "recorded for level " + std::to_string(recordedLevel);
    return std::nullopt;
  }
  // Checked before reserve, so a damaged count cannot request a huge allocation.
  if (count < 1 || count > kMaxSamples) {
    why = "it holds " + std::to_string(count) + " samples, not 1 to " + std::to_string(kMaxSamples);
    return std::nullopt;
  }
  GhostTrack track(level);
  track.samples_.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    Pose p;
    // One NaN or infinity spoils a whole sum, so two tests cover seven numbers. The squared-length
    // limit allows for rounding to four decimals but stops a zero quaternion, which cannot be
    // normalised.
    if (!(in >> p.position.x >> p.position.y >> p.position.z >> p.rotation.x >> p.rotation.y >>
          p.rotation.z >> p.rotation.w) ||
        !std::isfinite(p.position.x + p.position.y + p.position.z) ||
        !std::isfinite(p.rotation.x + p.rotation.y + p.rotation.z + p.rotation.w) ||
        p.rotation.x * p.rotation.x + p.rotation.y * p.rotation.y + p.rotation.z * p.rotation.z +
                p.rotation.w * p.rotation.w < 0.5f) {
      why = "sample " + std::to_string(i) + " is damaged";
      return std::nullopt;
    }
    p.rotation = p.rotation.normalized();
    track.samples_.push_back(p);
  }
  std::string rest;
  // Trailing blanks pass, as only another word makes this read succeed.
  if (in >> rest) {
    why = "it runs on past its " + std::to_string(count) + " samples";
    return std::nullopt;
  }
  return track;
}
