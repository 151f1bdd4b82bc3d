/*
 * Tests which sounds the manager starts, on which of its two players, and how loud. The fixture
 * swaps in an output that records voices instead of playing them, then adds a SoundManager without
 * running a frame. Tests call started() to run that first frame, which creates the players, or use
 * manager_ directly to see the state before it. Results are read from the recorded voices and from
 * each player's own voice count.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GameSettings.h"
#include "foundation/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Ravelin::GameSettings;
using Ravelin::SoundManager;

// Remembers every voice started, so tests can tell which clip played and how loud.
class RecordingOutput : public engine::AudioOutput {
 public:
  struct Voice {
    std::shared_ptr<engine::AudioClip> clip;
    float volume;
  };
  // How loud it sounds: the voice's own volume under the global one.
  int startVoice(std::shared_ptr<engine::AudioClip> clip, const engine::VoiceSettings& settings) override {
    // The product is taken when the voice starts, so a global volume must be set before the sound
    // is played to show up here. At global volume 0, a voice of volume 1 is recorded as 0.
    started.push_back({std::move(clip), settings.volume * masterVolume()});
    // The handle is the list's new size, so the first voice gets 1 and no two voices share a
    // number.
    return static_cast<int>(started.size());
  }
  void stopVoice(int) override {}
  std::vector<Voice> started;
};

class SoundManagerTest : public testing_support::EngineFixture {
 protected:
  SoundManagerTest() {
    auto output = std::make_unique<RecordingOutput>();
    // The raw pointer is taken before the move, which leaves `output` null. It stays usable while
    // the run keeps the installed output.
    output_ = output.get();
    engine::AudioOutput::install(std::move(output));
    manager_ = &engine::GameObject::create("Sounds").addComponent<SoundManager>();
  }
  // Runs the manager's first frame.
  SoundManager& started() {
    runFrames(1);
    return *manager_;
  }

  RecordingOutput* output_;
  SoundManager* manager_;
};

TEST_F(SoundManagerTest, TheFirstFrameAddsAClickPlayerAndAnEventPlayerThatStayQuiet) {
  EXPECT_TRUE(manager_->gameObject().getComponents<engine::AudioSource>().empty());
  SoundManager& manager = started();

  EXPECT_EQ(manager.gameObject().getComponents<engine::AudioSource>().size(), 2u);
  for (const auto& player : {manager.buttonClickAudioSource, manager.eventAudioSource}) {
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->loop());
    EXPECT_FALSE(player->playOnAwake());
  }
  ASSERT_NE(GameSettings::getButtonClickSound(), nullptr);
  EXPECT_EQ(manager.buttonClickAudioSource->clip(), GameSettings::getButtonClickSound());
  EXPECT_EQ(manager.eventAudioSource->clip(), nullptr);
  EXPECT_TRUE(output_->started.empty());
  EXPECT_EQ(SoundManager::Instance(), manager_);
}

// Two clicks within a frame and one after it make three starts but leave one voice, so each click
// replaces the last. The recorder can't show this alone, as its stopVoice does nothing; the
// player's count does.
TEST_F(SoundManagerTest, AClickRestartsTheClickInsteadOfPilingUp) {
  SoundManager& manager = started();
  manager.playButtonClickSound();
  manager.playButtonClickSound();
  runFrames(1);
  manager.playButtonClickSound();
  EXPECT_EQ(output_->started.size(), 3u);
  EXPECT_EQ(manager.buttonClickAudioSource->voiceCount(), 1);
}

// Two PlayClip calls and one direct playOneShot add up to three voices on the event player. The
// click goes to the other player, so it leaves that count untouched.
TEST_F(SoundManagerTest, EventSoundsOverlapAndClicksDoNotCutThem) {
  SoundManager& manager = started();
  manager.PlayClip(GameSettings::getSuccessfulEventSound());
  manager.PlayClip(GameSettings::getSuccessfulEventSound());
  manager.eventAudioSource->playOneShot(GameSettings::getUnSuccessfulEventSound());
  manager.playButtonClickSound();
  EXPECT_EQ(manager.eventAudioSource->voiceCount(), 3);
  EXPECT_EQ(manager.buttonClickAudioSource->voiceCount(), 1);
}

TEST_F(SoundManagerTest, TheClickIsReadFromTheSettingsAtEveryCall) {
  SoundManager& manager = started();
  // Changed after the first frame, when the click player already holds the old clip. The new one
  // must be played all the same.
  GameSettings::SetButtonClickSound(GameSettings::getCoinsCountingSound());
  manager.playButtonClickSound();
  ASSERT_EQ(output_->started.size(), 1u);
  EXPECT_EQ(output_->started[0].clip, GameSettings::getCoinsCountingSound());
}

TEST_F(SoundManagerTest, AtGlobalVolumeZeroEverySoundIsSilent) {
  SoundManager& manager = started();
  engine::AudioListener::setVolume(0.0f);
  manager.playButtonClickSound();
  manager.PlayClip(GameSettings::getSuccessfulEventSound());
  ASSERT_EQ(output_->started.size(), 2u);
  for (const auto& voice : output_->started) EXPECT_FLOAT_EQ(voice.volume, 0.0f);
}

// The players don't exist until the first frame, so each call logs one error and starts nothing.
TEST_F(SoundManagerTest, ASoundBeforeTheFirstFrameIsReportedAndSkipped) {
  manager_->playButtonClickSound();
  manager_->PlayClip(GameSettings::getSuccessfulEventSound());
  EXPECT_EQ(log.errorCount(), 2);
  EXPECT_TRUE(output_->started.empty());
}

// No frame is run, so the newer manager becomes the instance as soon as it is added.
TEST_F(SoundManagerTest, ALaterManagerTakesOverInstanceWithoutAWord) {
  SoundManager& second = engine::GameObject::create("More Sounds").addComponent<SoundManager>();
  EXPECT_EQ(SoundManager::Instance(), &second);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
