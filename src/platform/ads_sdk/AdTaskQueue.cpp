#include "platform/ads_sdk/AdTaskQueue.h"

#include <utility>

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-9;  // summed frame times must not miss a due time by rounding
}  // namespace

void AdTaskQueue::post(std::uint64_t frame, double realSeconds, std::function<void()> task) {
  tasks_.push_back({frame, realSeconds, std::move(task)});
}

void AdTaskQueue::runDue(std::uint64_t frame, double realSeconds) {
  std::vector<Task> due;
  std::vector<Task> waiting;
  for (Task& t : tasks_) {
    bool ready = t.frame <= frame && t.realSeconds <= realSeconds + kTimeEpsilon;
    (ready ? due : waiting).push_back(std::move(t));
  }
  tasks_ = std::move(waiting);
  for (Task& t : due) t.run();
}

}  // namespace engine
