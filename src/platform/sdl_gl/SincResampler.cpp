/*
 * Reads a clip at a fractional frame position by weighting the frames around it with a
 * Kaiser-windowed sinc. The filter is tabulated once and shared by all reads; read() stretches it
 * to suit the playback step, then divides by the sum of the weights. Results stay in the range of
 * 16-bit samples and are not scaled to 1.
 */
#include "platform/sdl_gl/SincResampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr int kTableSteps = 512;  // filter values per zero crossing, interpolated between
constexpr double kKaiserBeta = 8.6;  // sidelobes near -85 dB

// Sums the power series of the Bessel function I0, each term being the last one times (x / 2k)
// squared. For x = 2 the terms run 1, 1, 0.25, 0.028 and so on.
double besselI0(double x) {
  double sum = 1.0, term = 1.0;
  for (int k = 1; k < 60 && term > 1e-15 * sum; ++k) {
    const double half = x / (2.0 * k);
    term *= half * half;
    sum += term;
  }
  return sum;
}

// The windowed sinc from its centre out to kZeroCrossings, kTableSteps values a crossing, and a
// zero past the end for the interpolation.
const std::vector<float>& kernel() {
  // Built on the first call, which pays for the whole table; later calls only read it.
  static const std::vector<float> table = [] {
    const int size = SincResampler::kZeroCrossings * kTableSteps;
    std::vector<float> t(static_cast<std::size_t>(size) + 2, 0.0f);
    for (int i = 0; i <= size; ++i) {
      const double u = static_cast<double>(i) / kTableSteps;
      const double sinc = i == 0 ? 1.0 : std::sin(std::numbers::pi * u) / (std::numbers::pi * u);
      const double r = u / SincResampler::kZeroCrossings;
      const double window = besselI0(kKaiserBeta * std::sqrt(std::max(0.0, 1.0 - r * r))) / besselI0(kKaiserBeta);
      t[static_cast<std::size_t>(i)] = static_cast<float>(sinc * window);
    }
    return t;
  }();
  return table;
}

}  // namespace

StereoFrame SincResampler::read(const AudioClip& clip, double position, double step, bool loop) {
  const std::vector<float>& table = kernel();
  const auto& samples = clip.samples();
  const long frames = static_cast<long>(clip.frameCount());
  const int channels = clip.channels();
  const int right = channels > 1 ? 1 : 0;
  // Above step 1 the clip is read faster than its own rate, so the cutoff drops to keep high tones
  // from aliasing. Step 2 halves the cutoff and doubles the reach, and with it the work.
  const double cutoff = kPassband * std::min(1.0, 1.0 / step);
  const double reach = kZeroCrossings / cutoff;  // clip frames each side
  const double toTable = cutoff * kTableSteps;
  // The +1 leaves out a frame exactly at the lower edge, where the weight is zero. Position 10.5
  // with a reach of 4 covers frames 7 to 14.
  const long first = static_cast<long>(std::floor(position - reach)) + 1;
  const long last = static_cast<long>(std::floor(position + reach));
  constexpr double kTableEnd = static_cast<double>(kZeroCrossings) * kTableSteps;
  // C++ remainders keep the sign, so the sum brings them back into range: in a loop of 100 frames,
  // -3 becomes 97. The clip must hold at least one frame.
  long index = loop ? ((first % frames) + frames) % frames : 0;
  float left = 0.0f, rightSum = 0.0f, weights = 0.0f;
  for (long j = first; j <= last; ++j) {
    const double u = std::abs(position - static_cast<double>(j)) * toTable;
    if (u < kTableEnd) {
      const auto k = static_cast<std::size_t>(u);
      const float frac = static_cast<float>(u - static_cast<double>(k));
      // Interpolates between neighbouring table values: u = 700.25 takes three quarters of entry
      // 700 and one quarter of 701. The spare zero at the table's end keeps k + 1 in range.
      const float w = table[k] + (table[k + 1] - table[k]) * frac;
      // Without looping, positions past either end repeat the first or last frame.
      const long at = loop ? index : std::clamp(j, 0L, frames - 1);
      const std::int16_t* frame = &samples[static_cast<std::size_t>(at) * channels];
      left += w * frame[0];
      rightSum += w * frame[right];
      weights += w;
    }
    // Stepped even when the weight was skipped, so `index` stays in line with j.
    if (loop && ++index == frames) index = 0;
  }
  if (weights == 0.0f) return {0.0f, 0.0f};
  // Dividing by the weights keeps the level even at any position and cutoff: a constant 1000 reads
  // as 1000.
  return {left / weights, rightSum / weights};
}

}  // namespace engine
