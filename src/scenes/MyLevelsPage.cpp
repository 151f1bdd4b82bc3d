/*
 * Lays out one card for each of the player's levels and answers the taps on them. build() reads
 * the ids once and binds each card to play() with its level's id, so the cards show the levels as
 * they stood when the page was built. What a tap does depends on a flag that the Edit button flips
 * through toggleEditing(). Both methods write to the same message text, so a hint and an error
 * replace each other. Elements are first built at their reference position and then given separate
 * places for a phone.
 */
#include "scenes/MyLevelsPage.h"

#include <cstdio>
#include <string>
#include <utility>

#include "foundation/GameServices.h"
#include "level/LevelRecords.h"
#include "menus/SelectionScreensManager.h"
#include "menus/StarRow.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "scenes/LevelEditorScene.h"
#include "scenes/MenuWidgets.h"
#include "scenes/MyLevels.h"
#include "scenes/PhonePlacement.h"
#include "scenes/ScreenAnchors.h"

using engine::GameObject;
using engine::Ref;

namespace {

constexpr int kCardsPerRow = 5;
constexpr engine::Vector2 kCardSize{200, 170};

// Phones, in units from the bottom centre: across, two rows of five low cards between the banner
// and the buttons; upright, five rows of two over the message and the buttons.
constexpr float kAcrossCardsY = 177.0f;
constexpr float kUprightCardsY = 486.0f;
constexpr engine::Vector2 kAcrossCard{194, 96};
// Five upright rows 140 apart make 4 * 140 + 132 = 692 units and two columns 190 + 180 = 370, the
// size build() gives the grid; changing a card's size or spacing means changing the grid with it.
constexpr engine::Vector2 kUprightCard{180, 132};

// Places card `slot` and its name, stars and best time for a phone held across and upright.
void placeCard(engine::Button& card, GameObject& face, int slot) {
  using Ravelin::Placement;
  // Slot 7 is column 2, row 1 across, at {0, -51}; upright it is column 1, row 3, at {95, -140}.
  const auto column = static_cast<float>(slot % kCardsPerRow), row = static_cast<float>(slot / kCardsPerRow);
  const auto uprightColumn = static_cast<float>(slot % 2), uprightRow = static_cast<float>(slot / 2);
  phone_placement::place(card, Placement({-400.0f + 200.0f * column, 51.0f - 102.0f * row}).sized(kAcrossCard),
                         Placement({-95.0f + 190.0f * uprightColumn, 280.0f - 140.0f * uprightRow}).sized(kUprightCard));
  // The parts must already exist under these names, which is why card() calls placeCard() last.
  auto part = [&face](const char* name) -> GameObject& { return face.transform().find(name)->gameObject(); };
  // Across, the name takes up to three lines over one of the stars beside the best time.
  phone_placement::place(part("Name"), Placement({0, 14}).sized({186, 62}), Placement({0, 30}).sized({170, 70}));
  phone_placement::place(part("Stars"), Placement({-62, -33}, 0.55f), Placement({0, -24}, 0.8f));
  phone_placement::place(part("Best"), Placement({32, -33}, 0.9f).sized({140, 26}), Placement({0, -50}).sized({170, 26}));
}

// Looks the time up by record number, not by the bare id, which could be a table level's number. A
// best of 12.34 gives "Best 12.3 s".
std::string bestTimeLine(int id) {
  const std::optional<float> best = LevelRecords::bestTime(MyLevels::record(id));
  if (!best) return "Not driven yet";
  char text[32];
  std::snprintf(text, sizeof text, "Best %.1f s", static_cast<double>(*best));
  return text;
}

// Card `slot` of the page for level `id`: its name, best stars and best time.
void card(GameObject& grid, MyLevelsPage& page, int slot, int id) {
  std::string error;
  // A level that can't be read still gets a card, named "Unreadable". The error is dropped here
  // because a tap loads the level again and play() then shows the reason.
  const std::optional<LevelLayout> layout = MyLevels::load(id, error);
  // Reference layout: slot 7 lands at {0, -110}. Columns 230 apart leave 30 between cards 200
  // wide, rows 185 apart leave 15 between cards 170 high.
  const engine::Vector2 at{-460.0f + 230.0f * static_cast<float>(slot % kCardsPerRow),
                           75.0f - 185.0f * static_cast<float>(slot / kCardsPerRow)};
  engine::Button& button = menu_widgets::button(grid, "MyLevel" + std::to_string(id), "", at, kCardSize);
  button.onClick.add(Ref<MyLevelsPage>(page), &MyLevelsPage::play, id);
  // The labels and stars hang on the button's first child, so placeCard() has to be handed that
  // same object to find them.
  GameObject& face = button.gameObject().transform().child(0)->gameObject();
  menu_widgets::label(face, "Name", layout ? layout->name : "Unreadable", {0, 42}, {190, 76}, 20).setBold(true);
  // The same record number as in bestTimeLine(), so the stars and the time belong to the same
  // level's runs.
  menu_widgets::starRow(face, "Stars", {0, -22}, 32).level = MyLevels::record(id);
  menu_widgets::label(face, "Best", bestTimeLine(id), {0, -62}, {190, 36}, 20);
  placeCard(button, face, slot);
}

}  // namespace

GameObject& MyLevelsPage::build(GameObject& canvas, GameObject& managers, Ravelin::SelectionScreensManager& screens) {
  // Made before anything else because the cards, the message and the Edit button are all tied to
  // this component.
  auto& page = managers.addComponent<MyLevelsPage>();
  GameObject& panel = menu_widgets::panel(canvas, "MyLevelsPanel", false);
  phone_placement::placeTitle(
      menu_widgets::pinBelowBanner(menu_widgets::label(panel, "Title", "My Levels", {0, 325}, {800, 70}, 48).gameObject()));
  using Ravelin::Placement;
  GameObject& grid = menu_widgets::element(panel, "Levels", {0, 10}, {1150, 400});
  phone_placement::place(grid, Placement({0, kAcrossCardsY}, 1.0f, screen_anchors::kBottom).sized({1000, 198}),
                         Placement({0, kUprightCardsY}, 1.0f, screen_anchors::kBottom).sized({370, 692}));
  const std::vector<int> ids = MyLevels::ids();
  if (ids.empty()) {
    phone_placement::place(menu_widgets::label(panel, "Empty", "No levels of your own yet.", {0, 10}, {900, 80}, 36),
                           Placement({0, 10}), Placement({0, 10}).sized({360, 120}));
  }
  // Slots follow the order of the ids, oldest first. The grid has room for MyLevels::kMaxLevels
  // cards; an eleventh would be placed at y -153 across, below the grid's lower edge at -99.
  for (std::size_t i = 0; i < ids.size(); ++i) card(grid, page, static_cast<int>(i), ids[i]);
  // Across, the buttons on the left of the bottom row and the message beside them; upright, the
  // message over the two buttons.
  page.message = Ref<engine::Text>(phone_placement::place(
      menu_widgets::label(panel, "Message", "", {0, -222}, {1000, 30}, 22),
      Placement({280, 38}, 1.0f, screen_anchors::kBottom).sized({440, 64}),
      Placement({0, 105}, 1.0f, screen_anchors::kBottom).sized({370, 60})));
  engine::Button& back = menu_widgets::pinToBottom(menu_widgets::button(panel, "BackButton", "Back", {0, -280}, {260, 80}));
  back.onClick.add(Ref<Ravelin::SelectionScreensManager>(screens), &Ravelin::SelectionScreensManager::showGameModePanel);
  menu_widgets::closesOnBack(panel, back);
  engine::Button& edit = menu_widgets::pinToBottom(menu_widgets::button(panel, "EditButton", "Edit", {330, -280}, {260, 80}));
  edit.onClick.add(Ref<MyLevelsPage>(page), &MyLevelsPage::toggleEditing);
  phone_placement::place(back, Placement({-300, 38}, 0.8f, screen_anchors::kBottom),
                         Placement({-88, 38}, 0.8f, screen_anchors::kBottom).sized({200, 80}));
  phone_placement::place(edit, Placement({-70, 38}, 0.8f, screen_anchors::kBottom),
                         Placement({88, 38}, 0.8f, screen_anchors::kBottom).sized({200, 80}));
  return panel;
}

void MyLevelsPage::toggleEditing() {
  editing_ = !editing_;
  // Turning editing off also wipes an error that play() left here.
  if (message) message->setText(editing_ ? "Tap a level to edit it" : "");
}

void MyLevelsPage::play(int id) {
  std::string error;
  // Loaded only while editing; otherwise this stays empty and the tap falls through to playing.
  std::optional<LevelLayout> edited = editing_ ? MyLevels::load(id, error) : std::nullopt;
  if (edited) {
    openLevelEditor(std::move(*edited), id);
    return;
  }
  // With editing on, this point is reached only when the load above failed. The test then stops
  // before MyLevels::play(), so a failed edit never starts the level, and `error` holds the reason
  // from whichever call failed.
  if (editing_ || !MyLevels::play(id, error)) {
    engine::Log::error(error);
    if (message) message->setText("This level can't be read: " + error);
    return;
  }
  // Comes after MyLevels::play() has succeeded, since that call chooses the level the gameplay
  // scene will build.
  if (auto screens = Ravelin::SelectionScreensManager::Instance()) screens->startGamePlay();
}
