/*
 * Each button handler changes one setting, redraws the texts and clicks. No value is cached in
 * this component: refresh() reads everything back from the classes that own the settings, so the
 * screen shows what was stored, not what was pressed. The toggles end in changed(), and so do the
 * volume steps, by way of changeVolume(); nextControlScheme() takes its own path because a
 * CarControls in the scene clicks by itself. Between presses, update() keeps the fullscreen row in
 * step with the platform while the screen is visible.
 */
#include "menus/SettingsHandler.h"

#include <cmath>
#include <memory>
#include <string>

#include "foundation/GameServices.h"
#include "foundation/GameSettings.h"
#include "foundation/PlayerSettings.h"
#include "foundation/PrefsConstants.h"
#include "foundation/VolumeSettings.h"
#include "level/CarControls.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"

namespace Ravelin {
namespace {

const char* onOff(bool on) { return on ? "On" : "Off"; }

void showSound(const engine::Ref<engine::Image>& icon, float volume) {
  if (!icon) return;
  icon->setSprite(std::make_shared<engine::Sprite>(volume > 0.0f ? "SoundOn" : "SoundOff", nullptr));
}

// Rounds instead of truncating, so a float just below a whole percent does not show one too low;
// 0.7 gives "70%".
std::string percent(float volume) {
  return std::to_string(static_cast<int>(std::lround(volume * 100.0f))) + "%";
}

// Every number other than 1 and 2 reads as Buttons, which includes the 0 that storedScheme() falls
// back to.
const char* schemeName(int scheme) {
  switch (scheme) {
    case 1: return "Steering wheel";
    case 2: return "Tilt";
    default: return "Buttons";
  }
}

int storedScheme() {
  return engine::PrefStore::active().getInt(PrefsConstants::LAST_CAR_CONTROLS, 0);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

}  // namespace

void SettingsHandler::open() {
  // Refreshes before showing the screen, so it never appears with texts left from an earlier
  // visit.
  refresh();
  GameServices::setActive(settingsScreen, true, "SettingsHandler: settingsScreen");
  GameServices::playClickSound();
}

void SettingsHandler::close() {
  GameServices::setActive(settingsScreen, false, "SettingsHandler: settingsScreen");
  GameServices::playClickSound();
}

void SettingsHandler::musicDown() {
  changeVolume(&VolumeSettings::music, &VolumeSettings::setMusic, -1);
}

void SettingsHandler::musicUp() {
  changeVolume(&VolumeSettings::music, &VolumeSettings::setMusic, 1);
}

void SettingsHandler::effectsDown() {
  changeVolume(&VolumeSettings::effects, &VolumeSettings::setEffects, -1);
}

void SettingsHandler::effectsUp() {
  changeVolume(&VolumeSettings::effects, &VolumeSettings::setEffects, 1);
}

// Both function pointers must belong to the same volume. The current value is first rounded to a
// whole tenth, so one off the grid snaps to it: 0.25 with +1 becomes 3 + 1 tenths and is written
// as 0.4.
void SettingsHandler::changeVolume(float (*read)(), void (*write)(float), int tenths) {
  // Whole tenths, so repeated presses land on 0 and 1 exactly.
  write(static_cast<float>(std::lround(read() * 10.0f) + tenths) / 10.0f);
  changed();
}

// Call this after the write, because refresh() reads the stored values.
void SettingsHandler::changed() {
  refresh();
  GameServices::playClickSound();
}

void SettingsHandler::nextControlScheme() {
  if (engine::Ref<CarControls> controls = CarControls::Instance()) {
    controls->changeControls();  // applies, stores and clicks
  } else {
    // With no CarControls in the scene, only the stored number advances; it uses the key
    // storedScheme() reads, so the refresh below shows the new scheme.
    engine::PrefStore::active().setInt(PrefsConstants::LAST_CAR_CONTROLS,
                                       CarControls::nextScheme(storedScheme()));
    GameServices::playClickSound();
  }
  // Not changed(), since both branches have already clicked and it would click a second time.
  refresh();
}

void SettingsHandler::toggleAnimations() {
  GameSettings::SetIsShowUiAnimation(!GameSettings::getIsShowUiAnimation());
  changed();
}

void SettingsHandler::toggleGraphics() {
  PlayerSettings::setHighGraphics(!PlayerSettings::highGraphics());
  changed();
}

void SettingsHandler::toggleGhost() {
  PlayerSettings::setGhostEnabled(!PlayerSettings::ghostEnabled());
  changed();
}

void SettingsHandler::toggleFullScreen() {
  // Inverts the window's actual state, so the toggle stays right after a switch made outside this
  // screen.
  PlayerSettings::setFullScreen(!engine::Screen::fullScreen());
  changed();
}

void SettingsHandler::askResetProgress() {
  GameServices::setActive(resetDialog, true, "SettingsHandler: resetDialog");
  GameServices::playClickSound();
}

void SettingsHandler::resetProgressYes() {
  // The reset comes before the scene is opened, so the menu cannot load with the old progress.
  PlayerSettings::resetProgress();
  GameServices::setActive(resetDialog, false, "SettingsHandler: resetDialog");
  GameServices::playClickSound();
  GameServices::openAtNormalSpeed(PrefsConstants::MAIN_MENU_SCENE_NAME());
}

void SettingsHandler::resetProgressNo() {
  GameServices::setActive(resetDialog, false, "SettingsHandler: resetDialog");
  GameServices::playClickSound();
}

void SettingsHandler::refresh() {
  setText(musicText, percent(VolumeSettings::music()));
  setText(effectsText, percent(VolumeSettings::effects()));
  showSound(musicIcon, VolumeSettings::music());
  showSound(effectsIcon, VolumeSettings::effects());
  // A live CarControls takes precedence over the stored number, so the text names the scheme in
  // use in this scene.
  const int scheme = CarControls::Instance() ? CarControls::Instance()->currentControl : storedScheme();
  setText(controlsText, schemeName(scheme));
  setText(animationsText, onOff(GameSettings::getIsShowUiAnimation()));
  setText(graphicsText, PlayerSettings::highGraphics() ? "High" : "Low");
  setText(ghostText, onOff(PlayerSettings::ghostEnabled()));
  setText(fullScreenText, onOff(engine::Screen::fullScreen()));
  if (fullScreenRow) fullScreenRow->setActive(engine::Screen::fullScreenSupported());
}

void SettingsHandler::update() {
  if (!settingsScreen || !settingsScreen->activeInHierarchy() || !fullScreenRow) return;
  const bool supported = engine::Screen::fullScreenSupported();
  // Compares the row's own flag, not its state in the hierarchy, so setActive() runs only when
  // support has changed.
  if (fullScreenRow->activeSelf() != supported) fullScreenRow->setActive(supported);
  if (!supported) return;
  setText(fullScreenText, onOff(engine::Screen::fullScreen()));
  if (fullScreenButton && !(resetDialog && resetDialog->activeInHierarchy())) {
    // Passed again on each frame that gets here, so the switch area follows the button if the
    // layout moves it.
    engine::Screen::setFullScreenSwitch(fullScreenButton->screenRect());
  }
}

}  // namespace Ravelin
