/*
 * Every page change, whether from start, a page button or a swipe, goes through showPage, which
 * clamps the number, stores it in page_ and brings the buttons, text and focus into line with it.
 * Callers may therefore ask for a page one past either end. Between frames, update keeps the one
 * pointer it follows in swipe_, from its press on the grid to its release.
 */
#include "menus/LevelPager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/GameServices.h"
#include "menus/NewestLevelMarker.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

namespace Ravelin {
namespace {
constexpr float kSwipeShare = 0.125f;  // of the grid's width: a drag that far sideways turns the page
}  // namespace

int LevelPager::pageCount() const {
  const int count = static_cast<int>(buttons.size());
  // Rounds up: 20 buttons give (20 + 9) / 10 = 2 pages and 21 give 3. No buttons give 9 / 10 = 0,
  // raised to 1 so that the clamp in showPage keeps a valid range.
  return std::max(1, (count + kLevelsPerPage - 1) / kLevelsPerPage);
}

void LevelPager::start() {
  const int level = newest ? newest->newest() : 0;
  // The -1 of a marker without marks becomes 0; level 13 opens page 13 / 10 = 1, the second.
  showPage(std::max(level, 0) / kLevelsPerPage);
}

void LevelPager::showPage(int page) {
  const int pages = pageCount();
  page_ = std::clamp(page, 0, pages - 1);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // An empty slot is skipped but still counts as a position, so later buttons stay on their own
    // page.
    if (buttons[i]) buttons[i]->setActive(static_cast<int>(i) / kLevelsPerPage == page_);
  }
  if (pageText) {
    pageText->setText(std::to_string(page_ + 1) + " / " + std::to_string(pages));
    pageText->gameObject().setActive(pages > 1);
  }
  engine::UiEventSystem& events = engine::UiEventSystem::install();
  const bool canGo[] = {page_ > 0, page_ + 1 < pages};
  const engine::Ref<engine::Button>* turns[] = {&previousButton, &nextButton};
  for (int way = 0; way < 2; ++way) {
    const engine::Ref<engine::Button>& button = *turns[way];
    if (!button) continue;
    button->gameObject().setActive(pages > 1);
    button->setInteractable(canGo[way]);
    // The focus ring on a page button that now leads nowhere moves to the other one.
    const engine::Ref<engine::Button>& other = *turns[1 - way];
    if (!canGo[way] && other && events.focusedObject() == &button->gameObject()) events.setFocus(&other->gameObject());
  }
}

void LevelPager::nextPage() {
  GameServices::playClickSound();
  showPage(page_ + 1);
}

void LevelPager::previousPage() {
  GameServices::playClickSound();
  showPage(page_ - 1);
}

void LevelPager::update() {
  if (!grid || !grid->activeInHierarchy() || pageCount() < 2) {
    // Forgets a press made before the grid was hidden, so its release cannot turn a page later.
    swipe_.reset();
    return;
  }
  const engine::Rect area = grid->getComponent<engine::RectTransform>()->screenRect();
  const engine::UiEventSystem& events = engine::UiEventSystem::install();
  for (const engine::Pointer& pointer : engine::Engine::current().input().pointers()) {
    if (pointer.down && !swipe_ && area.contains(pointer.position)) {
      // Only where the grid is on top: not through a dialog over it.
      const engine::GameObject* hit = events.raycast(pointer.position);
      if (hit && hit->transform().isChildOf(grid->transform())) {
        swipe_ = Swipe{pointer.id, pointer.position};
      }
    }
    // The release of another pointer is ignored, so a second finger cannot end the first one's
    // swipe.
    if (!pointer.up || !swipe_ || swipe_->pointer != pointer.id) continue;
    const engine::Vector2 moved = pointer.position - swipe_->from;
    swipe_.reset();
    // On a grid 800 pixels wide the drag must cover 100 pixels sideways, and more sideways than up
    // or down: 120 across with 130 down turns nothing.
    if (std::abs(moved.x) >= kSwipeShare * area.width && std::abs(moved.x) > std::abs(moved.y)) {
      showPage(page_ + (moved.x < 0.0f ? 1 : -1));
    }
  }
}

}  // namespace Ravelin
