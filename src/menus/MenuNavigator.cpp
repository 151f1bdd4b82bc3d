/*
 * Turns one navigation input per frame into a focus move or a click. update gathers the focusable
 * objects within focusScope, finds the current one among them and lets focusAfter choose the next
 * from their screen rectangles. The candidates are collected afresh for each input, so buttons
 * that appear or vanish between key presses need no registration. Focus itself lives in the
 * UiEventSystem, not here.
 */
#include "menus/MenuNavigator.h"

#include <algorithm>
#include <vector>

#include "menus/BackKeyTarget.h"
#include "level/GameController.h"
#include "menus/GamePlayButtonHandler.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

namespace Ravelin {
namespace {

std::vector<engine::GameObject*> candidates() {
  if (engine::GameObject* scope = MenuNavigator::focusScope()) return engine::focusableObjects(*scope);
  std::vector<engine::GameObject*> all;
  for (engine::Canvas* canvas : engine::Canvas::rootCanvasesInDrawOrder()) {
    for (engine::GameObject* object : engine::focusableObjects(canvas->gameObject())) all.push_back(object);
  }
  return all;
}

}  // namespace

engine::GameObject* MenuNavigator::focusScope() {
  // Back targets come first, so a dialog opened over the pause screen takes the focus from it.
  if (BackKeyTarget* target = BackKeyTarget::topmost()) return &target->gameObject();
  // The gameplay panels hold the game without a back target of their own.
  auto open = [](const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); };
  if (auto buttons = GamePlayButtonHandler::Instance(); buttons && open(buttons->pauseScreen)) {
    return buttons->pauseScreen.get();
  }
  if (auto controller = GameController::Instance()) {
    for (const auto* panel : {&controller->gameCompleteDialog, &controller->gameFailedDialog, &controller->objectiveScreen}) {
      if (open(*panel)) return panel->get();
    }
  }
  return nullptr;
}

bool MenuNavigator::navigates() {
  const auto buttons = GamePlayButtonHandler::Instance();
  // Scenes without a gameplay handler, such as menus, can always navigate.
  return !buttons || !buttons->isDriving();
}

void MenuNavigator::update() {
  const engine::NavigationMove move = engine::navigationMoveFrom(engine::Engine::current().input());
  if (move == engine::NavigationMove::None || !navigates()) return;
  engine::UiEventSystem& events = engine::UiEventSystem::install();
  const std::vector<engine::GameObject*> targets = candidates();
  std::vector<engine::Rect> rects;
  // Keeps rects parallel to targets, so an index from focusAfter is valid in both. Every candidate
  // must have a RectTransform, as the result is dereferenced unchecked.
  for (const engine::GameObject* t : targets) rects.push_back(t->getComponent<engine::RectTransform>()->screenRect());
  const auto at = std::find(targets.begin(), targets.end(), events.focusKeptObject());
  // Becomes -1 when nothing holds the focus or its holder lies outside the current scope, for
  // example behind a newly opened dialog.
  const int current = at == targets.end() ? -1 : static_cast<int>(at - targets.begin());
  // A key on a ring the pointer hid first brings it back where it was.
  if (current >= 0 && !events.focusedObject()) {
    // Uses up the key: even Press only restores the ring here, and a second press clicks.
    events.setFocus(*at);
    return;
  }
  if (move == engine::NavigationMove::Press && current >= 0) {
    events.clickObject(**at);
    return;
  }
  const int next = engine::focusAfter(rects, current, move);
  // A negative index means no target was chosen and clears the focus.
  events.setFocus(next < 0 ? nullptr : targets[static_cast<std::size_t>(next)]);
}

}  // namespace Ravelin
