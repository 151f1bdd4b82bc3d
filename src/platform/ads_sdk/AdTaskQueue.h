#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

/// Work the SDK owes the game (callbacks, timers), held until a frame and a real time are reached.
class AdTaskQueue {
 public:
  /// Queues `task` to run from frame `frame` on, once real time reaches `realSeconds`.
  void post(std::uint64_t frame, double realSeconds, std::function<void()> task);
  /// Runs the due tasks, oldest first; tasks posted meanwhile wait for a later call.
  void runDue(std::uint64_t frame, double realSeconds);

 private:
  struct Task {
    std::uint64_t frame;
    double realSeconds;
    std::function<void()> run;
  };
  std::vector<Task> tasks_;
};

}  // namespace engine
