#include "scenes/GameCompleteScene.h"

#include "menus/GameCompleteButtonHandler.h"
#include "menus/RateDialogButtonHandler.h"
#include "menus/RateUsDialog.h"
#include "menus/RunResultDisplay.h"
#include "menus/StarRow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "scenes/MenuWidgets.h"
#include "scenes/UiHelpersWiring.h"
#include "ui/AnimateText.h"

using engine::GameObject;
using engine::Ref;
using Ravelin::GameCompleteButtonHandler;

namespace {

engine::Prefab rateUsDialog() {
  return engine::Prefab("RateUsDialog", []() -> GameObject& {
    menu_widgets::Dialog dialog =
        menu_widgets::dialog("RateUsDialog", "Enjoying Curbside?\nRate us in the store!");
    Ref<Ravelin::RateDialogButtonHandler> target(
        dialog.root.addComponent<Ravelin::RateDialogButtonHandler>());
    menu_widgets::button(dialog.panel, "RateButton", "Rate", {-140, -90}, {220, 80})
        .onClick.add(target, &Ravelin::RateDialogButtonHandler::rateUsButtonClicked);
    engine::Button& notNow =
        menu_widgets::button(dialog.panel, "NotNowButton", "Not Now", {140, -90}, {220, 80});
    notNow.onClick.add(target, &Ravelin::RateDialogButtonHandler::notNowButtonClicked);
    menu_widgets::closesOnBack(dialog.root, notNow);
    return dialog.root;
  });
}

// Restart and home, on both result screens.
void commonButtons(GameObject& screen, const Ref<GameCompleteButtonHandler>& target) {
  menu_widgets::button(screen, "RestartButton", "Restart", {-200, -248}, {300, 84})
      .onClick.add(target, &GameCompleteButtonHandler::RestartBtnClicked);
  menu_widgets::button(screen, "HomeButton", "Home", {200, -248}, {300, 84})
      .onClick.add(target, &GameCompleteButtonHandler::BackToHomeBtnClicked);
}

// The line of what `stars` stars asked, with its stars, as the display fills it.
RunResultDisplay::Condition condition(GameObject& screen, const std::string& name, int stars, float y) {
  menu_widgets::StarCondition row = menu_widgets::starCondition(screen, name, stars, {0, y}, 620, 27);
  RunResultDisplay::Condition shown;
  for (engine::Image* star : row.stars) shown.stars.emplace_back(*star);
  shown.text = Ref<engine::Text>(row.text);
  return shown;
}

}  // namespace

void buildGameCompleteScene() {
  GameObject& managers = menu_widgets::managers();
  menu_widgets::backKey(managers, Ravelin::ExitDialogScene::OtherScene);
  ui_helpers_wiring::screenLayoutSwitch();
  managers.addComponent<Ravelin::RateUsDialog>().rateUsDialogTemplate = rateUsDialog();
  auto& handler = managers.addComponent<GameCompleteButtonHandler>();
  Ref<GameCompleteButtonHandler> target(handler);

  GameObject& ui = menu_widgets::canvas("Canvas");
  GameObject& complete = menu_widgets::panel(ui, "LevelCompleteScreen", false);
  menu_widgets::pinBelowBanner(
      menu_widgets::label(complete, "Title", "Level Complete", {0, 305}, {900, 90}, 64).gameObject());
  auto& run = managers.addComponent<RunResultDisplay>();
  // Sized for a phone held either way: the 720 units of a landscape screen's height hold it all,
  // no text under 27 units.
  run.stars = Ref<StarRow>(menu_widgets::starRow(complete, "Stars", {0, 165}, 56));
  run.timeText = Ref<engine::Text>(menu_widgets::label(complete, "TimeText", "", {0, 110}, {700, 42}, 32));
  run.scratchesText = Ref<engine::Text>(menu_widgets::label(complete, "ScratchesText", "", {0, 72}, {700, 38}, 30));
  run.twoStars = condition(complete, "TwoStars", 2, 30);
  run.threeStars = condition(complete, "ThreeStars", 3, -8);
  engine::Text& newBest = menu_widgets::label(complete, "NewBestText", "New best!", {300, 165}, {260, 56}, 36);
  newBest.setColor({1.0f, 0.8f, 0.15f, 1.0f});
  newBest.gameObject().setActive(false);
  run.newBest = Ref<GameObject>(newBest.gameObject());
  menu_widgets::label(complete, "CoinsCaption", "Coins", {-120, -60}, {200, 60}, 32);
  handler.coinsText =
      Ref<engine::Text>(menu_widgets::label(complete, "CoinsText", "0", {60, -60}, {240, 70}, 48));
  menu_widgets::button(complete, "NextLevelButton", "Next Level", {0, -150}, {400, 90})
      .onClick.add(target, &GameCompleteButtonHandler::NextLevelBtnClicked);
  commonButtons(complete, target);
  handler.levelCompleteScreen = Ref<GameObject>(complete);

  GameObject& failed = menu_widgets::panel(ui, "LevelFailedScreen", false);
  menu_widgets::pinBelowBanner(
      menu_widgets::label(failed, "Title", "Level Failed", {0, 305}, {900, 90}, 64).gameObject());
  menu_widgets::label(failed, "Message", "Time's up!", {0, 80}, {600, 80}, 40);
  commonButtons(failed, target);
  handler.levelFailedScreen = Ref<GameObject>(failed);

  // Over both screens and outside them, so it can float before its screen is shown.
  engine::Text& reward = menu_widgets::label(ui, "RewardText", "", {360, -60}, {300, 80}, 44);
  reward.gameObject().setActive(false);
  handler.animateText =
      Ref<Ravelin::AnimateText>(reward.gameObject().addComponent<Ravelin::AnimateText>());
}
