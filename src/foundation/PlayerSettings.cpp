/*
 * Keeps on/off settings as the ints 1 and 0 in the active store, with no copy in memory, and
 * clears everything else on request. The getters and setters share readSwitch and writeSwitch.
 * Resetting works by exclusion: kSettingsKeys lists what survives, so a new settings key has to be
 * added there or a reset deletes it.
 */
#include "foundation/PlayerSettings.h"

#include <array>

#include "foundation/PrefsConstants.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Screen.h"

namespace Ravelin {
namespace {

// One list: whatever else is stored (other subsystems' progress included) is progress. The
// capture counter is kept too: restarting it would make new captures overwrite earlier files.
constexpr std::array<std::string_view, 9> kSettingsKeys = {
    PrefsConstants::MUSIC_VOLUME,     PrefsConstants::EFFECTS_VOLUME,
    PrefsConstants::GRAPHICS_QUALITY, PrefsConstants::GHOST_ENABLED,
    PrefsConstants::SHOW_UI_ANIMATION, PrefsConstants::FULLSCREEN,
    PrefsConstants::WINDOW_WIDTH,     PrefsConstants::WINDOW_HEIGHT,
    PrefsConstants::IMAGE_NAME};

// Any stored number but 0 counts as on, so 2 or -1 reads as true.
bool readSwitch(const char* key, bool absent) {
  return engine::PrefStore::active().getInt(key, absent ? 1 : 0) != 0;
}

void writeSwitch(const char* key, bool on) { engine::PrefStore::active().setInt(key, on ? 1 : 0); }

}  // namespace

bool PlayerSettings::highGraphics() { return readSwitch(PrefsConstants::GRAPHICS_QUALITY, true); }
void PlayerSettings::setHighGraphics(bool high) {
  writeSwitch(PrefsConstants::GRAPHICS_QUALITY, high);
}
bool PlayerSettings::ghostEnabled() { return readSwitch(PrefsConstants::GHOST_ENABLED, true); }
void PlayerSettings::setGhostEnabled(bool enabled) {
  writeSwitch(PrefsConstants::GHOST_ENABLED, enabled);
}
bool PlayerSettings::fullScreen() { return readSwitch(PrefsConstants::FULLSCREEN, false); }
void PlayerSettings::setFullScreen(bool on) {
  // fullScreen() reads this stored choice back, not the actual state of the window.
  writeSwitch(PrefsConstants::FULLSCREEN, on);
  engine::Screen::setFullScreen(on);
}

std::span<const std::string_view> PlayerSettings::keys() { return kSettingsKeys; }

void PlayerSettings::resetProgress() {
  // Logged only when the store reports success.
  if (engine::PrefStore::active().deleteAllExcept(keys())) engine::Log::info("Progress reset");
}

}  // namespace Ravelin
