#include "scenes/SettingsScreen.h"

#include <string>

#include "menus/SettingsHandler.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PhonePlacement.h"

using engine::GameObject;
using engine::Ref;
using Ravelin::Placement;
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

// On a phone held across the rows stand in two columns of four slots from the bottom (Reset
// Progress the right one's third, Fullscreen its last, so that a phone without the row has no
// gap), and Back beside the banner; upright in one column, each caption over its value.
constexpr int kSlotsPerColumn = 4;
constexpr int kFullScreenIndex = 6;
constexpr int kResetSlot = 6;  // the right column's third slot
constexpr float kColumnX = 252.0f;
constexpr float kColumnWidth = 490.0f;
constexpr float kResetWidth = 300.0f;  // at the right column's right edge, as its values
constexpr float kSlotPitch = 72.0f;
constexpr float kLowestSlotY = 43.0f;
constexpr float kUprightFirstRowY = 290.0f;
constexpr float kUprightPitch = 104.0f;
constexpr float kUprightValueY = -18.0f;
// On a tablet the rows keep their places but grow to 64 units, 70 apart.
constexpr float kTabletFirstRowY = 205.0f;
constexpr float kTabletPitch = 70.0f;
constexpr float kTabletRowHeight = 64.0f;
// On a phone a nearly opaque backdrop hides the screen behind (through the veil alone the main
// menu's buttons read under the rows); drawn larger than any screen, as its phone placement.
constexpr engine::Color kPhoneBackdropColor{0.07f, 0.09f, 0.13f, 0.97f};
constexpr engine::Vector2 kPhoneBackdropSize{4000, 4000};

// Where slot `index` stands across: columns filled top to bottom, left first.
Placement acrossSlot(int slot) {
  const float x = slot < kSlotsPerColumn ? -kColumnX : kColumnX;
  const float y = kLowestSlotY + kSlotPitch * static_cast<float>(kSlotsPerColumn - 1 - slot % kSlotsPerColumn);
  return Placement({x, y}, 1.0f, {0.5f, 0.0f});
}

// The slot across of row `index`.
int acrossSlotOfRow(int index) { return index == kFullScreenIndex ? 2 * kSlotsPerColumn - 1 : index; }

// Places a row's parts: `across` x in the row and size across, `upright` x, y and size upright.
void placePart(GameObject& line, const char* name, engine::Vector2 acrossAt, engine::Vector2 acrossSize,
               engine::Vector2 uprightAt, engine::Vector2 uprightSize) {
  phone_placement::place(line.transform().find(name)->gameObject(), Placement(acrossAt).sized(acrossSize),
                         Placement(uprightAt).sized(uprightSize));
}

// Gives a row's part its tablet height at its place in the row.
void growOnTablet(GameObject& line, const char* name) {
  GameObject& part = line.transform().find(name)->gameObject();
  const auto* rect = part.getComponent<engine::RectTransform>();
  phone_placement::placeOnTablet(part, Placement(rect->anchoredPosition()).sized({rect->sizeDelta().x, kTabletRowHeight}));
}

// Places row `index` and its caption; the caller places the value.
void placeRow(GameObject& line, int index) {
  const float at = static_cast<float>(index);
  phone_placement::place(line, acrossSlot(acrossSlotOfRow(index)).sized({kColumnWidth, 66}),
                         Placement({0, kUprightFirstRowY - kUprightPitch * at}).sized({370, 100}));
  phone_placement::placeOnTablet(line, Placement({0, kTabletFirstRowY - kTabletPitch * at}).sized({760, kTabletRowHeight}));
  // Across, the caption has the row's left half drawn a little smaller, so that the longest
  // ("Ghost of the best run") stays on one line clear of the value.
  phone_placement::place(line.transform().find("Caption")->gameObject(),
                         Placement({-120, 0}, 0.85f).sized({294, 60}), Placement({0, 28}).sized({360, 40}));
}

// A row `index` from the top: its caption on the left; the caller adds the value on the right.
GameObject& row(GameObject& screen, const std::string& name, const std::string& caption, int index) {
  GameObject& line = menu_widgets::element(
      screen, name, {0, kFirstRowY - kRowHeight * static_cast<float>(index)}, {760, 52});
  menu_widgets::label(line, "Caption", caption, {-190, 0}, {380, 56}, 28)
      .setAlignment(engine::Text::Alignment::MiddleLeft);
  placeRow(line, index);
  return line;
}

// A button whose caption is the setting's value; pressing it changes the setting.
Ref<engine::Text> switchRow(GameObject& screen, const std::string& name, const std::string& caption,
                            int index, Ref<SettingsHandler> handler, Action change) {
  GameObject& line = row(screen, name, caption, index);
  engine::Button& value = menu_widgets::button(line, "ValueButton", "", {kValueX, 0}, {300, 50});
  value.onClick.add(handler, change);
  placePart(line, "ValueButton", {150, 0}, {190, 64}, {0, kUprightValueY}, {360, 64});
  growOnTablet(line, "ValueButton");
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
  engine::Image& icon = menu_widgets::picture(line, "SoundIcon", "SoundOn", {kValueX - 190, 0}, {40, 40});
  menu_widgets::button(line, "DownButton", "-", {kValueX - 110, 0}, {80, 50})
      .onClick.add(handler, down);
  engine::Text& value = menu_widgets::label(line, "Value", "", {kValueX, 0}, {130, 54}, 28);
  menu_widgets::button(line, "UpButton", "+", {kValueX + 110, 0}, {80, 50}).onClick.add(handler, up);
  placePart(line, "SoundIcon", {35, 0}, {40, 40}, {-160, kUprightValueY}, {40, 40});
  placePart(line, "DownButton", {95, 0}, {64, 64}, {-80, kUprightValueY}, {90, 64});
  placePart(line, "Value", {155, 0}, {56, 54}, {15, kUprightValueY}, {90, 54});
  placePart(line, "UpButton", {213, 0}, {64, 64}, {110, kUprightValueY}, {90, 64});
  growOnTablet(line, "DownButton");
  growOnTablet(line, "UpButton");
  return {Ref<engine::Text>(value), Ref<engine::Image>(icon)};
}

GameObject& resetDialog(const Ref<SettingsHandler>& handler) {
  menu_widgets::Dialog dialog = menu_widgets::hiddenDialog(
      "ResetProgressDialog",
      "Reset all progress?\nCoins, unlocked levels, bought vehicles, best times, stars and ghosts "
      "are lost. Settings stay.");
  dialog.message.setFontSize(26);
  menu_widgets::answerButton(dialog, "YesButton", "Reset", menu_widgets::Answer::Left, -100)
      .onClick.add(handler, &SettingsHandler::resetProgressYes);
  engine::Button& no = menu_widgets::answerButton(dialog, "NoButton", "Keep", menu_widgets::Answer::Right, -100);
  no.onClick.add(handler, &SettingsHandler::resetProgressNo);
  menu_widgets::closesOnBack(dialog.root, no);
  return dialog.root;
}

}  // namespace

SettingsHandler& build(GameObject& managers) {
  auto& handler = managers.addComponent<SettingsHandler>();
  Ref<SettingsHandler> target(handler);
  GameObject& ui = menu_widgets::canvas("SettingsCanvas", kSettingsSortingOrder);
  GameObject& screen = menu_widgets::panel(ui, "SettingsScreen", false);
  GameObject& backdrop = menu_widgets::element(screen, "Backdrop", {0, 0}, {0, 0});
  auto& backdropFace = backdrop.addComponent<engine::Image>();
  backdropFace.setColor(kPhoneBackdropColor);
  backdropFace.setRaycastTarget(false);
  phone_placement::place(backdrop, Placement().sized(kPhoneBackdropSize), Placement().sized(kPhoneBackdropSize));
  phone_placement::place(
      menu_widgets::pinBelowBanner(
          menu_widgets::label(screen, "Title", "Settings", {0, 280}, {600, 80}, 48).gameObject()),
      Placement({120, -40}, 0.8f, {0, 1}), Placement({0, -35}, 0.8f, {0.5f, 1}).belowTheBanner());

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
  handler.fullScreenRow = Ref<GameObject>(screen.transform().find("FullScreenRow")->gameObject());
  handler.fullScreenButton = Ref<engine::RectTransform>(
      *handler.fullScreenRow->transform().find("ValueButton")->gameObject().getComponent<engine::RectTransform>());

  const engine::Vector2 bottom{0.5f, 0.0f};
  engine::Button& reset = phone_placement::place(
      menu_widgets::pinToBottom(
          menu_widgets::button(screen, "ResetButton", "Reset Progress", {-180, -290}, {300, 70})),
      Placement({kColumnX + kColumnWidth / 2 - kResetWidth / 2, acrossSlot(kResetSlot).position.y}, 1.0f, bottom)
          .sized({kResetWidth, 66}),
      Placement({-95, 45}, 1.0f, bottom).sized({180, 66}));
  reset.onClick.add(target, &SettingsHandler::askResetProgress);
  // Upright its caption drawn smaller, to fit the half-width button.
  phone_placement::place(reset.gameObject().transform().find("Label")->gameObject(), Placement().sized({kResetWidth, 66}),
                         Placement({0, 0}, 0.8f).sized({210, 66}));
  engine::Button& back = phone_placement::place(
      menu_widgets::pinToBottom(menu_widgets::button(screen, "BackButton", "Back", {180, -290}, {300, 70})),
      Placement({-90, -40}, 1.0f, {1, 1}).sized({160, 66}),
      Placement({95, 45}, 1.0f, bottom).sized({180, 66}));
  back.onClick.add(target, &SettingsHandler::close);
  menu_widgets::closesOnBack(screen, back);

  handler.settingsScreen = Ref<GameObject>(screen);
  handler.resetDialog = Ref<GameObject>(resetDialog(target));
  return handler;
}

}  // namespace settings_screen
