/*
 * Drives the game's scenes through an automation session: `command` parses and runs one line,
 * `query` reads the session's reply from the shared `answers` stream, and the lookup helpers
 * inspect objects directly by path. A failed lookup is reported as a test failure and yields a
 * null or empty value, so the test carries on instead of crashing inside the helper.
 */
#include "support/game/GameFixture.h"

#include "app/AutomationCommand.h"
#include "app/ObjectPath.h"
#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneRegistry.h"

namespace testing_support {

GameFixture::GameFixture() {
  registerGameScenes(engine());
  // The scenes are registered and the session exists before the first `command`, which runs
  // through it.
  session = std::make_unique<AutomationSession>(engine(), kFrame, answers);
  command("network lan");  // the machine's own network must not decide what the scenes show
}

void GameFixture::open(const std::string& name) {
  engine().loadScene(name);
  runFrames(2);  // built at the end of the first, first frame hooks in the second
}

engine::GameObject& GameFixture::startLevel(int level, bool freeMode) {
  using Ravelin::PrefsConstants;
  // The choice is stored before the scene is opened, so the level and mode are in place when it is
  // built.
  prefs().setInt(PrefsConstants::SELECTED_LEVEL, level);
  prefs().setInt(PrefsConstants::FREE_MODE, freeMode ? 1 : 0);
  open(PrefsConstants::GAMEPLAY_SCENE_NAME());
  tap("Canvas/ObjectivePanel/OkButton");
  return *GameController::Instance()->currentVehicle;
}

void GameFixture::command(const std::string& line) {
  AutomationCommand parsed;
  // ASSERT leaves only this function; the calling test goes on after a line that doesn't parse.
  ASSERT_TRUE(AutomationCommand::parse(line, 1, parsed)) << line;
  std::string error;
  EXPECT_TRUE(session->run(parsed, error)) << line << ": " << error;
}

nlohmann::json GameFixture::query(const std::string& line) {
  answers.str("");
  // `str` drops old text but not the stream's state: a failed `getline` leaves fail bits that
  // would block the next answer.
  answers.clear();
  command(line);
  std::string answer;
  if (!std::getline(answers, answer)) {
    ADD_FAILURE() << line << " gave no answer";
    return nullptr;
  }
  return nlohmann::json::parse(answer)["value"];
}

engine::GameObject* GameFixture::find(const std::string& path) {
  engine::GameObject* object = findObjectByPath(path);
  EXPECT_NE(object, nullptr) << "no object at " << path;
  return object;
}

bool GameFixture::active(const std::string& path) {
  engine::GameObject* object = find(path);
  return object && object->activeInHierarchy();
}

std::string GameFixture::text(const std::string& path) {
  engine::GameObject* object = find(path);
  auto* t = object ? object->getComponent<engine::Text>() : nullptr;
  EXPECT_NE(t, nullptr) << "no Text at " << path;
  return t ? t->text() : std::string();
}

engine::Vector2 GameFixture::anchoredPosition(const std::string& path) {
  engine::GameObject* object = find(path);
  auto* rect = object ? object->getComponent<engine::RectTransform>() : nullptr;
  EXPECT_NE(rect, nullptr) << "no RectTransform at " << path;
  return rect ? rect->anchoredPosition() : engine::Vector2{};
}

double GameFixture::runUntilScene(const std::string& name, double realSeconds) {
  int frames = 0;
  const int limit = static_cast<int>(realSeconds / kFrame + 0.5);
  // A limit of 1 s is 60 frames, and `<=` allows a 61st, so a scene that never comes returns 61/60
  // s, more than was asked. If the scene is already active, no frame runs and the result is 0.
  while (sceneName() != name && frames <= limit) {
    runFrames(1);
    ++frames;
  }
  return frames * kFrame;
}

}  // namespace testing_support
