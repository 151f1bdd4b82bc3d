/*
 * Tests a level's gates for clearance, then has the installed checker drive it, and shows the
 * outcome. check() copies the level and hands its text to the checker; update() then polls until
 * the run ends, and showVerdict() stores the result. useTimes() needs both that stored verdict and
 * the copied level, so it does nothing before a check has finished. running_ tells update()
 * whether to poll and onDestroy() whether there is a run to cancel.
 */
#include "scenes/EditorCheckPanel.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "foundation/GameServices.h"
#include "level/LevelWriter.h"
#include "platform/core/Log.h"
#include "platform/device/TextInput.h"
#include "scenes/CheckpointClearance.h"
#include "scenes/EditorSession.h"
#include "scenes/LevelChecker.h"
#include "scenes/MyLevels.h"

using Ravelin::GameServices;

namespace {

// `level` with `like`'s times: an edit of the times alone leaves a check standing.
LevelLayout withTimesOf(LevelLayout level, const LevelLayout& like) {
  level.levelTime = like.levelTime;
  level.stars = like.stars;
  return level;
}

std::string joined(const std::vector<std::string>& reasons) {
  std::string text;
  // Two reasons "A" and "B" become "A. B."; the list must not be empty, or a lone full stop would
  // be left.
  for (const std::string& reason : reasons) text += (text.empty() ? "" : ". ") + reason;
  return text + ".";
}

}  // namespace

void EditorCheckPanel::start() { place(); }

void EditorCheckPanel::update() {
  // Placed before the early return, so the panel also hides and comes back around typing when no
  // check runs.
  place();
  LevelChecker* checker = LevelChecker::installed();
  if (!running_ || !checker) return;
  const LevelChecker::State state = checker->poll();
  if (state.running) {
    char line[80];
    // Adding 0.5 before the cast rounds to the nearest percent: 0.426 gives 43.1, shown as 43%.
    std::snprintf(line, sizeof line, "Checking: the drivers try the level... %d%%",
                  static_cast<int>(state.progress * 100.0 + 0.5));
    show(line, state.progress);
    return;
  }
  // Cleared first, so the outcome is handled once and later updates don't poll for it again.
  running_ = false;
  if (state.verdict) {
    showVerdict(*state.verdict);
  } else {
    engine::Log::error("Check: " + state.error);
    show("The check failed: " + state.error, 0.0);
  }
}

void EditorCheckPanel::onDestroy() {
  if (LevelChecker* checker = LevelChecker::installed(); checker && running_) checker->cancel();
  running_ = false;
}

void EditorCheckPanel::check() {
  GameServices::playClickSound();
  panelShown_ = true;
  useShown_ = false;
  place();
  const LevelLayout& level = EditorSession::editor().level();
  checked_ = level;
  // Drops the last verdict, so its times can't be used for the level now being checked.
  verdict_.reset();
  CheckVerdict blocked;
  blocked.reasons = CheckpointClearance::blocked(level);
  if (!blocked.fair()) {  // no need to drive
    showVerdict(blocked);
    return;
  }
  LevelChecker* checker = LevelChecker::installed();
  std::string error;
  if (!checker) {
    show(kNoChecker, 0.0);
  } else if (!checker->start(LevelWriter::text(level), error)) {
    engine::Log::error("Check: " + error);
    show(error, 0.0);
  } else {
    running_ = true;
    show("Checking: the drivers try the level... 0%", 0.0);
  }
}

void EditorCheckPanel::useTimes() {
  GameServices::playClickSound();
  LevelEditor& editor = EditorSession::editor();
  if (!verdict_ || !verdict_->fair() || !checked_) return;
  // Both sides carry the checked level's times here, so a level whose countdown alone went from 30
  // to 35 s still counts as unchanged, while a moved prop does not.
  if (withTimesOf(editor.level(), *checked_) != *checked_) {
    show("The level changed since its check: check it again", 0.0);
    useShown_ = false;
    place();
    return;
  }
  editor.setTimes(verdict_->time, StarTimes{verdict_->twoStars, verdict_->threeStars});
  std::string message;
  const bool kept = EditorSession::save(message);
  // Only a level that was saved is marked, and the id is read only then.
  if (kept) MyLevels::markChecked(*EditorSession::id());
  if (controls) controls->redraw();
  char line[160];
  std::snprintf(line, sizeof line, "Times set: %.1f s, stars %.1f / %.1f s\n%s",
                static_cast<double>(verdict_->time), static_cast<double>(verdict_->twoStars),
                static_cast<double>(verdict_->threeStars),
                kept ? "Saved and checked: Copy code shares it" : message.c_str());
  show(line, 1.0);
  useShown_ = false;
  place();
}

void EditorCheckPanel::show(const std::string& text, double progress) {
  if (result) result->setText(text);
  if (bar) bar->setFillAmount(static_cast<float>(progress));
}

void EditorCheckPanel::showVerdict(const CheckVerdict& verdict) {
  // Unfair verdicts are stored too; useTimes() turns them away by fair().
  verdict_ = verdict;
  if (!verdict.fair()) {
    show("Unfair: " + joined(verdict.reasons), 0.0);
    return;
  }
  std::string below = verdict.note.empty() ? "Measured on " + std::to_string(verdict.runs) + " drives" : verdict.note;
  // The text is never empty here, as an empty note was replaced by the drive count. The cast to
  // unsigned char matters because toupper is undefined for negative values other than EOF.
  below[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(below[0])));
  char line[200];
  std::snprintf(line, sizeof line, "Fair: %.1f s, stars %.1f / %.1f s\n%s",
                static_cast<double>(verdict.time), static_cast<double>(verdict.twoStars),
                static_cast<double>(verdict.threeStars), below.c_str());
  show(line, 1.0);
  useShown_ = true;
  place();
}

void EditorCheckPanel::place() {
  // A note's entry takes the view's top, where the panel stands on a phone held across.
  const bool typing = engine::TextInput::active();
  if (panel) panel->setActive(panelShown_ && !typing);
  if (useButton) useButton->gameObject().setActive(useShown_ && !typing);
}
