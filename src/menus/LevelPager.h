#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Ravelin {

class NewestLevelMarker;

/// Shows the level grid a page of ten buttons at a time: first the page of the newest unlocked
/// level, the others through the previous and next page buttons or a sideways swipe across the
/// grid. The buttons of the other pages are inactive, so no tap or focus reaches them. With a
/// single page the page buttons and text hide.
class LevelPager : public engine::Component {
 public:
  static constexpr int kLevelsPerPage = 10;

  std::vector<engine::Ref<engine::GameObject>> buttons;  // index = level number
  engine::Ref<engine::GameObject> grid;                  // the buttons' parent; swipes start on it
  engine::Ref<engine::Button> previousButton;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Text> pageText;                    // "1 / 2"
  engine::Ref<NewestLevelMarker> newest;                 // its level's page opens; the first without

  /// Shows the newest level's page. Hazard: LevelManager's start collects only active buttons,
  /// so the pager must be created after the LevelManager (starts run in creation order).
  void start() override;
  /// Turns the page when a pointer that went down on the grid comes up an eighth of the grid's
  /// width or more to the side: leftwards the next page, rightwards the previous.
  void update() override;

  /// Returns the page shown, from 0.
  int page() const { return page_; }
  /// Returns the number of pages; 1 without buttons.
  int pageCount() const;
  /// Shows page `page`, clamped to the pages there are: its buttons, the page text and the page
  /// buttons that still lead somewhere (the others take no taps).
  void showPage(int page);
  /// Clicks and shows the next page; nothing more on the last.
  void nextPage();
  /// Clicks and shows the previous page; nothing more on the first.
  void previousPage();

 private:
  struct Swipe {
    int pointer;
    engine::Vector2 from;  // screen pixels
  };
  std::optional<Swipe> swipe_;
  int page_ = 0;
};

}  // namespace Ravelin
