#include "scenes/GameCompleteScene.h"

#include <initializer_list>

#include "economy/CoinCounter.h"
#include "economy/CoinManager.h"
#include "menus/CoinShower.h"
#include "menus/Confetti.h"
#include "menus/GameCompleteButtonHandler.h"
#include "menus/RateDialogButtonHandler.h"
#include "menus/RateUsDialog.h"
#include "menus/RunResultDisplay.h"
#include "menus/StarRow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/ui/RectTransform.h"
#include "scenes/FailureRecord.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PhonePlacement.h"
#include "scenes/Showroom.h"
#include "scenes/UiHelpersWiring.h"
#include "ui/AnimateText.h"

using engine::GameObject;
using engine::Ref;
using Ravelin::GameCompleteButtonHandler;
using Ravelin::Placement;

namespace {

// Each star lighting on the result panel pops with its own sound.
constexpr const char* kStarSound = "star_pop";
constexpr engine::Color kDarkText{0.15f, 0.1f, 0.0f, 1.0f};  // on the gold tag

engine::Prefab rateUsDialog() {
  return engine::Prefab("RateUsDialog", []() -> GameObject& {
    menu_widgets::Dialog dialog =
        menu_widgets::dialog("RateUsDialog", "Enjoying Curbside?\nRate us in the store!");
    Ref<Ravelin::RateDialogButtonHandler> target(
        dialog.root.addComponent<Ravelin::RateDialogButtonHandler>());
    menu_widgets::answerButton(dialog, "RateButton", "Rate", menu_widgets::Answer::Left, -90)
        .onClick.add(target, &Ravelin::RateDialogButtonHandler::rateUsButtonClicked);
    engine::Button& notNow = menu_widgets::answerButton(dialog, "NotNowButton", "Not Now", menu_widgets::Answer::Right, -90);
    notNow.onClick.add(target, &Ravelin::RateDialogButtonHandler::notNowButtonClicked);
    menu_widgets::closesOnBack(dialog.root, notNow);
    return dialog.root;
  });
}

// The line of what `stars` stars asked, with its stars, as the display fills it.
RunResultDisplay::Condition condition(GameObject& screen, const std::string& name, int stars, float y) {
  menu_widgets::StarCondition row = menu_widgets::starCondition(screen, name, stars, {0, y}, 620, 27);
  RunResultDisplay::Condition shown;
  for (engine::Image* star : row.stars) shown.stars.emplace_back(*star);
  shown.text = Ref<engine::Text>(row.text);
  return shown;
}

// The wallet's balance counts up as the reward's coins fly into it, and three stars bring
// confetti: both on screens of their own over the panels.
void rewardEffects(GameObject& ui, GameObject& complete, RunResultDisplay& run, Ravelin::CoinManager& wallet) {
  GameObject& coins = GameObject::create("CoinLayer", &ui.transform());
  coins.addComponent<engine::RectTransform>().stretchToParent();
  auto& shower = complete.addComponent<CoinShower>();
  shower.layer = Ref<GameObject>(coins);
  shower.from = Ref<engine::RectTransform>(*complete.transform().find("CoinIcon")->gameObject().getComponent<engine::RectTransform>());
  shower.to = Ref<engine::RectTransform>(*ui.transform().find("TopBar/CoinIcon")->gameObject().getComponent<engine::RectTransform>());
  shower.wallet = Ref<Ravelin::CoinCounter>(wallet.coinsTextArray.front()->gameObject().addComponent<Ravelin::CoinCounter>());
  GameObject& confetti = GameObject::create("Confetti", &ui.transform());
  confetti.addComponent<engine::RectTransform>().stretchToParent();
  run.confetti = Ref<Confetti>(confetti.addComponent<Confetti>());
}

// Places the parts of `screen`: each entry its name, its placement across and upright.
struct PhonePlace {
  const char* name;
  Placement across;
  Placement upright;
};
void placeParts(GameObject& screen, std::initializer_list<PhonePlace> parts) {
  for (const PhonePlace& part : parts) {
    phone_placement::place(screen.transform().find(part.name)->gameObject(), part.across, part.upright);
  }
}

// On a phone held across, the result on the left and the buttons in a column on the right, the
// titles in the top-left corner beside the banner; upright, one tall column.
void phoneLayout(GameObject& complete, GameObject& failed) {
  placeParts(complete, {
      {"Box", Placement({0, 0}).sized({990, 372}), Placement({0, 10}).sized({370, 760})},
      {"Title", Placement({-350, 150}, 0.6f).sized({400, 70}), Placement({0, 330}, 0.65f).sized({540, 70})},
      {"Stars", Placement({-300, 85}, 0.8f), Placement({0, 260})},
      {"NewBestText", Placement({-80, 85}, 0.8f), Placement({0, 200}, 0.8f)},
      {"TimeText", Placement({-240, 35}).sized({460, 40}), Placement({0, 150}).sized({350, 40})},
      {"ScratchesText", Placement({-240, 2}).sized({460, 36}), Placement({0, 115}).sized({350, 36})},
      {"TwoStars", Placement({-240, -34}, 0.72f), Placement({0, 70}, 0.56f)},
      {"ThreeStars", Placement({-240, -66}, 0.72f), Placement({0, 35}, 0.56f)},
      {"CoinsCaption", Placement({-330, -125}), Placement({-110, -30})},
      {"CoinIcon", Placement({-232, -125}), Placement({-20, -30})},
      {"CoinsText", Placement({-110, -125}), Placement({90, -30})},
      {"NextLevelButton", Placement({260, 35}), Placement({0, -120}, 0.9f)},
      {"RestartButton", Placement({260, -55}), Placement({0, -220})},
      {"HomeButton", Placement({260, -140}), Placement({0, -320})},
  });
  placeParts(failed, {
      {"Box", Placement({0, 0}).sized({900, 360}), Placement({0, 0}).sized({370, 620})},
      {"Title", Placement({-330, 130}, 0.7f).sized({320, 70}), Placement({0, 240}, 0.7f).sized({520, 70})},
      {"Message", Placement({0, 75}), Placement({0, 170}).sized({350, 50})},
      {"Reason", Placement({0, 35}), Placement({0, 110}).sized({350, 90})},
      {"RestartButton", Placement({-200, -80}), Placement({0, -20}, 0.85f)},
      {"HomeButton", Placement({240, -80}), Placement({0, -140})},
  });
}

}  // namespace

void buildGameCompleteScene() {
  GameObject& managers = menu_widgets::managers();
  menu_widgets::backKey(managers, Ravelin::ExitDialogScene::OtherScene);
  ui_helpers_wiring::screenLayoutSwitch();
  managers.addComponent<Ravelin::RateUsDialog>().rateUsDialogTemplate = rateUsDialog();
  auto& handler = managers.addComponent<GameCompleteButtonHandler>();
  Ref<GameCompleteButtonHandler> target(handler);
  showroom::backdrop();

  GameObject& ui = menu_widgets::canvas("Canvas");
  GameObject& complete = menu_widgets::shadedPanel(ui, "LevelCompleteScreen", {860, 560}, false, -40.0f);
  menu_widgets::label(complete, "Title", "Level Complete", {0, 200}, {800, 70}, 52);
  auto& run = managers.addComponent<RunResultDisplay>();
  // Sized for a phone held either way: the 720 units of a landscape screen's height hold it all,
  // no text under 27 units.
  StarRow& stars = menu_widgets::starRow(complete, "Stars", {0, 135}, 56);
  stars.popSound = kStarSound;
  run.stars = Ref<StarRow>(stars);
  run.timeText = Ref<engine::Text>(menu_widgets::label(complete, "TimeText", "", {0, 82}, {700, 40}, 30));
  run.scratchesText = Ref<engine::Text>(menu_widgets::label(complete, "ScratchesText", "", {0, 46}, {700, 36}, 28));
  run.twoStars = condition(complete, "TwoStars", 2, 10);
  run.threeStars = condition(complete, "ThreeStars", 3, -26);
  // A gold tag beside the stars, inside the panel.
  GameObject& tag = menu_widgets::element(complete, "NewBestText", {305, 135}, {190, 50});
  auto& tagFace = tag.addComponent<engine::Image>();
  tagFace.setColor(StarRow::kLit);
  tagFace.setCornerRadius(25.0f);
  tagFace.setRaycastTarget(false);
  menu_widgets::label(tag, "Label", "New best!", {0, 0}, {190, 50}, 28).setColor(kDarkText);
  tag.setActive(false);
  run.newBest = Ref<GameObject>(tag);
  menu_widgets::label(complete, "CoinsCaption", "Coins", {-150, -80}, {160, 60}, 32);
  menu_widgets::picture(complete, "CoinIcon", "Coin", {-52, -80}, {48, 48});
  engine::Text& total = menu_widgets::label(complete, "CoinsText", "0", {70, -80}, {180, 64}, 44);
  total.setAlignment(engine::Text::Alignment::MiddleLeft);
  handler.coinsText = Ref<engine::Text>(total);
  menu_widgets::withIcon(menu_widgets::button(complete, "NextLevelButton", "Next Level", {0, -162}, {400, 84}), "Next")
      .onClick.add(target, &GameCompleteButtonHandler::NextLevelBtnClicked);
  menu_widgets::withIcon(menu_widgets::button(complete, "RestartButton", "Restart", {-200, -258}, {300, 76}), "Restart")
      .onClick.add(target, &GameCompleteButtonHandler::RestartBtnClicked);
  menu_widgets::withIcon(menu_widgets::button(complete, "HomeButton", "Home", {200, -258}, {300, 76}), "Home")
      .onClick.add(target, &GameCompleteButtonHandler::BackToHomeBtnClicked);
  handler.levelCompleteScreen = Ref<GameObject>(complete);

  // Why it failed and how near it came, then Retry first, the larger button.
  GameObject& failed = menu_widgets::shadedPanel(ui, "LevelFailedScreen", {760, 480}, false, -40.0f);
  menu_widgets::label(failed, "Title", "Level Failed", {0, 145}, {700, 70}, 52);
  menu_widgets::label(failed, "Message", "Time ran out.", {0, 78}, {700, 50}, 34);
  menu_widgets::label(failed, "Reason", FailureRecord::line(FailureRecord::last()), {0, 32}, {700, 44}, 30);
  menu_widgets::withIcon(menu_widgets::button(failed, "RestartButton", "Retry", {0, -75}, {420, 100}), "Restart")
      .onClick.add(target, &GameCompleteButtonHandler::RestartBtnClicked);
  menu_widgets::withIcon(menu_widgets::button(failed, "HomeButton", "Home", {0, -195}, {300, 80}), "Home")
      .onClick.add(target, &GameCompleteButtonHandler::BackToHomeBtnClicked);
  handler.levelFailedScreen = Ref<GameObject>(failed);
  phoneLayout(complete, failed);
  // After the screens, so their shade leaves it bright.
  Ravelin::CoinManager& wallet = menu_widgets::wallet(managers, ui);
  // The wallet beside the banner, as on the main menu: across, clear of the buttons' column.
  phone_placement::place(ui.transform().find("TopBar")->gameObject(), Placement({0, -45}, 1.0f, {0.5f, 1}).sized({980, 60}),
                         Placement({0, -30}, 1.0f, {0.5f, 1}).sized({370, 60}).belowTheBanner());

  // Over both screens and outside them, so it can float before its screen is shown.
  engine::Text& reward = menu_widgets::label(ui, "RewardText", "", {360, -80}, {300, 80}, 44);
  reward.gameObject().setActive(false);
  phone_placement::place(reward, Placement({300, -80}), Placement({0, -80}));
  handler.animateText =
      Ref<Ravelin::AnimateText>(reward.gameObject().addComponent<Ravelin::AnimateText>());
  rewardEffects(ui, complete, run, wallet);
}
