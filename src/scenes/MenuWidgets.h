#pragma once

#include <string>
#include <vector>

#include "menus/ExitDialogButtonHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class StarRow;

namespace Ravelin {
class CoinManager;
class GamePlayButtonHandler;
class SettingsHandler;
namespace Utilities {
class OnClickCanvasButton;
}
}  // namespace Ravelin

/// Building blocks of the menu scenes. Every object gets a stable name: automation taps UI by
/// object path ("Canvas/MainPanel/PlayButton"). Layout is in canvas units of a 1280 × 720
/// reference screen, positions relative to the parent's centre.
namespace menu_widgets {

/// Creates a root screen canvas named `name`, drawn over canvases with a lower `sortingOrder`.
engine::GameObject& canvas(const std::string& name, int sortingOrder = 0);
/// Creates a UI element under `parent`, centred at `position` with `size`.
engine::GameObject& element(engine::GameObject& parent, const std::string& name,
                            engine::Vector2 position, engine::Vector2 size);
/// Pins `element` to the point `anchor` of its parent (fractions: (0.5, 1) the top centre, (1, 0)
/// the lower-right corner) without moving it on the 1280 × 720 reference screen; on other screens
/// it keeps its distance to that point. The parent must cover the screen (a canvas, panel or HUD).
/// Returns `element`.
engine::GameObject& pin(engine::GameObject& element, engine::Vector2 anchor);
/// Pins `element` to the top edge of its parent (at `anchorX` across it) and keeps it clear of
/// the banner ad's band, however tall the band is in canvas units on this screen. Returns it.
engine::GameObject& pinBelowBanner(engine::GameObject& element, float anchorX = 0.5f);
/// Pins the element of `widget` (a button) to the bottom edge of its parent; returns `widget`.
template <class Widget>
Widget& pinToBottom(Widget& widget) {
  pin(widget.gameObject(), {0.5f, 0.0f});
  return widget;
}
/// Creates a picture under `parent` showing the sprite `sprite` (assets/sprites/<sprite>.png) in
/// its own colours; it takes no taps. Returns it.
engine::Image& picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 position, engine::Vector2 size);
/// Creates a panel under `parent` covering all of it, with a plain background picture. When the
/// game's UI animation switch is on it slides in from the right each time it is shown.
engine::GameObject& panel(engine::GameObject& parent, const std::string& name, bool active = true);
/// Creates a panel like panel() that darkens the scene behind it instead of hiding it, with a
/// "Box" of the dialogs' look, `boxSize` units, centred `boxY` units above the panel's centre
/// (below it when negative); what goes on the box goes on the panel.
engine::GameObject& shadedPanel(engine::GameObject& parent, const std::string& name, engine::Vector2 boxSize,
                                bool active = true, float boxY = 0.0f);
/// Creates a text element; texts let clicks through to what lies below.
engine::Text& label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vector2 position, engine::Vector2 size, int fontSize = 28);
/// Creates a button with a "Label" child showing `caption`.
engine::Button& button(engine::GameObject& parent, const std::string& name,
                       const std::string& caption, engine::Vector2 position,
                       engine::Vector2 size = {320, 80});
/// Creates a button like button() that pops when tapped: its onClick runs 0.05 s (real time)
/// after the tap, at the top of the pop.
Ravelin::Utilities::OnClickCanvasButton& popButton(engine::GameObject& parent,
                                                   const std::string& name,
                                                   const std::string& caption,
                                                   engine::Vector2 position,
                                                   engine::Vector2 size = {320, 80});

/// Puts the sprite `sprite` on the face of `button` (made by button() or popButton()): in a square
/// at the left end with the caption moved beside it, or in the middle when the caption is empty.
/// Returns `button`.
engine::GameObject& withIcon(engine::GameObject& button, const std::string& sprite);
/// Same as withIcon() for a button widget; returns `widget`.
template <class Widget>
Widget& withIcon(Widget& widget, const std::string& sprite) {
  withIcon(widget.gameObject(), sprite);
  return widget;
}

/// The two parts of a modal dialog that callers fill in.
struct Dialog {
  engine::GameObject& root;   // its own canvas, drawn over every other one
  engine::GameObject& panel;  // "<name>/Panel"; buttons go here
  engine::Text& message;      // "<name>/Panel/Message"
};
/// Sorting order of dialogs: over the menus, the HUD and the pause screen.
inline constexpr int kDialogSortingOrder = 100;
/// Creates a "<name>" row of three star images "Star0"-"Star2", each `starSize` units square,
/// centred at `position` under `parent`, and the StarRow that lights them.
StarRow& starRow(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                 float starSize);
/// A line about what a number of stars asks: the stars, then a text.
struct StarCondition {
  std::vector<engine::Image*> stars;  // "<name>/Star0" …, lit gold
  engine::Text& text;                 // "<name>/Text"
};
/// Creates a "<name>" row `width` units wide centred at `position` under `parent`: `stars` star
/// images a little taller than the font at its left, then the text, left-aligned, starting where
/// three stars end so that rows line up.
StarCondition starCondition(engine::GameObject& parent, const std::string& name, int stars,
                            engine::Vector2 position, float width, int fontSize);

/// Creates a modal dialog at the root: a canvas named `name` drawn at `sortingOrder`, a "Shade"
/// over the whole screen (so nothing behind takes taps) and a "Panel" showing `message`. When the
/// game's UI animation switch is on the panel drops in from the top each time it is shown.
Dialog dialog(const std::string& name, const std::string& message,
              int sortingOrder = kDialogSortingOrder);
/// Same as dialog, hidden until a manager opens it.
Dialog hiddenDialog(const std::string& name, const std::string& message);
/// Which of a dialog's two answers a button is.
enum class Answer { Left, Right };
/// Creates one of the two side-by-side answer buttons (220 × 80 units, 140 units either side of
/// the centre, at height `y`) on `dialog`'s panel; upright on a phone the pair narrows to fit the
/// narrow box, 20 units apart, low in it.
engine::Button& answerButton(const Dialog& dialog, const std::string& name, const std::string& caption,
                             Answer side, float y);

/// Makes the back key press `close` while `dialogOrPanel` is the topmost open dialog or panel.
void closesOnBack(engine::GameObject& dialogOrPanel, engine::Button& close);
/// Makes `dialog` hold the back key while it is the topmost open one: it has no close action.
void holdsBack(engine::GameObject& dialog);

/// The music of the menus, and of driving.
inline constexpr const char* kMenuMusic = "music_menu";
inline constexpr const char* kDrivingMusic = "music_driving";
/// Creates the root "Managers" with the scene's SoundManager, AdsHandler and SceneMusic (the menu
/// music), created first so their first frame comes before that of the menus that use them.
engine::GameObject& managers();
/// Adds the back-key handler to `managers`, with an exit dialog that quits (MainMenu) or returns
/// to the main menu (OtherScene).
void backKey(engine::GameObject& managers, Ravelin::ExitDialogScene exitTo);
/// Adds the coin wallet to `managers`; it shows the balance in "<canvas>/TopBar/CoinsText".
Ravelin::CoinManager& wallet(engine::GameObject& managers, engine::GameObject& canvas);

/// Adds the pause handler to `managers`: a "PauseButton" under `hud` (so panels over the HUD also
/// cover it) and, on its own canvas over the HUD, the inactive "PauseCanvas/PauseScreen" with
/// "ResumeButton", "RestartButton", "SettingsButton" (opens `settings`) and "HomeButton".
Ravelin::GamePlayButtonHandler& pauseMenu(engine::GameObject& managers, engine::GameObject& hud,
                                          Ravelin::SettingsHandler& settings);

/// Builds a loading scene: a LoadingManager, an AdsHandler and an inactive "LoadingScreen" with
/// the progress slider and percentage, under a title saying `caption`.
void loadingScene(const std::string& caption);

}  // namespace menu_widgets
