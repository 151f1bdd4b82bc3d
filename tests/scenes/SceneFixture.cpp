/*
 * Registers the game's scenes in the engine and drives them through an automation session. The
 * session writes its answers into the shared stream `answers`; query() empties it, sends its line
 * through command() and reads one line of JSON back.
 */
#include "scenes/SceneFixture.h"

#include "app/AutomationCommand.h"
#include "app/ObjectPath.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneRegistry.h"

namespace scenes_test {

SceneFixture::SceneFixture() {
  registerGameScenes(engine());
  session = std::make_unique<AutomationSession>(engine(), kFrame, answers);
  command("network lan");
}

void SceneFixture::open(const std::string& name) {
  engine().loadScene(name);
  runFrames(2);  // built at the end of the first, first frame hooks in the second
}

void SceneFixture::command(const std::string& line) {
  AutomationCommand parsed;
  ASSERT_TRUE(AutomationCommand::parse(line, 1, parsed)) << line;
  std::string error;
  EXPECT_TRUE(session->run(parsed, error)) << line << ": " << error;
}

nlohmann::json SceneFixture::query(const std::string& line) {
  // str() empties the text and clear() resets the error flags that a failed read leaves behind;
  // with those set, later writes and reads would fail too.
  answers.str("");
  answers.clear();
  command(line);
  std::string answer;
  if (!std::getline(answers, answer)) {
    ADD_FAILURE() << line << " gave no answer";
    return nullptr;
  }
  return nlohmann::json::parse(answer)["value"];
}

void SceneFixture::runUntilScene(const std::string& name, double realSeconds) {
  // Adding 0.5 rounds to the nearest frame, so a quotient of 149.999 gives 150 frames, not 149.
  const int limit = static_cast<int>(realSeconds / kFrame + 0.5);
  for (int frame = 0; frame < limit && engine().activeScene().name() != name; ++frame) {
    runFrames(1);
  }
  ASSERT_EQ(engine().activeScene().name(), name) << "not open after " << realSeconds << " s";
}

int SceneFixture::count(const std::string& name) {
  int n = 0;
  engine().forEachObject([&](engine::GameObject& go) { n += go.name() == name; });
  return n;
}

engine::GameObject* SceneFixture::find(const std::string& path) {
  engine::GameObject* object = findObjectByPath(path);
  EXPECT_NE(object, nullptr) << "no object at " << path;
  return object;
}

engine::Vector2 SceneFixture::anchoredPosition(const std::string& path) {
  engine::GameObject* object = find(path);
  auto* rect = object ? object->getComponent<engine::RectTransform>() : nullptr;
  // ASSERT macros need a void function, so a missing element is reported here and a default
  // position returned.
  EXPECT_NE(rect, nullptr) << "no RectTransform at " << path;
  return rect ? rect->anchoredPosition() : engine::Vector2{};
}

}  // namespace scenes_test
