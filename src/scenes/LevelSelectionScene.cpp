#include "scenes/LevelSelectionScene.h"

#include <string>

#include "level/LevelTable.h"
#include "menus/LevelManager.h"
#include "menus/LevelPager.h"
#include "menus/NewestLevelMarker.h"
#include "menus/SelectionScreensManager.h"
#include "menus/StarRow.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/LevelEditor.h"
#include "scenes/LevelEditorScene.h"
#include "scenes/MenuWidgets.h"
#include "scenes/MyLevelsPage.h"
#include "scenes/PhonePlacement.h"
#include "scenes/PlayedLevel.h"
#include "scenes/ScreenAnchors.h"
#include "scenes/Showroom.h"
#include "scenes/UiHelpersWiring.h"

using engine::GameObject;
using engine::Ref;
using Ravelin::LevelManager;
using Ravelin::Placement;
using Ravelin::SelectionScreensManager;

namespace {

constexpr int kButtonsPerRow = 5;
constexpr engine::Color kLockColor{0.2f, 0.2f, 0.2f, 0.85f};
constexpr engine::Color kUnavailableColor{0.32f, 0.1f, 0.08f, 1.0f};  // opaque: the number stays hidden
constexpr engine::Color kNewestColor{1.0f, 0.9f, 0.3f, 1.0f};
constexpr engine::Color kNewestTextColor{0.15f, 0.1f, 0.0f, 1.0f};
constexpr engine::Vector2 kButtonSize{180, 160};

// Phones: across, two rows of five smaller cards between the banner and the bottom buttons;
// upright, five rows of two over the page controls and three stacked buttons.
constexpr float kAcrossLevelGridY = 184.0f;
constexpr float kUprightLevelGridY = 558.0f;
constexpr float kUprightPagerY = 254.0f;

// Where card `slot` of a page stands on a phone held across and upright, from the grid's centre.
void placeCard(GameObject& card, int slot) {
  const float across = static_cast<float>(slot % kButtonsPerRow);
  const float acrossRow = static_cast<float>(slot / kButtonsPerRow);
  const float upright = static_cast<float>(slot % 2);
  const float uprightRow = static_cast<float>(slot / 2);
  phone_placement::place(card, Placement({-244.0f + 122.0f * across, 52.0f - 104.0f * acrossRow}, 0.6f),
                         Placement({-66.0f + 132.0f * upright, 212.0f - 106.0f * uprightRow}, 0.62f));
}
// On a phone the cards are drawn small: their number, drawn 1.6 times larger, would be 8 points
// high. Its stars and sign keep their size and place.
void enlargeNumber(GameObject& label) {
  constexpr float kScale = 1.6f;
  const Placement number = Placement({0, 0}, kScale).sized({kButtonSize.x / kScale, kButtonSize.y / kScale});
  phone_placement::place(label, number, number);
  for (const char* part : {"Stars", "Environment"}) {
    GameObject& child = label.transform().find(part)->gameObject();
    const Placement kept(child.getComponent<engine::RectTransform>()->anchoredPosition() / kScale, 1.0f / kScale);
    phone_placement::place(child, kept, kept);
  }
}

// Cards take their environment's colour (grass green, desert clay), dark enough for white numbers
// and both kinds of star to read on them.
constexpr engine::Color kGreenCard{0.086f, 0.396f, 0.204f, 1.0f};
constexpr engine::Color kDesertCard{0.573f, 0.251f, 0.055f, 1.0f};

// Colours the card of a level played in `environment` and marks it with that environment's sign.
void themed(engine::Button& card, Environment_Type environment) {
  const bool desert = environment == Environment_Type::Desert_Track;
  card.gameObject().getComponent<engine::Image>()->setColor(desert ? kDesertCard : kGreenCard);
  // Under the label, like the stars, so a locked level's cover hides it.
  GameObject& label = card.gameObject().transform().child(0)->gameObject();
  menu_widgets::picture(label, "Environment", desert ? "Cactus" : "Pine", {-62, 50}, {34, 34})
      .setColor({1, 1, 1, 0.55f});
}

// A cover like the lock's, saying the level's file could not be read.
void unavailableMark(engine::Button& button) {
  auto& mark = menu_widgets::element(button.gameObject(), "Unavailable", {0, 0}, kButtonSize).addComponent<engine::Image>();
  mark.setColor(kUnavailableColor);
  mark.setCornerRadius(button.gameObject().getComponent<engine::Image>()->cornerRadius());
  menu_widgets::label(mark.gameObject(), "Sign", "!", {0, 18}, {180, 80}, 64).setBold(true);
  menu_widgets::label(mark.gameObject(), "Label", "Unavailable", {0, -46}, {180, 40}, 22);
}

// The level grid: button i opens level i and shows its best stars; its child 1 is the lock icon
// LevelManager switches. Every page of the pager lays its ten buttons out the same way.
GameObject& levelButtons(GameObject& panel, LevelManager& levels, Ravelin::NewestLevelMarker& marker,
                         Ravelin::LevelPager& pager) {
  GameObject& grid = menu_widgets::element(panel, "Levels", {0, 10}, {1100, 400});
  phone_placement::place(grid, Placement({0, kAcrossLevelGridY}, 1.0f, screen_anchors::kBottom).sized({620, 210}),
                         Placement({0, kUprightLevelGridY}, 1.0f, screen_anchors::kBottom).sized({370, 540}));
  // Clear, yet a target: a swipe that starts between two buttons still lands on the grid.
  grid.addComponent<engine::Image>().setColor({0, 0, 0, 0});
  const auto& table = levelTable();
  // Beside the grid, whose every child is a level's button.
  if (table.empty()) menu_widgets::label(panel, "NoLevels", "No levels could be loaded.", {0, 10}, {900, 80}, 36);
  const Ref<LevelManager> target(levels);
  for (std::size_t level = 0; level < table.size(); ++level) {
    const int i = static_cast<int>(level);
    const int slot = i % Ravelin::LevelPager::kLevelsPerPage;
    const engine::Vector2 at{-440.0f + 220.0f * static_cast<float>(slot % kButtonsPerRow),
                             100.0f - 200.0f * static_cast<float>(slot / kButtonsPerRow)};
    engine::Button& button = menu_widgets::button(grid, "Level" + std::to_string(i), std::to_string(i + 1), at, kButtonSize);
    button.onClick.add(target, &LevelManager::selectLevel, i);
    placeCard(button.gameObject(), slot);
    themed(button, table[level].environment);
    // Under the label, so the lock (child 1) covers them on a locked level.
    GameObject& label = button.gameObject().transform().child(0)->gameObject();
    menu_widgets::starRow(label, "Stars", {0, -50}, 34).level = i;
    enlargeNumber(label);
    auto& lock = menu_widgets::element(button.gameObject(), "Lock", {0, 0}, kButtonSize).addComponent<engine::Image>();
    lock.setColor(kLockColor);
    lock.setCornerRadius(button.gameObject().getComponent<engine::Image>()->cornerRadius());
    menu_widgets::picture(lock.gameObject(), "Icon", "Lock", {0, 10}, {64, 64}).setColor({1, 1, 1, 0.8f});
    if (!table[level].available) {
      unavailableMark(button);
      levels.unavailableLevels.push_back(i);
    }
    // The newest open level: a bright tag in its top corner, clear of the stars.
    GameObject& mark = menu_widgets::element(button.gameObject(), "Newest", {50, 62}, {80, 36});
    mark.addComponent<engine::Image>().setColor(kNewestColor);
    mark.getComponent<engine::Image>()->setRaycastTarget(false);
    menu_widgets::label(mark, "Label", "NEW", {0, 0}, {80, 36}, 22).setColor(kNewestTextColor);
    marker.marks.push_back(Ref<GameObject>(mark));
    pager.buttons.push_back(Ref<GameObject>(button.gameObject()));
  }
  return grid;
}

// The page buttons either side of the grid and the page number under it.
void pageControls(GameObject& panel, Ravelin::LevelPager& pager) {
  const Ref<Ravelin::LevelPager> target(pager);
  auto turn = [&panel](const char* name, const char* icon, float x) -> engine::Button& {
    return menu_widgets::withIcon(menu_widgets::button(panel, name, "", {x, 10}, {70, 160}), icon);
  };
  engine::Button& previous = turn("PreviousPageButton", "SteerLeft", -595);
  previous.onClick.add(target, &Ravelin::LevelPager::previousPage);
  engine::Button& next = turn("NextPageButton", "SteerRight", 595);
  next.onClick.add(target, &Ravelin::LevelPager::nextPage);
  pager.previousButton = Ref<engine::Button>(previous);
  pager.nextButton = Ref<engine::Button>(next);
  pager.pageText = Ref<engine::Text>(menu_widgets::label(panel, "PageText", "", {0, -212}, {200, 40}, 28));
  phone_placement::place(previous, Placement({-380, kAcrossLevelGridY}, 1.0f, screen_anchors::kBottom).sized({70, 100}),
                         Placement({-120, kUprightPagerY}, 1.0f, screen_anchors::kBottom).sized({100, 70}));
  phone_placement::place(next, Placement({380, kAcrossLevelGridY}, 1.0f, screen_anchors::kBottom).sized({70, 100}),
                         Placement({120, kUprightPagerY}, 1.0f, screen_anchors::kBottom).sized({100, 70}));
  phone_placement::place(pager.pageText->gameObject(), Placement({380, 40}, 1.0f, screen_anchors::kBottom),
                         Placement({0, kUprightPagerY}, 1.0f, screen_anchors::kBottom));
}

}  // namespace

void buildLevelSelectionScene() {
  PlayedLevel::clear();
  GameObject& managers = menu_widgets::managers();
  menu_widgets::backKey(managers, Ravelin::ExitDialogScene::OtherScene);
  ui_helpers_wiring::screenLayoutSwitch();
  auto& levels = managers.addComponent<LevelManager>();
  auto& screens = managers.addComponent<SelectionScreensManager>();
  Ref<SelectionScreensManager> target(screens);

  showroom::backdrop();
  GameObject& ui = menu_widgets::canvas("Canvas");
  GameObject& levelPanel = menu_widgets::panel(ui, "LevelSelectionPanel");
  phone_placement::placeTitle(menu_widgets::pinBelowBanner(
      menu_widgets::label(levelPanel, "Title", "Select Level", {0, 325}, {800, 70}, 48).gameObject()));
  auto& marker = managers.addComponent<Ravelin::NewestLevelMarker>();
  auto& pager = managers.addComponent<Ravelin::LevelPager>();  // after the LevelManager: see its start
  GameObject& grid = levelButtons(levelPanel, levels, marker, pager);
  levels.simpleButtonsParent = Ref<GameObject>(grid);
  pager.grid = Ref<GameObject>(grid);
  pager.newest = Ref<Ravelin::NewestLevelMarker>(marker);
  pageControls(levelPanel, pager);
  phone_placement::place(
      menu_widgets::pinToBottom(menu_widgets::withIcon(
                                menu_widgets::button(levelPanel, "HomeButton", "Home", {-420, -280}, {260, 80}), "Home")),
      Placement({-360, 40}, 0.8f, screen_anchors::kBottom), Placement({0, 184}, 0.8f, screen_anchors::kBottom))
      .onClick.add(target, &SelectionScreensManager::backToMainMenu);
  phone_placement::place(
      menu_widgets::pinToBottom(menu_widgets::withIcon(
                                menu_widgets::button(levelPanel, "GarageButton", "Garage", {0, -280}, {260, 80}), "Garage")),
      Placement({-130, 40}, 0.8f, screen_anchors::kBottom), Placement({0, 112}, 0.8f, screen_anchors::kBottom))
      .onClick.add(target, &SelectionScreensManager::backToGarage);
  phone_placement::place(
      menu_widgets::pinToBottom(menu_widgets::withIcon(
                                menu_widgets::button(levelPanel, "GameModesButton", "Game Modes", {420, -280}, {300, 80}),
                                "Play")),
      Placement({120, 40}, 0.8f, screen_anchors::kBottom), Placement({0, 40}, 0.8f, screen_anchors::kBottom))
      .onClick.add(target, &SelectionScreensManager::showGameModePanel);

  GameObject& modePanel = menu_widgets::panel(ui, "GameModePanel", false);
  phone_placement::placeTitle(menu_widgets::pinBelowBanner(
      menu_widgets::label(modePanel, "Title", "Game Modes", {0, 325}, {800, 70}, 48).gameObject()));
  engine::Button& freeMode = menu_widgets::withIcon(
      menu_widgets::button(modePanel, "FreeModeButton", "Free Mode", {0, 40}, {400, 120}), "Play");
  // Across a phone, free mode and its rule on the left, My Levels over Create on the right and
  // Levels at the bottom; upright one column, narrowed to the phone's width.
  phone_placement::place(freeMode, Placement({-250, 230}, 0.8f, screen_anchors::kBottom), Placement({0, 40}, 0.85f));
  freeMode.onClick.add(target, &SelectionScreensManager::startFreeMode);
  // While free mode is closed: a lock over the button and, under it, what opens it.
  GameObject& lock = menu_widgets::element(freeMode.gameObject(), "Lock", {0, 0}, {400, 120});
  auto& cover = lock.addComponent<engine::Image>();
  cover.setColor({kLockColor.r, kLockColor.g, kLockColor.b, 1.0f});  // the open button's caption stays hidden
  cover.setCornerRadius(freeMode.gameObject().getComponent<engine::Image>()->cornerRadius());
  cover.setRaycastTarget(false);
  menu_widgets::picture(lock, "Icon", "Lock", {-140, 0}, {56, 56});
  menu_widgets::label(lock, "Caption", "Free Mode", {40, 0}, {300, 120}, 28).setBold(true);
  phone_placement::place(
      menu_widgets::label(lock, "Rule", "Complete " + std::to_string(screens.levelToUnlockForFreeMode) + " levels to unlock",
                          {0, -95}, {600, 50}, 28),
      Placement({0, -95}), Placement({0, -95}).sized({440, 50}));
  screens.freeModeLock = Ref<GameObject>(lock);
  phone_placement::place(
      menu_widgets::withIcon(menu_widgets::button(modePanel, "MyLevelsButton", "My Levels", {0, -165}, {400, 90}), "Play"),
      Placement({250, 230}, 0.8f, screen_anchors::kBottom), Placement({0, -165}, 0.85f))
      .onClick.add(target, &SelectionScreensManager::showMyLevelsPanel);
  phone_placement::place(menu_widgets::withIcon(menu_widgets::button(modePanel, "CreateButton", "Create", {430, -165},
                                                                     {300, 90}), "Play"),
                         Placement({250, 140}, 0.8f, screen_anchors::kBottom), Placement({0, -275}))
      .onClick.add([] { openLevelEditor(LevelEditor::blank(), std::nullopt); });
  engine::Button& levelsButton = phone_placement::place(
      menu_widgets::pinToBottom(menu_widgets::button(modePanel, "BackButton", "Levels", {0, -280}, {260, 80})),
      Placement({0, 40}, 0.8f, screen_anchors::kBottom), Placement({0, 80}, 1.0f, screen_anchors::kBottom));
  levelsButton.onClick.add(target, &SelectionScreensManager::showLevelSelectionPanel);
  menu_widgets::closesOnBack(modePanel, levelsButton);

  screens.levelSelectionPanel = Ref<GameObject>(levelPanel);
  screens.gameModePanel = Ref<GameObject>(modePanel);
  screens.myLevelsPanel = Ref<GameObject>(MyLevelsPage::build(ui, managers, screens));
  menu_widgets::Dialog notice = menu_widgets::hiddenDialog(
      "NoticeScreen", "Complete " + std::to_string(screens.levelToUnlockForFreeMode) +
                          " levels to play free mode.");
  engine::Button& ok = menu_widgets::button(notice.panel, "OkButton", "OK", {0, -90}, {220, 80});
  ok.onClick.add(target, &SelectionScreensManager::NoticeOkButton);
  menu_widgets::closesOnBack(notice.root, ok);
  screens.noticeScreen = Ref<GameObject>(notice.root);
}
