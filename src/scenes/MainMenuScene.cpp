#include "scenes/MainMenuScene.h"

#include "economy/WelcomeBonus.h"
#include "menus/MainMenuButtonHandler.h"
#include "platform/core/GameObject.h"
#include "scenes/MenuWidgets.h"

using engine::GameObject;
using engine::Ref;
using Ravelin::MainMenuButtonHandler;

namespace {

// The first-run gift; inactive until WelcomeBonus finds it unclaimed.
void welcomeBonus(GameObject& managers) {
  auto& bonus = managers.addComponent<Ravelin::WelcomeBonus>();
  bonus.showWelcomeBonus = true;
  menu_widgets::Dialog dialog = menu_widgets::dialog("WelcomeBonusDialog", "");
  bonus.WelcomeBonusDialogText = Ref<engine::Text>(dialog.message);
  menu_widgets::button(dialog.panel, "ClaimButton", "Claim", {0, -90}, {260, 80})
      .onClick.add(Ref<Ravelin::WelcomeBonus>(bonus), &Ravelin::WelcomeBonus::ClaimWelcomeBonus);
  dialog.root.setActive(false);
  bonus.welcomeBonusDialog = Ref<GameObject>(dialog.root);
}

}  // namespace

void buildMainMenuScene() {
  GameObject& managers = menu_widgets::managers();
  menu_widgets::backKey(managers, Ravelin::ExitDialogScene::MainMenu);
  Ref<MainMenuButtonHandler> menu(managers.addComponent<MainMenuButtonHandler>());

  GameObject& ui = menu_widgets::canvas("Canvas");
  GameObject& main = menu_widgets::panel(ui, "MainPanel");
  menu_widgets::label(main, "Title", "Curbside", {0, 230}, {900, 140}, 72);
  menu_widgets::button(main, "PlayButton", "Play", {0, 70}, {360, 100})
      .onClick.add(menu, &MainMenuButtonHandler::startLevelSelection);
  menu_widgets::button(main, "GarageButton", "Garage", {0, -50}, {360, 90})
      .onClick.add(menu, &MainMenuButtonHandler::startGarage);
  menu_widgets::button(main, "MoreGamesButton", "More Games", {-380, -250}, {300, 70})
      .onClick.add(menu, &MainMenuButtonHandler::moreAppsButtonPressed);
  menu_widgets::button(main, "PrivacyPolicyButton", "Privacy Policy", {0, -250}, {300, 70})
      .onClick.add(menu, &MainMenuButtonHandler::privacyPolicyButtonPressed);
  menu_widgets::button(main, "RateUsButton", "Rate Us", {380, -250}, {300, 70})
      .onClick.add(menu, &MainMenuButtonHandler::rateUsButtonPressed);
  menu_widgets::wallet(managers, ui);

  welcomeBonus(managers);
}
