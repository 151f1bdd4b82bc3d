/*
 * Plays scenes against an audio output that counts started and faded voices, and checks which
 * clips run, when they change and how loud they are. Music is reached through the scene's Music
 * object, the vehicle's sounds through the component that drive() returns. Counts are compared
 * with a baseline taken just before the step under test, since opening the earlier scenes has
 * already added to them.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "app/ObjectPath.h"
#include "foundation/PrefsConstants.h"
#include "foundation/SceneMusic.h"
#include "level/GameController.h"
#include "level/VehicleSounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/DeferredAssets.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collision.h"
#include "support/TempFolder.h"
#include "support/game/GameFixture.h"

namespace {

using Ravelin::PrefsConstants;

class SoundWiringTest : public testing_support::GameFixture {
 protected:
  // Looks the source up anew on each call, so no reference is kept across a scene change. The
  // Music object must exist by then.
  engine::AudioSource& music() { return *find("Music")->getComponent<engine::AudioSource>(); }
  static std::shared_ptr<engine::AudioClip> clip(const char* name) { return engine::Resources::load<engine::AudioClip>(name); }

  // The level is chosen in the prefs before the scene opens, because the scene reads it while
  // starting. The tap closes the objective and two frames let the drive begin. The returned
  // component belongs to this scene's vehicle, so don't use it after another scene opens.
  VehicleSounds& drive(int level) {
    prefs().setInt(PrefsConstants::SELECTED_LEVEL, level);
    open(PrefsConstants::GAMEPLAY_SCENE_NAME());
    tap("Canvas/ObjectivePanel/OkButton");
    runFrames(2);
    return *GameController::Instance()->currentVehicle->getComponent<VehicleSounds>();
  }
};

// One loop runs through the menus; driving has its own; the loading scene carries the last one.
TEST_F(SoundWiringTest, MenusShareOneMusicLoopAndDrivingHasItsOwn) {
  // The counters exist only on the null output; the reference cast throws if another output is
  // installed.
  auto& output = dynamic_cast<engine::NullAudioOutput&>(engine::AudioOutput::current());
  open(PrefsConstants::MAIN_MENU_SCENE_NAME());
  ASSERT_TRUE(music().isPlaying());
  EXPECT_EQ(music().clip(), clip("music_menu"));
  EXPECT_EQ(music().channel(), engine::AudioChannel::Music);
  const int started = output.startedCount();
  open(PrefsConstants::GARAGE_SCENE_NAME());
  open(PrefsConstants::LOADING_SCENE_NAME());
  EXPECT_EQ(music().clip(), clip("music_menu"));
  // Three scenes have asked for the same clip by now; a second voice would mean the loop was
  // started over an already playing one.
  EXPECT_EQ(music().voiceCount(), 1);
  drive(0);
  EXPECT_EQ(music().clip(), clip("music_driving"));
  EXPECT_GT(output.startedCount(), started);
}

// The browser's levels' pack, which carries the menu's music, still on its way: the menu opens
// without music, saying nothing is missing, and the track starts once its file is there.
TEST_F(SoundWiringTest, AMenuTrackStillDownloadingStartsOnceItsFileIsThere) {
  const std::filesystem::path shipped = engine::Resources::root();
  testing_support::TempFolder assets;
  // Links to the shipped files make a complete asset folder apart from the menu track, which can
  // then appear later without the shipped folder being touched.
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    if (entry.path().filename() != "music_menu.ogg") {
      std::filesystem::create_symlink(entry.path(), assets.path() / entry.path().filename());
    }
  }
  engine::Resources::setRoot(assets.path());
  // The second callback returns 0.5 for the whole test, so the one thing that changes between the
  // two checks is the file itself.
  engine::DeferredAssets::install({[] {}, [] { return 0.5f; }});
  open(PrefsConstants::MAIN_MENU_SCENE_NAME());
  runSeconds(0.5);
  engine::GameObject* player = findObjectByPath("Music");
  // Either no player yet or a silent one will do.
  EXPECT_TRUE(!player || !player->getComponent<engine::AudioSource>()->isPlaying());
  std::filesystem::create_symlink(shipped / "music_menu.ogg", assets.path() / "music_menu.ogg");
  runSeconds(1.0);
  ASSERT_TRUE(find("Music"));
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(music().clip(), clip("music_menu"));
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

// The engine's pitch climbs with speed; a handbrake turn skids; a hard knock thuds louder than a
// light one.
TEST_F(SoundWiringTest, TheVehicleSoundsFollowSpeedSlipAndImpacts) {
  VehicleSounds& sounds = drive(0);
  ASSERT_TRUE(sounds.engineSource() && sounds.engineSource()->isPlaying());
  const float idle = sounds.engineSource()->pitch();
  EXPECT_NEAR(idle, sounds.idlePitch, 0.05f);
  command("hold throttle 1");
  runSeconds(1.5);
  EXPECT_GT(sounds.engineSource()->pitch(), idle + 0.3f);
  EXPECT_LT(sounds.slip(), 0.2f) << "straight-line driving doesn't skid";

  // The throttle is still held from the step above, so the vehicle enters the turn at speed.
  command("hold handbrake 1");
  command("hold steer 1");
  runSeconds(0.6);
  EXPECT_GT(sounds.slip(), 0.3f);
  EXPECT_GT(sounds.skidSource()->volume(), 0.2f);

  engine::Collision knock;
  knock.impulse = {0, 0, sounds.quietImpulse * 0.5f};
  sounds.onCollisionEnter(knock);
  EXPECT_FALSE(sounds.impactSource()->isPlaying()) << "a brush makes no sound";
  // A fifth of the way from quiet to loud: with 100 and 1100 it would be 300, enough to be heard
  // but far from full volume.
  knock.impulse = {0, 0, sounds.quietImpulse + (sounds.loudImpulse - sounds.quietImpulse) * 0.2f};
  sounds.onCollisionEnter(knock);
  ASSERT_TRUE(sounds.impactSource()->isPlaying());
  const float light = sounds.impactSource()->volume();
  runSeconds(0.2);
  knock.impulse = {0, 0, sounds.loudImpulse * 2};
  sounds.onCollisionEnter(knock);
  // Volume reaches at most 1 here, so this also needs the light knock to have stayed below 0.7.
  EXPECT_GT(sounds.impactSource()->volume(), light + 0.3f);
  EXPECT_FLOAT_EQ(sounds.impactSource()->volume(), 1.0f);
}

// Tracks crossfade between scenes; at a level's end the music, the engine and the skid fade out
// (none is cut), and the result scene fades its own track in.
TEST_F(SoundWiringTest, MusicCrossfadesAndTheLevelsEndFadesTheDriveOut) {
  auto& output = dynamic_cast<engine::NullAudioOutput&>(engine::AudioOutput::current());
  open(PrefsConstants::MAIN_MENU_SCENE_NAME());
  const int fadedInMenu = output.fadedOutCount();
  VehicleSounds& sounds = drive(0);
  EXPECT_EQ(output.fadedOutCount(), fadedInMenu + 1) << "the menu track fades out as driving's starts";
  EXPECT_FLOAT_EQ(music().fadeIn(), Ravelin::SceneMusic::kFadeSeconds);
  command("hold throttle 1");
  runSeconds(0.5);

  const int fadedWhileDriving = output.fadedOutCount();
  GameController::Instance()->LevelCompleted();
  // No frame runs between the baseline and this count, so all three fades must start inside
  // LevelCompleted() itself.
  EXPECT_EQ(output.fadedOutCount(), fadedWhileDriving + 3) << "music, engine and skid";
  EXPECT_FALSE(music().isPlaying());
  EXPECT_FALSE(sounds.engineSource()->isPlaying());
  EXPECT_FALSE(sounds.skidSource()->isPlaying());
  // These frames give the vehicle's updates a chance to start the engine again, which they must
  // not do.
  runFrames(5);
  EXPECT_FALSE(sounds.engineSource()->isPlaying()) << "the engine stays quiet under the result panel";

  // The result scene follows after the controller's own delay; the extra half second covers
  // opening it.
  runSeconds(GameController::Instance()->gameCompleteSceneTime + 0.5);
  ASSERT_EQ(sceneName(), PrefsConstants::GAME_COMPLETE_SCENE_NAME());
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(music().clip(), clip("music_menu"));
}

}  // namespace
