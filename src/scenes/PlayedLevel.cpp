/*
 * Holds at most one level for the gameplay scene: set() replaces it, clear() drops it.
 */
#include "scenes/PlayedLevel.h"

#include <utility>

#include "foundation/GameServices.h"
#include "platform/core/RunStatic.h"

namespace {

engine::RunStatic<std::optional<PlayedLevel::Own>> played;

}  // namespace

void PlayedLevel::set(LevelLayout layout, int record) { played = Own{std::move(layout), record}; }

void PlayedLevel::clear() {
  played = std::nullopt;
  Ravelin::GameServices::setHomeScene("");
}

// Points into the stored value, so it must not be kept past clear().
const PlayedLevel::Own* PlayedLevel::own() { return played->has_value() ? &**played : nullptr; }
