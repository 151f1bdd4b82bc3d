/*
 * Tests the level selection scene from two sides. The first half opens the full scene, taps its
 * buttons by object path and reads back stored preferences, active panels and the current scene's
 * name. The second half builds small button grids by hand and lets a LevelManager run over them
 * for a frame. Preferences carry the state in both directions: a test stores the progress before
 * the scene opens, and a tap leaves its choice and its target scene there. Tests that leave the
 * scene stop at the loading scene and don't wait for the target.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "app/AutomationCommand.h"
#include "app/ObjectPath.h"
#include "menus/HelperFunctions.h"
#include "menus/LevelManager.h"
#include "menus/MenuFixture.h"
#include "menus/SelectionScreensManager.h"
#include "platform/ui/Button.h"

namespace menus_test {
namespace {

using engine::GameObject;
using engine::Ref;
using Ravelin::LevelManager;

// Level indices run from 0 to 19, so 20 used as an index lies one past the last button.
constexpr int kLevels = 20;  // the shipped levels (assets/levels/index.json)
const std::string kLevelPanel = "Canvas/LevelSelectionPanel/";
const std::string kModePanel = "Canvas/GameModePanel/";

std::string levelButton(int i) { return kLevelPanel + "Levels/Level" + std::to_string(i); }

class LevelSelectionTest : public MenuFixture {
 protected:
  // A path that leads to no object counts as not interactable. An object that is found must carry
  // a Button.
  bool interactable(const std::string& path) {
    GameObject* object = find(path);
    return object && object->getComponent<engine::Button>()->interactable();
  }
  // Call this straight after the tap. The target is expected in the preferences before another
  // frame runs, while the scene change itself needs that one frame.
  void expectThroughLoadingTo(const std::string& target) {
    EXPECT_EQ(prefs().getString("SceneToLoad", ""), target);
    runFrames(1);
    EXPECT_EQ(sceneName(), "Loading");
  }
};

struct LockCase {
  const char* name;
  // An empty value leaves the key unwritten, as in a new store, which isn't the same as storing 0.
  std::optional<int> unlocked;
  // Index of the last open level, itself included. It may be kLevels, past the last button, which
  // means that no level is locked.
  int lastOpen;
  friend void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }
};

class LevelLockTest : public LevelSelectionTest, public testing::WithParamInterface<LockCase> {};

TEST_P(LevelLockTest, LevelsUpToTheUnlockedOneAreOpenAndTheRestShowTheirLock) {
  // The progress has to be stored before the scene opens, because the locks are checked right
  // after opening, with nothing in between to refresh them.
  if (GetParam().unlocked) prefs().setInt("UnlockedLevelsCount", *GetParam().unlocked);
  open("LevelSelection");

  EXPECT_EQ(prefs().getInt("TotalLevels", -1), kLevels);
  for (int i = 0; i < kLevels; ++i) {
    // With 3 unlocked, levels 0 to 3 are open, four in all, and levels 4 to 19 are locked.
    const bool open = i <= GetParam().lastOpen;
    EXPECT_EQ(interactable(levelButton(i)), open) << "level " << i;
    // Its own flag: a lock on a page not shown is hidden with its page.
    GameObject* lock = find(levelButton(i) + "/Lock");
    // A locked level needs a lock that exists and is switched on. For an open level the lock's own
    // flag has to be off.
    EXPECT_EQ(lock && lock->activeSelf(), !open) << "level " << i;
  }
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

// The stored number is itself an open index, so 0 still opens level 0. Both 20 and 50 open all the
// buttons, which shows that a count beyond the grid does no harm.
INSTANTIATE_TEST_SUITE_P(Progress, LevelLockTest,
                         testing::Values(LockCase{"FreshStore", std::nullopt, 0},
                                         LockCase{"ThreeUnlocked", 3, 3},
                                         LockCase{"AllUnlocked", kLevels, kLevels},
                                         LockCase{"BeyondTheButtons", 50, kLevels}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both keys start with values the scene has to replace, so a visit that left them untouched would
// fail here.
TEST_F(LevelSelectionTest, EveryVisitStartsAtLevelZeroInLevelMode) {
  prefs().setInt("SelectedLevel", 4);
  prefs().setInt("FreeMode", 1);
  open("LevelSelection");
  EXPECT_EQ(prefs().getInt("SelectedLevel", -1), 0);
  EXPECT_EQ(prefs().getInt("FreeMode", -1), 0);
}

TEST_F(LevelSelectionTest, ALevelButtonStoresItsLevelClicksTwiceAndOpensGameplay) {
  prefs().setInt("UnlockedLevelsCount", 3);
  open("LevelSelection");
  tap(levelButton(3));
  EXPECT_EQ(prefs().getInt("SelectedLevel", -1), 3);
  EXPECT_EQ(prefs().getInt("FreeMode", -1), 0);
  // This single tap plays two clicks, unlike the panel buttons below, which play one for each tap.
  EXPECT_EQ(clicks(), 2);
  expectThroughLoadingTo("GamePlay");
}

TEST_F(LevelSelectionTest, ALockedLevelTakesNoTap) {
  open("LevelSelection");
  std::string error;
  AutomationCommand tapLocked;
  // Runs the tap as a command of its own, so that the refusal comes back as a false result the
  // test can expect. Level 1 is the first locked level when nothing is stored.
  AutomationCommand::parse("tap " + levelButton(1), 1, tapLocked);
  EXPECT_FALSE(session->run(tapLocked, error));
  // The 0 comes from opening the scene. A tap that got through would have stored 1.
  EXPECT_EQ(prefs().getInt("SelectedLevel", -1), 0);
}

struct FreeModeCase {
  int unlocked;
  bool opens;
};

class FreeModeTest : public LevelSelectionTest, public testing::WithParamInterface<FreeModeCase> {};

TEST_P(FreeModeTest, FreeModeOpensFromFiveUnlockedLevelsAndShowsTheNoticeBefore) {
  prefs().setInt("UnlockedLevelsCount", GetParam().unlocked);
  open("LevelSelection");
  tap(kLevelPanel + "GameModesButton");
  EXPECT_TRUE(active(kModePanel + "FreeModeButton"));
  EXPECT_FALSE(active(kLevelPanel + "Levels"));

  tap(kModePanel + "FreeModeButton");
  EXPECT_EQ(active("NoticeScreen"), !GetParam().opens);
  EXPECT_EQ(prefs().getInt("FreeMode", -1), GetParam().opens ? 1 : 0);
  EXPECT_EQ(prefs().getInt("SelectedLevel", -1), 0);
  // One click for each of the two taps, whether the mode opens or is refused.
  EXPECT_EQ(clicks(), 2);
  if (GetParam().opens) {
    expectThroughLoadingTo("GamePlay");
  } else {
    // A refused tap must not store a target at all. The check is for the key itself, so even an
    // empty string written there would fail.
    EXPECT_FALSE(prefs().hasKey("SceneToLoad"));
    tap("NoticeScreen/Panel/OkButton");
    EXPECT_FALSE(active("NoticeScreen"));
    // Gives a scene change one frame to take effect, so a load requested by mistake would show in
    // the scene name.
    runFrames(1);
    EXPECT_EQ(sceneName(), "LevelSelection");
  }
}

// 4 and 5 lie on either side of the limit, and 9 shows that the rule is "at least five", not
// "exactly five".
INSTANTIATE_TEST_SUITE_P(Unlocked, FreeModeTest,
                         testing::Values(FreeModeCase{4, false}, FreeModeCase{5, true},
                                         FreeModeCase{9, true}));

TEST_F(LevelSelectionTest, ThePanelsSwitchBackAndForth) {
  open("LevelSelection");
  EXPECT_TRUE(active("Canvas/LevelSelectionPanel"));
  EXPECT_FALSE(active("Canvas/GameModePanel"));
  tap(kLevelPanel + "GameModesButton");
  EXPECT_FALSE(active("Canvas/LevelSelectionPanel"));
  EXPECT_TRUE(active("Canvas/GameModePanel"));
  tap(kModePanel + "BackButton");
  EXPECT_TRUE(active("Canvas/LevelSelectionPanel"));
  EXPECT_FALSE(active("Canvas/GameModePanel"));
  EXPECT_EQ(clicks(), 2);
}

// The first of the pair is a button's name within the level panel, the second the scene it has to
// store as the target.
class LeaveLevelSelectionTest
    : public LevelSelectionTest,
      public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(LeaveLevelSelectionTest, HomeAndGarageGoThroughTheLoadingScene) {
  open("LevelSelection");
  tap(kLevelPanel + GetParam().first);
  EXPECT_EQ(clicks(), 1);
  expectThroughLoadingTo(GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeaveLevelSelectionTest,
                         testing::Values(std::pair{"HomeButton", "MainMenu"},
                                         std::pair{"GarageButton", "Garage"}));

// ---- the grid from its parent ------------------------------------------------------------------

class LevelGridTest : public testing_support::EngineFixture {
 protected:
  // Builds a parent with `count` button children, each with a label (child 0) and a lock (child 1).
  GameObject& buttons(const std::string& name, int count) {
    GameObject& parent = GameObject::create(name);
    for (int i = 0; i < count; ++i) {
      GameObject& b = GameObject::create("Button" + std::to_string(i), &parent.transform());
      b.addComponent<engine::Button>();
      // The label has to be created before the lock, since the tests below reach the lock by its
      // child index 1.
      GameObject::create("Label", &b.transform());
      GameObject::create("Lock", &b.transform());
    }
    return parent;
  }
  GameObject& child(GameObject& parent, int i) { return parent.transform().child(i)->gameObject(); }
};

TEST_F(LevelGridTest, AnInactiveChildIsSkippedAndTheLastSlotStaysEmpty) {
  GameObject& parent = buttons("Grid", 10);
  child(parent, 2).setActive(false);
  parent.setActive(false);  // the parents' flags don't matter

  auto slots = Ravelin::HelperFunctions::GetAllChildObjects(parent, false);
  // The result keeps one slot for each child, skipped or not, so ten children with one inactive
  // give nine objects and an empty slot at the end. The assertion also guards the indexing that
  // follows.
  ASSERT_EQ(slots.size(), 10u);
  // Slots 0 and 1 hold children 0 and 1. From there the skipped child 2 shifts the rest by one:
  // slot 2 holds child 3 and slot 8 holds child 9.
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(slots[i], Ref<GameObject>(child(parent, i < 2 ? i : i + 1)));
  EXPECT_EQ(slots[9], nullptr);

  // With true the inactive child is included as well, so each slot matches the child of the same
  // index.
  auto all = Ravelin::HelperFunctions::GetAllChildObjects(parent, true);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(all[i], Ref<GameObject>(child(parent, i)));
}

TEST_F(LevelGridTest, TheLockRuleCountsCollectedButtonsAndTheCountIncludesEmptySlots) {
  prefs().setInt("UnlockedLevelsCount", 3);
  GameObject* parent = nullptr;
  loadSceneNow("Levels", [&] {
    parent = &buttons("Grid", 10);
    // The child is switched off while the scene is being built, before the LevelManager gets its
    // first frame, so it is already missing when the buttons are collected.
    child(*parent, 2).setActive(false);
    GameObject::create("LevelManager").addComponent<LevelManager>().simpleButtonsParent =
        Ref<GameObject>(*parent);
  });
  runFrames(1);

  // Only nine buttons are active, yet the stored count is 10, because the empty last slot counts
  // too.
  EXPECT_EQ(prefs().getInt("TotalLevels", -1), 10);
  // Child 4 sits in slot 3: still open. Child 5 sits in slot 4: locked.
  for (int c : {0, 1, 3, 4})
    EXPECT_TRUE(child(*parent, c).getComponent<engine::Button>()->interactable());
  // Children 5 to 9 sit in slots 4 to 8, all above the unlocked index 3.
  for (int c = 5; c < 10; ++c) {
    EXPECT_FALSE(child(*parent, c).getComponent<engine::Button>()->interactable()) << c;
    EXPECT_TRUE(child(child(*parent, c), 1).activeSelf()) << c;
  }
  EXPECT_FALSE(child(child(*parent, 4), 1).activeSelf());
}

TEST_F(LevelGridTest, TheScrollLayoutShowsTheScrollViewAndHidesTheGrid) {
  GameObject *grid = nullptr, *scrollView = nullptr;
  loadSceneNow("Levels", [&] {
    grid = &buttons("Grid", 4);
    scrollView = &GameObject::create("ScrollView");
    // The scroll view starts hidden and the grid starts shown, the reverse of what is expected, so
    // both flags prove that the layout was switched.
    scrollView->setActive(false);
    GameObject& content = buttons("Content", 6);
    content.transform().setParent(&scrollView->transform(), false);
    auto& levels = GameObject::create("LevelManager").addComponent<LevelManager>();
    levels.levelSelectionType = Ravelin::LevelSelectionType::ScrollViewButtons;
    levels.simpleButtonsParent = Ref<GameObject>(*grid);
    levels.scrollViewButtonsParent = Ref<GameObject>(content);
    levels.scrollView = Ref<GameObject>(*scrollView);
  });
  runFrames(1);
  EXPECT_TRUE(scrollView->activeSelf());
  EXPECT_FALSE(grid->activeSelf());
  // The grid has 4 buttons and the scroll content 6, so the stored number tells which parent was
  // counted.
  EXPECT_EQ(prefs().getInt("TotalLevels", -1), 6);
}

// The layout type is left at its default, and the missing field named in the error is the grid's
// parent, so the grid is the default layout.
TEST_F(LevelGridTest, WithoutItsButtonsParentTheGridSaysSoAndStoresNoLevelCount) {
  loadSceneNow("Levels", [] { GameObject::create("LevelManager").addComponent<LevelManager>(); });
  runFrames(1);
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_EQ(log.countContaining("simpleButtonsParent"), 1);
  EXPECT_FALSE(prefs().hasKey("TotalLevels"));
}

}  // namespace
}  // namespace menus_test
