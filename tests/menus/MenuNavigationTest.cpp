/*
 * Checks that the menus can be worked with the keyboard alone: which object holds the focus, how
 * keys move it and when it is confined to an open dialog. Keys are sent as press and release
 * commands with frames between them, and the focus is read from the UI event system. Only names
 * and ancestors of the focused object are compared, so the tests don't depend on the exact layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ObjectPath.h"
#include "menus/MenuFixture.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiEventSystem.h"

namespace menus_test {
namespace {

class MenuNavigationTest : public MenuFixture {
 protected:
  void key(const std::string& name) {
    // Each half of the stroke gets a frame of its own, so the press is seen before the release and
    // the same key can be sent again at once.
    for (const std::string& line : std::vector<std::string>{"press " + name, "frames 1", "release " + name, "frames 1"}) {
      command(line);
    }
  }
  // Null while nothing has the focus, which focusedName turns into "(none)" so that it can be
  // compared and printed.
  static engine::GameObject* focused() { return engine::UiEventSystem::install().focusedObject(); }
  static std::string focusedName() { return focused() ? focused()->name() : "(none)"; }
};

TEST_F(MenuNavigationTest, TheWelcomeGiftHoldsTheFocusUntilClaimed) {
  prefs().setInt("WelcomeBonusClaimed", 0);
  open("MainMenu");
  for (const char* k : {"tab", "down", "right", "tab"}) {
    key(k);
    EXPECT_EQ(focusedName(), "ClaimButton") << "after " << k;
  }
  key("return");
  EXPECT_EQ(prefs().getInt("WelcomeBonusClaimed", 0), 1) << "Return claims as a tap would";
  key("tab");
  EXPECT_NE(focusedName(), "ClaimButton") << "the menu behind takes the focus again";
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(MenuNavigationTest, KeysWalkTheMainMenuAndReturnPressesAsATap) {
  // With the gift already claimed its dialog stays closed and doesn't hold the focus.
  prefs().setInt("WelcomeBonusClaimed", 1);
  open("MainMenu");
  EXPECT_EQ(focused(), nullptr) << "no ring before the first key";
  key("tab");
  ASSERT_NE(focused(), nullptr);
  const std::string first = focusedName();
  key("down");
  key("up");
  EXPECT_EQ(focusedName(), first) << "down and back up returns";

  // Walk to the settings button and press it.
  for (int i = 0; i < 20 && focusedName() != "SettingsButton"; ++i) key("tab");
  // The walk gives up after 20 tabs, so an unreachable button fails here instead of looping
  // forever.
  ASSERT_EQ(focusedName(), "SettingsButton");
  const int before = clicks();
  key("return");
  // The button acts partway through its pop animation, so the click and the settings screen need
  // some frames to come.
  command("frames 10");
  EXPECT_EQ(clicks(), before + 1) << "the tap's click sound";
  engine::GameObject* settings = findObjectByPath("SettingsCanvas/SettingsScreen");
  ASSERT_TRUE(settings && settings->activeInHierarchy());

  // The settings screen now holds the focus: the menu behind it is out of reach.
  for (int i = 0; i < 12; ++i) {
    key("tab");
    ASSERT_NE(focused(), nullptr);
    EXPECT_NE(findObjectByPath("SettingsCanvas/SettingsScreen"), nullptr);
    bool inside = false;
    // Climbs from the focused object to the root; it counts as inside if the settings screen is
    // the object itself or one of its ancestors.
    for (engine::Transform* t = &focused()->transform(); t; t = t->parent()) inside = inside || &t->gameObject() == settings;
    EXPECT_TRUE(inside) << focusedName() << " is outside the open settings screen";
  }
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(MenuNavigationTest, WhileDrivingTheArrowsOnlyDriveAndAPausePanelTakesThemAgain) {
  open("GamePlay");
  command("tap Canvas/ObjectivePanel/OkButton");
  // The objective panel is closed by now, so no panel is open and the keys belong to the car.
  for (const char* k : {"down", "up", "left", "right", "tab", "return"}) key(k);
  EXPECT_EQ(focused(), nullptr) << "a drive moves no focus";

  command("tap Canvas/Hud/PauseButton");
  key("down");
  ASSERT_NE(focused(), nullptr);
  bool onPause = false;
  // Climbs the same way but compares names, as any control of the pause screen may take the focus.
  for (engine::Transform* t = &focused()->transform(); t; t = t->parent()) {
    onPause = onPause || t->gameObject().name() == "PauseScreen";
  }
  EXPECT_TRUE(onPause) << focusedName();
  EXPECT_EQ(log.errorCount(), 0);
}

}  // namespace
}  // namespace menus_test
