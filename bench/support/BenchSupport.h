#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Engine.h"

namespace bench {

class RatioReporter;

/// The frame time every engine benchmark runs at, in seconds.
inline constexpr double kFrame = 1.0 / 60.0;
/// The time one frame may take at 60 frames a second, in microseconds: the baseline frame costs
/// are stated against.
inline constexpr double kFrameBudgetUs = 1e6 / 60.0;

/// Returns the heap bytes in use, mmapped blocks included (Bullet's big pools and arrays live
/// there), read from the allocator itself so no hook into operator new is needed.
long long heapInUse();

/// Returns the process's resident memory in bytes (what the system sees), from /proc/self/statm;
/// 0 where that can't be read.
long long residentBytes();

/// Returns the process's resident file-backed bytes (library code and data mapped from files,
/// shared with other processes), from /proc/self/status; 0 where that can't be read.
long long residentFileBytes();

/// Makes an engine with the log echo off and runs its first frame.
std::unique_ptr<engine::Engine> makeQuietEngine(std::uint64_t seed = 0);

/// Runs the benchmarks the command line selects through `reporter`; returns the exit code.
int runBenchmarks(int argc, char** argv, RatioReporter& reporter);

}  // namespace bench
