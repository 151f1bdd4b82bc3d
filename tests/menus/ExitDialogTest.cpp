/*
 * Checks the exit dialog itself: how many copies exist, the back handler's open flag, the time
 * scale, the click count and where Yes leads. The first tests use full scenes and tap the dialog's
 * buttons. The later ones build small scenes in code, whose dialog carries one of two fixed
 * handlers, and call the handler's methods directly. Closing is checked in two steps: speed and
 * flag right after No, the object's removal a frame later.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ObjectPath.h"
#include "menus/ExitDialogButtonHandler.h"
#include "menus/ExitDialogButtonHandlerGamePlay.h"
#include "menus/ExitDialogButtonHandlerMainMenu.h"
#include "menus/GameBackHandler.h"
#include "menus/MenuFixture.h"
#include "platform/core/Time.h"
#include "scenes/MenuWidgets.h"

namespace menus_test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Time;
using Ravelin::GameBackHandler;

class ExitDialogTest : public MenuFixture {
 protected:
  // The frame after the release lets the key come up, so that calling this twice makes two
  // separate presses.
  void pressBack() {
    command("press back");
    runFrames(1);
    command("release back");
    runFrames(1);
  }
  int dialogs() {
    int n = 0;
    // Adds 1 for each root object with exactly this name. A count shows a second copy, which a
    // lookup by path could not tell from the first.
    for (GameObject* root : engine().activeScene().rootObjects()) n += root->name() == "ExitDialog";
    return n;
  }
  // Needs a loaded scene with a back handler, since the instance is used without asking whether
  // there is one.
  bool dialogOpenFlag() { return GameBackHandler::Instance()->isDialogOpen; }
};

TEST_F(ExitDialogTest, TheBackKeyOpensTheDialogAndSlowsTheGameAndASecondPressIsItsNo) {
  open("LevelSelection");
  pressBack();
  runFrames(1);
  EXPECT_EQ(dialogs(), 1);
  EXPECT_TRUE(dialogOpenFlag());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
  EXPECT_EQ(text("ExitDialog/Panel/Message"), "Back to the main menu?");

  pressBack();
  EXPECT_EQ(dialogs(), 0);
  EXPECT_FALSE(dialogOpenFlag());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  // Opening and closing by key come to one click in total, the same as opening by key and tapping
  // No.
  EXPECT_EQ(clicks(), 1);
}

TEST_F(ExitDialogTest, NoClosesTheDialogAndLetsTheBackKeyOpenANewOne) {
  open("LevelSelection");
  pressBack();
  tap("ExitDialog/Panel/NoButton");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(dialogOpenFlag());
  EXPECT_EQ(clicks(), 1);
  runFrames(1);
  EXPECT_EQ(dialogs(), 0);

  // No has to leave the back handler ready: the next press opens one new dialog and slows the game
  // again.
  pressBack();
  EXPECT_EQ(dialogs(), 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
}

TEST_F(ExitDialogTest, YesAwayFromTheMainMenuReturnsToItAtNormalSpeed) {
  open("GameComplete");
  pressBack();
  tap("ExitDialog/Panel/YesButton");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  // The target travels in the preferences: the dialog stores the name, the Loading scene comes up
  // next, and the main menu follows after about two seconds.
  EXPECT_EQ(prefs().getString("SceneToLoad", ""), "MainMenu");
  runFrames(1);
  EXPECT_EQ(sceneName(), "Loading");
  runSeconds(2.05);
  EXPECT_EQ(sceneName(), "MainMenu");
  EXPECT_FALSE(engine().quitRequested());
}

TEST_F(ExitDialogTest, YesInTheMainMenuQuitsWithoutTouchingTheSpeed) {
  // With the bonus unclaimed its dialog would be open, and back would not bring up the exit
  // dialog.
  prefs().setInt("WelcomeBonusClaimed", 1);
  open("MainMenu");
  pressBack();
  EXPECT_EQ(text("ExitDialog/Panel/Message"), "Quit the game?");
  tap("ExitDialog/Panel/YesButton");
  EXPECT_EQ(log.count("Quitting Application"), 1);
  EXPECT_TRUE(engine().quitRequested());
  // Still the speed set by the back key; Yes resets it to 1 only when it leads to another scene.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
  EXPECT_EQ(clicks(), 1);
}

TEST_F(ExitDialogTest, NoWithoutABackHandlerStillClosesTheDialog) {
  GameObject* dialog = nullptr;
  // This scene gets the managers and a dialog but no GameBackHandler, so No has to manage without
  // a flag to clear.
  loadSceneNow("Bare", [&] {
    menu_widgets::managers();
    dialog = &GameObject::create("ExitDialog");
    dialog->addComponent<Ravelin::ExitDialogButtonHandler>();
  });
  runFrames(1);
  // Stands in for the slowdown that the back key would have caused; otherwise the final check for
  // 1 would hold even if No did nothing to the speed.
  Time::setTimeScale(0.01f);
  dialog->getComponent<Ravelin::ExitDialogButtonHandler>()->ExitNoPressed();
  runFrames(1);
  EXPECT_EQ(dialogs(), 0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// ---- the two fixed dialogs ---------------------------------------------------------------------

// A scene whose back key opens a bare dialog carrying handler T.
template <class T>
void fixedDialogScene() {
  // The root must be named "ExitDialog", because both the dialog count and the lookup by path go
  // by that name. The back handler sits on the managers object and gets the prefab as its
  // template.
  GameObject& managers = menu_widgets::managers();
  managers.addComponent<GameBackHandler>().exitDialogTemplate =
      engine::Prefab("ExitDialog", []() -> GameObject& {
        GameObject& root = GameObject::create("ExitDialog");
        root.addComponent<T>();
        return root;
      });
}

class FixedExitDialogTest : public ExitDialogTest {
 protected:
  // Loads the scene, gives it a frame to start and opens the dialog by key, so the game is at 0.01
  // when this returns. The reference is good only while the dialog exists.
  template <class T>
  T& openDialog() {
    loadSceneNow("Fixed", fixedDialogScene<T>);
    runFrames(1);
    pressBack();
    return *findObjectByPath("ExitDialog")->getComponent<T>();
  }
};

TEST_F(FixedExitDialogTest, TheMainMenuDialogsYesQuitsAtThePausedSpeed) {
  auto& handler = openDialog<Ravelin::ExitDialogButtonHandlerMainMenu>();
  // Back has already set 0.01, so the speed is put to 1 first; the 0.01 found below can then only
  // come from Yes.
  Time::setTimeScale(1.0f);
  handler.ExitYesPressed();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
  EXPECT_EQ(log.count("Quitting Application"), 1);
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(clicks(), 1);
}

TEST_F(FixedExitDialogTest, TheGameplayDialogsYesReturnsToTheMainMenuAtNormalSpeed) {
  auto& handler = openDialog<Ravelin::ExitDialogButtonHandlerGamePlay>();
  handler.ExitYesPressed();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(prefs().getString("SceneToLoad", ""), "MainMenu");
  EXPECT_EQ(clicks(), 1);
  runFrames(1);
  EXPECT_EQ(sceneName(), "Loading");
  EXPECT_FALSE(engine().quitRequested());
}

// Runs the same No test once per handler type, so both dialogs are held to the same behaviour.
template <class T>
class FixedExitDialogNoTest : public FixedExitDialogTest {};

using FixedHandlers = testing::Types<Ravelin::ExitDialogButtonHandlerMainMenu,
                                     Ravelin::ExitDialogButtonHandlerGamePlay>;
TYPED_TEST_SUITE(FixedExitDialogNoTest, FixedHandlers);

TYPED_TEST(FixedExitDialogNoTest, NoClosesTheDialogAndLetsTheBackKeyOpenANewOne) {
  // The fixture is a template here, so inherited members need "this->", and the member template
  // needs the "template" keyword to parse.
  auto& handler = this->template openDialog<TypeParam>();
  handler.ExitNoPressed();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(this->clicks(), 1);
  EXPECT_FALSE(this->dialogOpenFlag());
  this->runFrames(1);
  EXPECT_EQ(this->dialogs(), 0);

  this->pressBack();
  EXPECT_EQ(this->dialogs(), 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
}

}  // namespace
}  // namespace menus_test
