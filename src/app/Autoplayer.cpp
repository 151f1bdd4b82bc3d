/*
 * Plays levels in table order by advancing the session's frames and checking what the screen
 * shows. play() waits for the main menu, then runs openLevel(), driveLevel() and
 * leaveResultScreen() for each level, in that order because each relies on the scene the one
 * before it reached. A step that fails logs the reason and returns false or nullopt, which ends
 * the loop. Waits for scenes and for a level's end are bounded by the real clock, so a stuck game
 * can't hold the bot forever.
 */
#include "app/Autoplayer.h"

#include <cstdio>
#include <ostream>

#include "app/AutomationCommand.h"
#include "app/AutomationSession.h"
#include "app/LevelDriver.h"
#include "app/ObjectPath.h"
#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "level/LevelTable.h"
#include "level/RunRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/PrefStore.h"

namespace {

using Ravelin::PrefsConstants;

// Buttons the bot taps, by object path.
constexpr const char* kWelcomeBonusButton = "WelcomeBonusDialog/Panel/ClaimButton";
constexpr const char* kPlayButton = "Canvas/MainPanel/PlayButton";
constexpr const char* kObjectiveOkButton = "Canvas/ObjectivePanel/OkButton";
constexpr const char* kRateUsLaterButton = "RateUsDialog/Panel/NotNowButton";
constexpr const char* kNextLevelButton = "Canvas/LevelCompleteScreen/NextLevelButton";
constexpr const char* kPreviousPageButton = "Canvas/LevelSelectionPanel/PreviousPageButton";
constexpr const char* kNextPageButton = "Canvas/LevelSelectionPanel/NextPageButton";
std::string levelButton(int level) {
  return "Canvas/LevelSelectionPanel/Levels/Level" + std::to_string(level);
}

// The limit applies to each waitForScene() call separately, so opening one level may take longer
// than this in total.
constexpr double kSceneTimeout = 15.0;  // real seconds a menu step may take

// A missing object counts as hidden, so callers can ask about dialogs that the current scene may
// not have.
bool visible(const char* path) {
  engine::GameObject* go = findObjectByPath(path);
  return go && go->activeInHierarchy();
}

bool shows(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

}  // namespace

Autoplayer::Autoplayer(engine::Engine& engine, AutomationSession& session, std::ostream& out)
    : engine_(engine), session_(session), out_(out) {}

int Autoplayer::play(int levels) {
  const int total = static_cast<int>(levelTable().size());
  // Zero, a negative number or one above the table size means the whole table: with 20 levels, 0,
  // -1 and 25 all give 20. An empty table gives 0, which the final return reports as 1.
  const int count = levels <= 0 || levels > total ? total : levels;
  int completed = 0;
  if (!waitForScene(PrefsConstants::MAIN_MENU_SCENE_NAME(), kSceneTimeout)) return 1;
  session_.advanceFrames(1);
  for (int level = 0; level < count; ++level) {
    if (!openLevel(level)) break;
    std::optional<Outcome> outcome = driveLevel(level);
    if (!outcome) break;
    auto& store = engine::PrefStore::active();
    const LevelLayout& layout = levelTable()[static_cast<std::size_t>(level)];
    // The stars the game awarded, from its own clock.
    const RunRecorder::Run& run = RunRecorder::lastRun();
    // The last run may belong to another level, so its stars and scratches are used only when the
    // level matches and both the panel and the recorder say completed. Otherwise the line prints 0
    // for both.
    const bool recorded = outcome->completed && run.completed && run.level == level;
    const int stars = recorded ? run.stars : 0;
    const int scratches = recorded ? run.scratches : 0;
    char line[192];
    std::snprintf(line, sizeof line, "level %d: %s, %.1f s of %g s, %d star%s, %d scratch%s, coins %d", level,
                  outcome->completed ? "Successful" : "Fail", outcome->secondsUsed,
                  static_cast<double>(layout.levelTime), stars, stars == 1 ? "" : "s", scratches,
                  scratches == 1 ? "" : "es", store.getInt(PrefsConstants::TOTAL_COINS));
    out_ << line << std::endl;
    // A failed level ends the run, but only after its summary line is printed.
    if (!outcome->completed) break;
    ++completed;
    // The level is already counted here, so if leaving the last result screen fails, play() still
    // returns 0.
    if (!leaveResultScreen()) break;
  }
  auto& store = engine::PrefStore::active();
  out_ << "autoplay: " << completed << " of " << count << " levels completed, coins "
       << store.getInt(PrefsConstants::TOTAL_COINS) << ", unlocked "
       << store.getInt(PrefsConstants::UNLOCKED_LEVELS_COUNT) << std::endl;
  return count > 0 && completed == count ? 0 : 1;
}

bool Autoplayer::waitForScene(const std::string& name, double realSeconds) {
  const double until = engine::Time::realtimeSinceStartup() + realSeconds;
  // The name is tested before any frame runs, so a scene that is already open costs no frame. A
  // quit request ends the wait with the same error line as a timeout.
  while (engine_.activeScene().name() != name) {
    if (engine::Time::realtimeSinceStartup() > until || engine_.quitRequested()) {
      engine::Log::error("autoplay: the scene '" + name + "' did not open within " +
                         std::to_string(static_cast<int>(realSeconds)) + " s");
      return false;
    }
    session_.advanceFrames(1);
  }
  return true;
}

bool Autoplayer::tap(const std::string& path) {
  AutomationCommand command;
  AutomationCommand::parse("tap " + path, 0, command);
  std::string error;
  if (session_.run(command, error)) return true;
  engine::Log::error("autoplay: " + error);
  return false;
}

bool Autoplayer::openLevel(int level) {
  // Only the first level normally starts from the main menu; after a result screen this block is
  // skipped and the wait below covers the change to the level selection.
  if (engine_.activeScene().name() == PrefsConstants::MAIN_MENU_SCENE_NAME()) {
    if (visible(kWelcomeBonusButton) && !tap(kWelcomeBonusButton)) return false;
    if (!tap(kPlayButton)) return false;
  }
  if (!waitForScene(PrefsConstants::LEVEL_SELECTION_SCENE_NAME(), kSceneTimeout)) return false;
  session_.advanceFrames(1);
  if (!levelTable()[static_cast<std::size_t>(level)].available) {
    engine::Log::error("autoplay: level " + std::to_string(level) + " is unavailable");
    return false;
  }
  if (!turnToPageOf(level) || !tap(levelButton(level))) return false;
  if (!waitForScene(PrefsConstants::GAMEPLAY_SCENE_NAME(), kSceneTimeout)) return false;
  session_.advanceFrames(1);  // the controller's first frame sets the level up
  // An objective panel that isn't showing counts as success, since there is nothing to dismiss.
  return !visible(kObjectiveOkButton) || tap(kObjectiveOkButton);
}

// Finds the lowest level whose button shows and turns toward the wanted one. For level 7, a page
// starting at 12 turns back and a page starting at 0 turns forward. It gives up after as many
// turns as there are levels, or when no level button shows at all.
bool Autoplayer::turnToPageOf(int level) {
  const int total = static_cast<int>(levelTable().size());
  // A page of the grid shows at a time; the first button shown tells which way to turn.
  for (int turns = 0; !visible(levelButton(level).c_str()); ++turns) {
    int first = 0;
    while (first < total && !visible(levelButton(first).c_str())) ++first;
    if (turns == total || first == total) {
      engine::Log::error("autoplay: no page of the level selection shows level " + std::to_string(level));
      return false;
    }
    if (!tap(first > level ? kPreviousPageButton : kNextPageButton)) return false;
  }
  return true;
}

std::optional<Autoplayer::Outcome> Autoplayer::driveLevel(int level) {
  auto controller = GameController::Instance();
  if (!controller || !controller->currentVehicle) {
    engine::Log::error("autoplay: level " + std::to_string(level) + " has no vehicle to drive");
    return std::nullopt;
  }
  const double startedAt = engine::Time::time();
  LevelDriver driver(*controller);
  // Real time, with slack over the level's own limit: a levelTime of 60 allows 60 * 1.5 + 10 = 100
  // seconds before the level counts as never ending.
  const double until = engine::Time::realtimeSinceStartup() +
                       levelTable()[static_cast<std::size_t>(level)].levelTime * 1.5 + 10.0;
  // The level has ended once the controller shows its complete or failed panel.
  while (controller && !shows(controller->gameCompleteDialog) &&
         !shows(controller->gameFailedDialog)) {
    if (engine::Time::realtimeSinceStartup() > until || engine_.quitRequested()) {
      engine::Log::error("autoplay: level " + std::to_string(level) + " did not end");
      return std::nullopt;
    }
    // The inputs are applied before the frame that consumes them, so each decision rests on the
    // state the previous frame left.
    holdInputs(driver.decide(*controller));
    session_.advanceFrames(1);
  }
  // Replaces the last driving decision with empty inputs before the frames that wait for the
  // result scene.
  holdInputs({});
  Outcome outcome;
  outcome.completed = controller && shows(controller->gameCompleteDialog);
  // Taken before the wait below, so the change to the result scene doesn't add to the level's
  // time.
  outcome.secondsUsed = engine::Time::time() - startedAt;
  if (!waitForScene(PrefsConstants::GAME_COMPLETE_SCENE_NAME(), kSceneTimeout)) return std::nullopt;
  return outcome;
}

void Autoplayer::holdInputs(const DriveInputs& inputs) { inputs.applyTo(engine_.input()); }

bool Autoplayer::leaveResultScreen() {
  // Gives the result scene one frame before its dialogs are looked up. The rating dialog, if it
  // shows, is dismissed before the next-level button is tapped.
  session_.advanceFrames(1);
  if (visible(kRateUsLaterButton) && !tap(kRateUsLaterButton)) return false;
  return tap(kNextLevelButton);
}
