/*
 * Builds the settings screen and its reset confirmation, and wires both to one SettingsHandler.
 * The row helpers lay out a caption with its controls, connect the buttons to handler methods and
 * return references to the parts that show a value. build() stores those references in the
 * handler's fields, which is how the handler reaches the texts and icons it updates. The screen
 * starts inactive and the dialog hidden, so nothing shows until it is opened.
 */
#include "scenes/SettingsScreen.h"

#include <string>

#include "menus/SettingsHandler.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "scenes/MenuWidgets.h"

using engine::GameObject;
using engine::Ref;
using Ravelin::SettingsHandler;

namespace settings_screen {
namespace {

constexpr int kSettingsSortingOrder = 60;  // over the pause screen, under dialogs
// Rows are 52 high at a 57 step, which leaves 5 units between them. The seventh, index 6, sits at
// 135 - 57 * 6 = -207 and ends at -233, above the bottom buttons, whose top is at -255. An eighth
// at -264 would overlap them.
constexpr float kRowHeight = 57.0f;
constexpr float kFirstRowY = 135.0f;
constexpr float kValueX = 170.0f;

using Action = void (SettingsHandler::*)();

// A row `index` from the top: its caption on the left; the caller adds the value on the right.
GameObject& row(GameObject& screen, const std::string& name, const std::string& caption, int index) {
  GameObject& line = menu_widgets::element(
      screen, name, {0, kFirstRowY - kRowHeight * static_cast<float>(index)}, {760, 52});
  // The caption box is centred at -190 and 380 wide, so it runs from the row's left edge at -380
  // to its middle at 0. Values belong to the right of that.
  menu_widgets::label(line, "Caption", caption, {-190, 0}, {380, 56}, 28)
      .setAlignment(engine::Text::Alignment::MiddleLeft);
  return line;
}

// A button whose caption is the setting's value; pressing it changes the setting.
Ref<engine::Text> switchRow(GameObject& screen, const std::string& name, const std::string& caption,
                            int index, Ref<SettingsHandler> handler, Action change) {
  GameObject& line = row(screen, name, caption, index);
  // The caption starts empty; the text returned below is what the handler writes the value into.
  engine::Button& value = menu_widgets::button(line, "ValueButton", "", {kValueX, 0}, {300, 50});
  value.onClick.add(handler, change);
  // Relies on button() naming its caption child "Label"; the result of find is used without a
  // check, so a rename there must be followed here.
  return Ref<engine::Text>(
      value.gameObject().transform().find("Label")->gameObject().getComponent<engine::Text>());
}

// The two parts of a volume row that change after it is built; the buttons need no reference, as
// their clicks are already wired.
struct VolumeRow {
  Ref<engine::Text> value;
  Ref<engine::Image> icon;  // the handler shows sound on or off in it
};

// A sound icon, "-", the value in percent, "+".
VolumeRow volumeRow(GameObject& screen, const std::string& name, const std::string& caption, int index,
                    Ref<SettingsHandler> handler, Action down, Action up) {
  GameObject& line = row(screen, name, caption, index);
  // Offsets are taken from kValueX: the icon is centred at -20, "-" at 60, the number at 170 and
  // "+" at 280. The controls from "-" to "+" thus span 20 to 320, the same as a switch row's
  // button.
  engine::Image& icon = menu_widgets::picture(line, "SoundIcon", "SoundOn", {kValueX - 190, 0}, {40, 40});
  menu_widgets::button(line, "DownButton", "-", {kValueX - 110, 0}, {80, 50})
      .onClick.add(handler, down);
  engine::Text& value = menu_widgets::label(line, "Value", "", {kValueX, 0}, {130, 54}, 28);
  menu_widgets::button(line, "UpButton", "+", {kValueX + 110, 0}, {80, 50}).onClick.add(handler, up);
  return {Ref<engine::Text>(value), Ref<engine::Image>(icon)};
}

GameObject& resetDialog(const Ref<SettingsHandler>& handler) {
  menu_widgets::Dialog dialog = menu_widgets::hiddenDialog(
      "ResetProgressDialog",
      "Reset all progress?\nCoins, unlocked levels, bought vehicles, best times, stars and ghosts "
      "are lost. Settings stay.");
  dialog.message.setFontSize(26);
  menu_widgets::button(dialog.panel, "YesButton", "Reset", {-140, -100}, {220, 80})
      .onClick.add(handler, &SettingsHandler::resetProgressYes);
  engine::Button& no = menu_widgets::button(dialog.panel, "NoButton", "Keep", {140, -100}, {220, 80});
  no.onClick.add(handler, &SettingsHandler::resetProgressNo);
  // Back presses the "Keep" button, so leaving the dialog with the back key never resets anything.
  menu_widgets::closesOnBack(dialog.root, no);
  return dialog.root;
}

}  // namespace

SettingsHandler& build(GameObject& managers) {
  // The handler is created first because every button below is wired to it through `target`.
  auto& handler = managers.addComponent<SettingsHandler>();
  Ref<SettingsHandler> target(handler);
  GameObject& ui = menu_widgets::canvas("SettingsCanvas", kSettingsSortingOrder);
  GameObject& screen = menu_widgets::panel(ui, "SettingsScreen", false);
  menu_widgets::pinBelowBanner(
      menu_widgets::label(screen, "Title", "Settings", {0, 280}, {600, 80}, 48).gameObject());

  // The index sets the row's place from the top, so inserting a row means renumbering those after
  // it.
  const VolumeRow music = volumeRow(screen, "MusicRow", "Music volume", 0, target,
                                    &SettingsHandler::musicDown, &SettingsHandler::musicUp);
  handler.musicText = music.value;
  handler.musicIcon = music.icon;
  const VolumeRow effects = volumeRow(screen, "EffectsRow", "Effects volume", 1, target,
                                      &SettingsHandler::effectsDown, &SettingsHandler::effectsUp);
  handler.effectsText = effects.value;
  handler.effectsIcon = effects.icon;
  handler.controlsText = switchRow(screen, "ControlsRow", "Controls", 2, target,
                                   &SettingsHandler::nextControlScheme);
  handler.animationsText = switchRow(screen, "AnimationsRow", "Panel animations", 3, target,
                                     &SettingsHandler::toggleAnimations);
  handler.graphicsText = switchRow(screen, "GraphicsRow", "Graphics quality", 4, target,
                                   &SettingsHandler::toggleGraphics);
  handler.ghostText = switchRow(screen, "GhostRow", "Ghost of the best run", 5, target,
                                &SettingsHandler::toggleGhost);
  handler.fullScreenText = switchRow(screen, "FullScreenRow", "Fullscreen", 6, target,
                                     &SettingsHandler::toggleFullScreen);
  // The whole row is handed over besides its text, so the handler can act on the row as one
  // object. The name must match the one given to switchRow just above.
  handler.fullScreenRow = Ref<GameObject>(screen.transform().find("FullScreenRow")->gameObject());

  // Placed at -290 for the reference screen, then pinned, so on a taller screen the buttons stay
  // with the bottom edge instead of drifting towards the rows.
  menu_widgets::pinToBottom(
      menu_widgets::button(screen, "ResetButton", "Reset Progress", {-180, -290}, {300, 70}))
      .onClick.add(target, &SettingsHandler::askResetProgress);
  engine::Button& back =
      menu_widgets::pinToBottom(menu_widgets::button(screen, "BackButton", "Back", {180, -290}, {300, 70}));
  back.onClick.add(target, &SettingsHandler::close);
  menu_widgets::closesOnBack(screen, back);

  handler.settingsScreen = Ref<GameObject>(screen);
  // The dialog has its own canvas at the default dialog order of 100, so it draws over this
  // screen's 60.
  handler.resetDialog = Ref<GameObject>(resetDialog(target));
  return handler;
}

}  // namespace settings_screen
