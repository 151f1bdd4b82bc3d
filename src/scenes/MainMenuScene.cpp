/*
 * Assembles the main menu from two roots: a managers object that carries the behaviour components,
 * and a canvas that carries the widgets. Buttons reach the behaviours through Refs bound to their
 * onClick, so a component has to be added before the button that calls it is wired. Widgets are
 * first placed for the default layout. The phone layout then finds them again by name and gives
 * each a position for both ways of holding the phone, so it has to run after they are built.
 */
#include "scenes/MainMenuScene.h"

#include "economy/WelcomeBonus.h"
#include "foundation/GameSettings.h"
#include "level/LevelTable.h"
#include "menus/MainMenuButtonHandler.h"
#include "menus/SettingsHandler.h"
#include "menus/StarTotalText.h"
#include "platform/core/GameObject.h"
#include "scenes/LogConsoleButtonHandler.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PhonePlacement.h"
#include "scenes/PlayedLevel.h"
#include "scenes/SettingsScreen.h"
#include "scenes/SharedLevelLink.h"
#include "scenes/Showroom.h"
#include "scenes/UiHelpersWiring.h"
#include "ui/OnClickCanvasButton.h"

using engine::GameObject;
using engine::Ref;
using Ravelin::MainMenuButtonHandler;
using Ravelin::Placement;

namespace {

// The first-run gift; inactive until WelcomeBonus finds it unclaimed.
void welcomeBonus(GameObject& managers) {
  auto& bonus = managers.addComponent<Ravelin::WelcomeBonus>();
  bonus.showWelcomeBonus = true;
  // The dialog starts with an empty message. Its Text is handed to the component on the next line,
  // so no wording is set here.
  menu_widgets::Dialog dialog = menu_widgets::hiddenDialog("WelcomeBonusDialog", "");
  bonus.WelcomeBonusDialogText = Ref<engine::Text>(dialog.message);
  // The button sits at the same spot by default and on a phone held across (-90), and 60 units
  // lower when held upright (-150).
  phone_placement::place(menu_widgets::button(dialog.panel, "ClaimButton", "Claim", {0, -90}, {260, 80}),
                         Placement({0, -90}), Placement({0, -150}))
      .onClick.add(Ref<Ravelin::WelcomeBonus>(bonus), &Ravelin::WelcomeBonus::ClaimWelcomeBonus);
  bonus.welcomeBonusDialog = Ref<GameObject>(dialog.root);
  menu_widgets::holdsBack(dialog.root);  // the gift can only be claimed
}

// On a phone held across: the play buttons in a column on the left, the title and the links on the
// right, the stars and coins beside the banner. Held upright: one column. Units from the bottom
// centre (across) or the centre (upright).
void phoneLayout(GameObject& main, GameObject& ui) {
  using phone_placement::place;
  // The name must match a child of `main` exactly, because the result of find is dereferenced at
  // once. Renaming a button in buildMainMenuScene means renaming it here too.
  auto at = [&main](const char* name) -> GameObject& { return main.transform().find(name)->gameObject(); };
  // Used by the first Placement of each pair, the one for a phone held across, so y counts up from
  // the bottom edge: Settings at 43 is the lowest of its column and Play at 219 the highest. The
  // second Placement names no anchor and is measured from the centre.
  const engine::Vector2 bottom{0.5f, 0.0f};
  place(at("Title"), Placement({250, 258}, 0.4f, bottom), Placement({0, 243}, 0.4f));
  place(at("PlayButton"), Placement({-250, 219}, 0.9f, bottom), Placement({0, 145}, 0.95f));
  place(at("GarageButton"), Placement({-250, 124}, 0.9f, bottom), Placement({0, 34}, 0.95f));
  place(at("SettingsButton"), Placement({-250, 43}, 0.9f, bottom), Placement({0, -62}, 0.95f));
  place(at("MoreGamesButton"), Placement({250, 189}, 0.9f, bottom), Placement({0, -148}));
  place(at("PrivacyPolicyButton"), Placement({250, 116}, 0.9f, bottom), Placement({0, -234}));
  place(at("RateUsButton"), Placement({250, 43}, 0.9f, bottom), Placement({0, -320}));
  // Measured from the top edge, so offsets into the screen are negative. The bar is 980 wide
  // across but 370 upright, where it also has to clear the banner.
  const engine::Vector2 top{0.5f, 1.0f};
  place(ui.transform().find("TopBar")->gameObject(), Placement({0, -45}, 1.0f, top).sized({980, 60}),
        Placement({0, -30}, 1.0f, top).sized({370, 60}).belowTheBanner());
}

// A test build mirrors the log on screen; the developer panel shows and hides it.
void developerConsole(GameObject& managers) {
  managers.addComponent<LogConsoleButtonHandler>().consolePanel =
      Ref<GameObject>(ui_helpers_wiring::logConsole());
}

}  // namespace

void buildMainMenuScene() {
  PlayedLevel::clear();
  GameObject& managers = menu_widgets::managers();
  menu_widgets::backKey(managers, Ravelin::ExitDialogScene::MainMenu);
  // Five buttons below share this Ref; only Settings is bound to another component.
  Ref<MainMenuButtonHandler> menu(managers.addComponent<MainMenuButtonHandler>());
  SharedLevelLink::build(managers);
  // Has to follow the MainMenuButtonHandler added above, since the console's button is drawn below
  // that panel's others only in this order.
  if (Ravelin::GameSettings::getIsTestBuild()) developerConsole(managers);
  ui_helpers_wiring::mediationBridge();
  ui_helpers_wiring::screenLayoutSwitch();

  GameObject& ui = menu_widgets::canvas("Canvas");
  GameObject& main = menu_widgets::panel(ui, "MainPanel");
  showroom::backdrop();
  // Name and logo are children of this one element, so pinning it here and placing it in
  // phoneLayout moves both together.
  GameObject& title = menu_widgets::pinBelowBanner(menu_widgets::element(main, "Title", {0, 295}, {900, 120}));
  menu_widgets::label(title, "Name", "Curbside", {50, 0}, {520, 120}, 72);
  menu_widgets::picture(title, "Logo", "Logo", {-250, 0}, {110, 110});
  menu_widgets::withIcon(menu_widgets::popButton(main, "PlayButton", "Play", {0, 70}, {360, 100}), "Play")
      .onClick.add(menu, &MainMenuButtonHandler::startLevelSelection);
  menu_widgets::withIcon(menu_widgets::popButton(main, "GarageButton", "Garage", {0, -50}, {360, 90}), "Garage")
      .onClick.add(menu, &MainMenuButtonHandler::startGarage);
  auto& settingsButton =
      menu_widgets::withIcon(menu_widgets::popButton(main, "SettingsButton", "Settings", {0, -150}, {360, 70}), "Settings");
  // settings_screen::build returns the handler that opens the screen, so the screen is built here,
  // while the button is being wired.
  settingsButton.onClick.add(Ref<Ravelin::SettingsHandler>(settings_screen::build(managers)),
                             &Ravelin::SettingsHandler::open);
  // The three link buttons share one row at y -250. With centres 380 apart and widths of 300, a
  // gap of 80 is left between neighbours.
  menu_widgets::pinToBottom(
      menu_widgets::popButton(main, "MoreGamesButton", "More Games", {-380, -250}, {300, 70}))
      .onClick.add(menu, &MainMenuButtonHandler::moreAppsButtonPressed);
  menu_widgets::pinToBottom(
      menu_widgets::popButton(main, "PrivacyPolicyButton", "Privacy Policy", {0, -250}, {300, 70}))
      .onClick.add(menu, &MainMenuButtonHandler::privacyPolicyButtonPressed);
  menu_widgets::pinToBottom(
      menu_widgets::popButton(main, "RateUsButton", "Rate Us", {380, -250}, {300, 70}))
      .onClick.add(menu, &MainMenuButtonHandler::rateUsButtonPressed);
  menu_widgets::wallet(managers, ui);
  // The star total mirrors the coin balance at the top bar's left end.
  GameObject& topBar = ui.transform().find("TopBar")->gameObject();
  auto& starsText = menu_widgets::label(topBar, "StarsText", "", {-468, 0}, {240, 60}, 32);
  // Anchored to the middle of the bar's left end, as are the phone placements below, so the text
  // stays at that end whether the bar is 980 or 370 wide.
  menu_widgets::pin(starsText.gameObject(), {0.0f, 0.5f});
  // On a phone its box ends where its text could, clear of the banner beside it.
  phone_placement::place(starsText, Placement({147, 0}, 1.0f, {0.0f, 0.5f}).sized({190, 60}),
                         Placement({147, 0}, 1.0f, {0.0f, 0.5f}).sized({190, 60}));
  starsText.setAlignment(engine::Text::Alignment::MiddleLeft);
  auto& stars = managers.addComponent<StarTotalText>();
  stars.text = Ref<engine::Text>(starsText);
  // Taken from the level table, so adding a level there needs no change here.
  stars.levelCount = static_cast<int>(levelTable().size());

  phoneLayout(main, ui);
  welcomeBonus(managers);
}
