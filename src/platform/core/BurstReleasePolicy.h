#pragma once

#include <algorithm>
#include <cstddef>

namespace engine {

/// Decides at which ends of frame the memory a burst of objects (a shattering's pieces) freed goes
/// back to the system, from the number of objects alive. A burst starts once kBurstObjects more
/// objects are alive than the fewest of the last one to two seconds' frames (the calm level);
/// while it dies, a release is due each time the objects above the calm level halved, and once
/// more when the last of them is gone, so the stragglers' pages are given back too. A burst of N
/// objects costs about log2(N / kReleaseAfterFreedObjects) releases.
/// Hazard: objects added for good during a burst keep it open; the memory of its last stragglers
/// then stays until the next burst's releases or the next scene load.
class BurstReleasePolicy {
 public:
  static constexpr std::size_t kBurstObjects = 1000;
  /// Fewer frees than this between releases are not worth a walk over the heap, until the end.
  static constexpr std::size_t kReleaseAfterFreedObjects = 32;
  /// Frames in each window the calm level is the fewest objects alive of (about a second).
  static constexpr int kCalmWindowFrames = 60;

  /// Notes `count` objects destroyed.
  void freed(std::size_t count) { freedSinceRelease_ += count; }
  /// Returns whether freed memory should go back now, `alive` objects being left at the end of a
  /// frame; a true answer counts as done. Call once a frame.
  bool releaseDue(std::size_t alive);
  /// Starts over from `alive` objects with nothing freed (after a scene load, which releases anyway).
  void reset(std::size_t alive);

 private:
  std::size_t calmObjects() const { return std::min(lastWindowFewest_, windowFewest_); }
  void noteCalmFrame(std::size_t alive);

  std::size_t windowFewest_ = 0;      // the fewest alive in this window's frames so far
  std::size_t lastWindowFewest_ = 0;  // and in the last whole window
  int windowFrames_ = 0;
  bool inBurst_ = false;
  std::size_t burstCalm_ = 0;    // the calm level when the burst began
  std::size_t peakObjects_ = 0;  // the most alive since the burst's last release
  std::size_t freedSinceRelease_ = 0;
};

}  // namespace engine
