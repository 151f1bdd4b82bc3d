#include "menus/MenuFixture.h"

#include <algorithm>

#include "app/AutomationCommand.h"
#include "app/ObjectPath.h"
#include "foundation/GameSettings.h"
#include "platform/ui/Text.h"
#include "scenes/SceneRegistry.h"

namespace menus_test {

int RecordingOutput::count(const std::shared_ptr<engine::AudioClip>& clip) const {
  return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
}

MenuFixture::MenuFixture() {
  auto output = std::make_unique<RecordingOutput>();
  audio = output.get();
  engine::AudioOutput::install(std::move(output));
  registerGameScenes(engine());
  session = std::make_unique<AutomationSession>(engine(), kFrame, answers);
  command("network lan");  // the machine's own network must not decide what the menus show
}

void MenuFixture::open(const std::string& name) {
  engine().loadScene(name);
  runFrames(2);  // built at the end of the first, first frame hooks in the second
}

void MenuFixture::command(const std::string& line) {
  AutomationCommand parsed;
  ASSERT_TRUE(AutomationCommand::parse(line, 1, parsed)) << line;
  std::string error;
  EXPECT_TRUE(session->run(parsed, error)) << line << ": " << error;
}

engine::GameObject* MenuFixture::find(const std::string& path) {
  engine::GameObject* object = findObjectByPath(path);
  EXPECT_NE(object, nullptr) << "no object at " << path;
  return object;
}

bool MenuFixture::active(const std::string& path) {
  engine::GameObject* object = find(path);
  return object && object->activeInHierarchy();
}

std::string MenuFixture::text(const std::string& path) {
  engine::GameObject* object = find(path);
  auto* t = object ? object->getComponent<engine::Text>() : nullptr;
  EXPECT_NE(t, nullptr) << "no Text at " << path;
  return t ? t->text() : std::string();
}

int MenuFixture::clicks() const {
  return audio->count(Ravelin::GameSettings::getButtonClickSound());
}

double MenuFixture::runUntilScene(const std::string& name, double realSeconds) {
  int frames = 0;
  const int limit = static_cast<int>(realSeconds / kFrame + 0.5);
  while (sceneName() != name && frames <= limit) {
    runFrames(1);
    ++frames;
  }
  return frames * kFrame;
}

}  // namespace menus_test
