#pragma once

#include "platform/audio/AudioClip.h"

namespace engine {

/// One output frame: left and right sample values (16-bit scale).
struct StereoFrame {
  float left;
  float right;
};

/// Reads a clip between its frames through a Kaiser-windowed sinc filter, band-limited to
/// kPassband of the lower of the clip's Nyquist rate and the output's (the clip read `step`
/// frames per output frame), so a pitched or resampled clip leaves no images or aliases above
/// -70 dB. Stateless; the filter table is built once.
class SincResampler {
 public:
  /// Zero crossings of the filter on each side of the read position, at the cut-off rate.
  static constexpr int kZeroCrossings = 16;
  /// Share of the Nyquist rate passed: the rest is the filter's transition band.
  static constexpr double kPassband = 0.9;

  /// Returns the clip's value at `position` (in clip frames, from 0), read at `step` clip frames
  /// per output frame; a mono clip feeds both sides. A looping clip's filter wraps round it;
  /// otherwise the first and last frames stand for what lies before and after.
  static StereoFrame read(const AudioClip& clip, double position, double step, bool loop);
};

}  // namespace engine
