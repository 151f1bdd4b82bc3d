#include "scenes/GameCompleteScene.h"

#include "level/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void buildGameCompleteScene() {
  auto& title = engine::GameObject::create("Title").addComponent<engine::Text>();
  title.setText(GameController::levelCompleteStatus.get() == LevelCompleteStatus::Successful
                    ? "Level Complete"
                    : "Level Failed");
}
