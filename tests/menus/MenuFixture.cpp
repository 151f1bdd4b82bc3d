/*
 * Records each started voice so that tests can count button clicks by their clip.
 */
#include "menus/MenuFixture.h"

#include <algorithm>

#include "foundation/GameSettings.h"

namespace menus_test {

int RecordingOutput::count(const std::shared_ptr<engine::AudioClip>& clip) const {
  return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
}

MenuFixture::MenuFixture() {
  auto output = std::make_unique<RecordingOutput>();
  // Keeps a plain pointer before the move, because install takes over the ownership.
  audio = output.get();
  engine::AudioOutput::install(std::move(output));
}

int MenuFixture::clicks() const {
  return audio->count(Ravelin::GameSettings::getButtonClickSound());
}

}  // namespace menus_test
