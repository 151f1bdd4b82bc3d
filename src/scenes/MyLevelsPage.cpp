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

using engine::GameObject;
using engine::Ref;

namespace {

constexpr int kCardsPerRow = 5;
constexpr engine::Vector2 kCardSize{200, 170};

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
  const std::optional<LevelLayout> layout = MyLevels::load(id, error);
  const engine::Vector2 at{-460.0f + 230.0f * static_cast<float>(slot % kCardsPerRow),
                           75.0f - 185.0f * static_cast<float>(slot / kCardsPerRow)};
  engine::Button& button = menu_widgets::button(grid, "MyLevel" + std::to_string(id), "", at, kCardSize);
  button.onClick.add(Ref<MyLevelsPage>(page), &MyLevelsPage::play, id);
  GameObject& face = button.gameObject().transform().child(0)->gameObject();
  menu_widgets::label(face, "Name", layout ? layout->name : "Unreadable", {0, 42}, {190, 76}, 20).setBold(true);
  menu_widgets::starRow(face, "Stars", {0, -22}, 32).level = MyLevels::record(id);
  menu_widgets::label(face, "Best", bestTimeLine(id), {0, -62}, {190, 36}, 20);
}

}  // namespace

GameObject& MyLevelsPage::build(GameObject& canvas, GameObject& managers, Ravelin::SelectionScreensManager& screens) {
  auto& page = managers.addComponent<MyLevelsPage>();
  GameObject& panel = menu_widgets::panel(canvas, "MyLevelsPanel", false);
  menu_widgets::pinBelowBanner(menu_widgets::label(panel, "Title", "My Levels", {0, 325}, {800, 70}, 48).gameObject());
  GameObject& grid = menu_widgets::element(panel, "Levels", {0, 10}, {1150, 400});
  const std::vector<int> ids = MyLevels::ids();
  if (ids.empty()) {
    menu_widgets::label(panel, "Empty", "No levels of your own yet.", {0, 10}, {900, 80}, 36);
  }
  for (std::size_t i = 0; i < ids.size(); ++i) card(grid, page, static_cast<int>(i), ids[i]);
  page.message = Ref<engine::Text>(menu_widgets::label(panel, "Message", "", {0, -222}, {1000, 30}, 22));
  engine::Button& back = menu_widgets::pinToBottom(menu_widgets::button(panel, "BackButton", "Back", {0, -280}, {260, 80}));
  back.onClick.add(Ref<Ravelin::SelectionScreensManager>(screens), &Ravelin::SelectionScreensManager::showGameModePanel);
  menu_widgets::closesOnBack(panel, back);
  menu_widgets::pinToBottom(menu_widgets::button(panel, "EditButton", "Edit", {330, -280}, {260, 80}))
      .onClick.add(Ref<MyLevelsPage>(page), &MyLevelsPage::toggleEditing);
  return panel;
}

void MyLevelsPage::toggleEditing() {
  editing_ = !editing_;
  if (message) message->setText(editing_ ? "Tap a level to edit it" : "");
}

void MyLevelsPage::play(int id) {
  std::string error;
  std::optional<LevelLayout> edited = editing_ ? MyLevels::load(id, error) : std::nullopt;
  if (edited) {
    openLevelEditor(std::move(*edited), id);
    return;
  }
  if (editing_ || !MyLevels::play(id, error)) {
    engine::Log::error(error);
    if (message) message->setText("This level can't be read: " + error);
    return;
  }
  if (auto screens = Ravelin::SelectionScreensManager::Instance()) screens->startGamePlay();
}
