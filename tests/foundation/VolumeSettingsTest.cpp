/*
 * Checks that music and effects volumes are stored as text, limited to 0 to 1, and passed on to
 * their audio channels. The setters do both at once, while apply() carries stored values to the
 * channels.
 */
#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "foundation/VolumeSettings.h"
#include "platform/audio/AudioListener.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioChannel;
using engine::AudioListener;
using Ravelin::PrefsConstants;
using Ravelin::VolumeSettings;

class VolumeSettingsTest : public testing_support::EngineFixture {};

TEST_F(VolumeSettingsTest, VolumesAreKeptUnderTheirKeysAndReachTheChannelsAtOnce) {
  EXPECT_FLOAT_EQ(VolumeSettings::music(), 1.0f) << "full volume until the player changes it";
  EXPECT_FLOAT_EQ(VolumeSettings::effects(), 1.0f);
  VolumeSettings::setMusic(0.25f);
  // Above the range, so it is limited before storing: the key holds "1", not "2".
  VolumeSettings::setEffects(2.0f);
  EXPECT_EQ(prefs().getString(PrefsConstants::MUSIC_VOLUME), "0.25");
  EXPECT_EQ(prefs().getString(PrefsConstants::EFFECTS_VOLUME), "1");
  EXPECT_FLOAT_EQ(AudioListener::channelVolume(AudioChannel::Music), 0.25f);
  EXPECT_FLOAT_EQ(AudioListener::channelVolume(AudioChannel::Effects), 1.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f) << "the global (pause) volume is its own";
}

TEST_F(VolumeSettingsTest, StoredTextThatIsNoVolumeReadsAsTheNearestOne) {
  // Numbers outside the range go to the nearer end, so "-3" reads 0 and "7" reads 1. Text that
  // gives no usable number, "nan" included, reads as full volume.
  const struct {
    const char* stored;
    float reads;
  } cases[] = {{"0.5", 0.5f}, {"-3", 0.0f}, {"7", 1.0f}, {"loud", 1.0f}, {"", 1.0f}, {"nan", 1.0f}};
  for (const auto& c : cases) {
    prefs().setString(PrefsConstants::MUSIC_VOLUME, c.stored);
    EXPECT_FLOAT_EQ(VolumeSettings::music(), c.reads) << "'" << c.stored << "'";
  }
  // Written straight to the store, bypassing setEffects, so apply() has to bring the channel to
  // 0.1.
  prefs().setString(PrefsConstants::EFFECTS_VOLUME, "0.1");
  VolumeSettings::apply();
  EXPECT_FLOAT_EQ(AudioListener::channelVolume(AudioChannel::Effects), 0.1f);
}

}  // namespace
