/*
 * Keeps the reset actions in a function-local static, so a RunStatic in any source file can
 * register during static initialisation.
 */
#include "platform/core/RunStatic.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& registry() {
  static std::vector<std::function<void()>> actions;
  return actions;
}
}  // namespace

void RunStatics::add(std::function<void()> reset) { registry().push_back(std::move(reset)); }

void RunStatics::resetAll() {
  for (auto& reset : registry()) reset();
}

}  // namespace engine
