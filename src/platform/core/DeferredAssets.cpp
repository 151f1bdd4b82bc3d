/*
 * Holds one asset source and a list of callbacks waiting on it. Arrival is never stored: each
 * query asks the source's progress anew, and poll() runs the list once that reaches 1.
 */
#include "platform/core/DeferredAssets.h"

#include <algorithm>
#include <utility>

#include "platform/core/RunStatic.h"

namespace engine {
namespace {

struct State {
  DeferredAssets::Source source;
  bool requested = false;
  std::vector<std::function<void()>> waiting;
};

RunStatic<State> state;

}  // namespace

void DeferredAssets::install(Source source) {
  state->source = std::move(source);
  // Callbacks already waiting stay listed and now depend on the new source.
  state->requested = false;
}

void DeferredAssets::request() {
  if (state->requested || arrived()) return;
  // Set before fetch runs, so a request() made inside it returns early.
  state->requested = true;
  if (state->source.fetch) state->source.fetch();
}

bool DeferredAssets::arrived() { return progress() >= 1.0f; }

float DeferredAssets::progress() {
  return state->source.progress ? std::clamp(state->source.progress(), 0.0f, 1.0f) : 1.0f;
}

void DeferredAssets::whenArrived(std::function<void()> then) {
  if (arrived()) {
    then();
    return;
  }
  state->waiting.push_back(std::move(then));
}

void DeferredAssets::poll() {
  if (state->waiting.empty() || !arrived()) return;
  // A call may wait for more; those go on the list anew.
  std::vector<std::function<void()>> due = std::move(state->waiting);
  state->waiting.clear();
  for (const auto& then : due) then();
}

}  // namespace engine
