/*
 * Carries a shared level's code from the link to the gameplay scene. receive() stores the code in
 * a slot that outlives scenes, and follow() also opens the main menu when another scene is
 * running. The component that build() adds polls the slot in start() and update(), then imports
 * and plays the level or shows the error in its dialog.
 */
#include "scenes/SharedLevelLink.h"

#include <optional>

#include "foundation/GameServices.h"
#include "foundation/PrefsConstants.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"
#include "platform/store/PrefStore.h"
#include "scenes/LevelShare.h"
#include "scenes/MenuWidgets.h"
#include "scenes/MyLevels.h"

namespace {

engine::RunStatic<std::optional<std::string>> pending;  // the code of the link not yet opened

}  // namespace

void SharedLevelLink::receive(std::string_view link) {
  // A link without a code leaves an earlier waiting one in place; a second code replaces the
  // first.
  if (std::optional<std::string> code = LevelShare::codeInLink(link)) pending = std::move(code);
}

void SharedLevelLink::follow(std::string_view link) {
  receive(link);
  if (!pending->has_value()) return;
  const std::string& scene = engine::Engine::current().activeScene().name();
  if (scene == Ravelin::PrefsConstants::MAIN_MENU_SCENE_NAME() ||
      scene == Ravelin::PrefsConstants::START_UP_LOADING_SCENE_NAME()) {
    // In the menu the opener's next update() takes the code, so nothing has to be loaded.
    return;
  }
  Ravelin::GameServices::openAtNormalSpeed(Ravelin::PrefsConstants::MAIN_MENU_SCENE_NAME());
}

void SharedLevelLink::build(engine::GameObject& managers) {
  auto& opener = managers.addComponent<SharedLevelLink>();
  menu_widgets::Dialog shown = menu_widgets::hiddenDialog("SharedLevelDialog", "");
  engine::Button& ok = menu_widgets::button(shown.panel, "OkButton", "OK", {0, -90}, {220, 80});
  ok.onClick.add(engine::Ref<SharedLevelLink>(opener), &SharedLevelLink::close);
  menu_widgets::closesOnBack(shown.root, ok);
  opener.dialog = engine::Ref<engine::GameObject>(shown.root);
  opener.message = engine::Ref<engine::Text>(shown.message);
}

void SharedLevelLink::start() { openPending(); }

void SharedLevelLink::update() { openPending(); }

void SharedLevelLink::openPending() {
  if (!pending->has_value()) return;
  const std::string code = std::move(**pending);
  // Emptied before the import, so a code that fails is tried once and not again on every update().
  pending = std::nullopt;
  std::string error;
  const std::optional<int> id = MyLevels::import(code, error);
  // play() runs only when import() gave an id; after a failure of either, the log and the dialog
  // show what error holds.
  if (id && MyLevels::play(*id, error)) {
    engine::PrefStore::active().setInt(Ravelin::PrefsConstants::FREE_MODE, 0);
    Ravelin::GameServices::openAtNormalSpeed(Ravelin::PrefsConstants::GAMEPLAY_SCENE_NAME());
    return;
  }
  engine::Log::error("Shared level link: " + error);
  if (message) message->setText(error);
  if (dialog) dialog->setActive(true);
}

void SharedLevelLink::close() {
  Ravelin::GameServices::playClickSound();
  if (dialog) dialog->setActive(false);
}
