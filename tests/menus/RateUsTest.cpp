/*
 * Tests when the rating prompt appears and what its buttons do. The first half works on a bare
 * scene with just the prompt component and calls it directly, so that the stored count can be
 * followed step by step. The second half opens the real result scene, where a completion triggers
 * the prompt, and taps the dialog's buttons. Both depend on the RateUsDialogCount preference,
 * which has to be set before the count is changed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/ObjectPath.h"
#include "level/GameController.h"
#include "menus/MenuFixture.h"
#include "menus/RateUsDialog.h"
#include "platform/device/Application.h"
#include "platform/device/UrlOpener.h"

namespace menus_test {
namespace {

using engine::GameObject;
using Ravelin::RateUsDialog;

// A scene with only the prompt, whose dialog template is a bare object.
class RateUsCountTest : public MenuFixture {
 protected:
  // The template's factory makes an object named RateUsDialog at the root of the scene, which is
  // what dialogs() looks for.
  RateUsCountTest() {
    loadSceneNow("Prompt", [] {
      GameObject::create("Prompt").addComponent<RateUsDialog>().rateUsDialogTemplate =
          engine::Prefab("RateUsDialog",
                         []() -> GameObject& { return GameObject::create("RateUsDialog"); });
    });
  }
  // Counts instances instead of checking for one, so a prompt that opened twice would show up as
  // 2.
  int dialogs() {
    int n = 0;
    for (GameObject* root : engine().activeScene().rootObjects())
      n += root->name() == "RateUsDialog";
    return n;
  }
};

// The two lists run parallel to the results, with one entry for each character, and must be as
// long as that string.
struct CountCase {
  const char* name;
  std::optional<int> stored;
  std::string results;       // '+' completion, '-' failure
  std::vector<int> counts;   // stored count after each result
  std::vector<int> dialogs;  // dialogs on screen after each result
  friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class RateUsSequenceTest : public RateUsCountTest, public testing::WithParamInterface<CountCase> {};

TEST_P(RateUsSequenceTest, CompletionsCountUpFailuresDownAndTheSecondNetCompletionAsks) {
  const CountCase& c = GetParam();
  if (c.stored) prefs().setInt("RateUsDialogCount", *c.stored);
  for (std::size_t i = 0; i < c.results.size(); ++i) {
    if (c.results[i] == '+') {
      RateUsDialog::Instance()->addRateUsCount();
    } else {
      RateUsDialog::Instance()->subtractRateUsCount();
    }
    EXPECT_EQ(prefs().getInt("RateUsDialogCount", -99), c.counts[i]) << "after result " << i;
    EXPECT_EQ(dialogs(), c.dialogs[i]) << "after result " << i;
  }
}

// Reaching 2 opens the dialog and sets the count back to 0. A fresh store goes 1, then 2, which is
// stored as 0. After a rating the count starts at -2, so four completions are needed: -1, 0, 1, 2.
// A stored 5 becomes 6 and still asks, so the threshold is "at least 2" and not "exactly 2".
// Failures have no lower limit in the runs tried.
INSTANTIATE_TEST_SUITE_P(
    Runs, RateUsSequenceTest,
    testing::Values(CountCase{"FreshStore", std::nullopt, "++", {1, 0}, {0, 1}},
                    CountCase{"FailureFirst", std::nullopt, "-+++", {-1, 0, 1, 0}, {0, 0, 0, 1}},
                    CountCase{"AfterRating", -2, "++++", {-1, 0, 1, 0}, {0, 0, 0, 1}},
                    CountCase{
                        "LongLosingRun", std::nullopt, "----", {-1, -2, -3, -4}, {0, 0, 0, 0}},
                    CountCase{"AboveTheThreshold", 5, "+", {0}, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateUsCountTest, EachChangeIsLogged) {
  RateUsDialog::Instance()->addRateUsCount();
  RateUsDialog::Instance()->subtractRateUsCount();
  EXPECT_EQ(log.count("Add Rate Us Count"), 1);
  EXPECT_EQ(log.count("Subtract Rate Us Count"), 1);
}

// ---- the dialog on the result screen -----------------------------------------------------------

class RateUsDialogTest : public MenuFixture {
 protected:
  // The result screen of a completion that brings the count to 2.
  void openWithDialog() {
    // One completion short of the threshold: opening the scene as a success adds the second, shows
    // the dialog and leaves the count at 0.
    prefs().setInt("RateUsDialogCount", 1);
    GameController::levelCompleteStatus = LevelCompleteStatus::Successful;
    open("GameComplete");
    ASSERT_TRUE(active("RateUsDialog"));
    ASSERT_EQ(prefs().getInt("RateUsDialogCount", -99), 0);
  }
};

TEST_F(RateUsDialogTest, RateOpensTheStorePageSetsTheCountBackAndKeepsTheDialog) {
  openWithDialog();
  tap("RateUsDialog/Panel/RateButton");
  // From -2 it takes four net completions before the player is asked again, twice as many as from
  // 0.
  EXPECT_EQ(prefs().getInt("RateUsDialogCount", -99), -2);
  EXPECT_EQ(engine::UrlOpener::openedUrls(),
            std::vector<std::string>{"market://details?id=" + engine::Application::identifier()});
  EXPECT_EQ(clicks(), 1);
  // The frame gives a removal the chance to take effect, so the dialog is shown to really stay.
  runFrames(1);
  EXPECT_TRUE(active("RateUsDialog"));
}

TEST_F(RateUsDialogTest, NotNowClosesTheDialogAndLeavesTheCount) {
  openWithDialog();
  tap("RateUsDialog/Panel/NotNowButton");
  EXPECT_EQ(clicks(), 1);
  runFrames(1);
  // Looks for the object itself, as the dialog must be gone and not just hidden. The frame before
  // is needed for its removal to finish.
  EXPECT_EQ(findObjectByPath("RateUsDialog"), nullptr);
  EXPECT_EQ(prefs().getInt("RateUsDialogCount", -99), 0);
  EXPECT_TRUE(active("Canvas/LevelCompleteScreen/NextLevelButton"));
}

}  // namespace
}  // namespace menus_test
