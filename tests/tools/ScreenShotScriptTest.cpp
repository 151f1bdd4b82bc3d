/*
 * Runs both screenshot tools through the same cases: captures by key, timed recording, pausing,
 * cursor locking and camera movement. `placeTool` sets up a camera and runs its first frame; a
 * test then feeds input to the engine, runs frames of a chosen length, and reads the outcome from
 * the recording writer, the captured log, or the state of the tool and the engine. Frame length is
 * part of each case: after a `kStep` frame, one of 0.001 s updates the tool without a physics
 * step, and the tools handle some keys only in steps. Input has to be queued before the frame
 * meant to see it.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Cursor.h"
#include "support/EngineFixture.h"
#include "tools/ScreenShotScript.h"
#include "tools/UtilitiesScreenShotScript.h"

namespace {

using engine::Key;
using engine::ScreenCapture;
using engine::Time;
using engine::Vector3;

constexpr double kStep = 0.02;  // a frame of this length runs one physics step

// Stands in for the renderer: keeps the names and sizes of the captures asked for.
class RecordingWriter : public ScreenCapture::Writer {
 public:
  // `files` and `sizes` grow together, so the same index in both describes one capture.
  std::vector<std::string> files;
  std::vector<int> sizes;
  void queue(ScreenCapture::Request request) override {
    files.push_back(request.file.string());
    sizes.push_back(request.superSize);
  }
};

// Every case runs for both tools, which must behave the same.
template <class Tool>
class ScreenShotScriptTest : public testing_support::EngineFixture {
 protected:
  // The writer is a member of the fixture, so each test has to install its own address.
  void SetUp() override { ScreenCapture::setWriter(&writer); }

  // A camera with the tool, after its first frame (1/50 s: one physics step).
  Tool& placeTool(bool allowMovement = false) {
    engine::GameObject& camera = engine::GameObject::create("Camera");
    Tool& tool = camera.addComponent<Tool>();
    // Set before the first frame, so the tool never runs a frame with the other setting.
    tool.AllowMovement = allowMovement;
    runFrames(1, kStep);
    // Drops whatever the first frame logged, so tests can compare the complete list of later
    // messages.
    log.clear();
    return tool;
  }
  // Presses and releases `key` before the next frame.
  void tap(Key key) {
    // Both events fall before one frame, so that frame sees the release, and the key isn't held in
    // later ones.
    engine().input().pressKey(key);
    engine().input().releaseKey(key);
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& line : log.lines()) out.push_back(line.message);
    return out;
  }

  RecordingWriter writer;
};

using Tools = testing::Types<ScreenShotScript, Ravelin::Utilities::ScreenShotScript>;
// The suite is a template over the tool, so the tests reach fixture members through `this->`; a
// bare name would not be looked up in the dependent base class.
TYPED_TEST_SUITE(ScreenShotScriptTest, Tools);

TYPED_TEST(ScreenShotScriptTest, ANewToolHasTheDocumentedDefaults) {
  // Built without a game object or a frame, so these are the values the members start with.
  const TypeParam tool;
  EXPECT_EQ(tool.ImagePrefix, "Image ");
  EXPECT_EQ(tool.resolutionX, 4);
  EXPECT_EQ(tool.CurrentTime, 0.0f);
  EXPECT_FALSE(tool.TakingScreenShots);
  EXPECT_EQ(tool.VideoRecordingFPS, 12.0f);
  EXPECT_FALSE(tool.AllowMovement);
  EXPECT_EQ(tool.axes, TypeParam::RotationAxes::MouseXAndY);
  EXPECT_EQ(static_cast<int>(TypeParam::RotationAxes::MouseY), 2);
  EXPECT_EQ(tool.sensitivityX, 15.0f);
  EXPECT_EQ(tool.sensitivityY, 15.0f);
  EXPECT_EQ(tool.MoveSpeed, 20.0f);
  EXPECT_EQ(tool.ZoomAmount, 0.0f);
  EXPECT_EQ(tool.MaxZoom, 1e8f);
  EXPECT_EQ(tool.ZoomSpeed, 10.0f);
  EXPECT_FALSE(tool.LockCurser);
}

TYPED_TEST(ScreenShotScriptTest, NumberingStartsAtOneOnAFreshStoreAndGoesOnFromTheStoredNumber) {
  this->placeTool();
  this->tap(Key::F);
  this->runFrames(1, 0.001);  // no physics step: the frame's own capture only
  EXPECT_EQ(this->writer.files, (std::vector<std::string>{"Image 1.png"}));
  EXPECT_EQ(this->writer.sizes, (std::vector<int>{4}));
  EXPECT_EQ(this->prefs().getInt("ImageName", 0), 1);
  EXPECT_EQ(this->messages(), (std::vector<std::string>{"Taking Screen Shot", "Capturing Screen Shot",
                                                        "Done Screen Shot Capture", "Out of Screen Shot"}));

  // A later run: the number is read from the store on the tool's first frame.
  this->prefs().setInt("ImageName", 41);
  // The first tool is still in the scene, but no key is released in this frame, so it captures
  // nothing. `TakeScreenShot` is then called directly on the new one, which adds one to the stored
  // 41.
  auto& next = this->placeTool();
  next.ImagePrefix = "Store ";
  next.resolutionX = 2;
  next.TakeScreenShot();
  EXPECT_EQ(this->writer.files.back(), "Store 42.png");
  EXPECT_EQ(this->writer.sizes.back(), 2);
  EXPECT_EQ(this->prefs().getInt("ImageName", 0), 42);
}

TYPED_TEST(ScreenShotScriptTest, OneReleaseOfFCapturesInTheFrameAndInEveryPhysicsStepOfIt) {
  this->placeTool();
  this->tap(Key::F);
  this->runFrames(1, 2 * kStep);  // two physics steps
  EXPECT_EQ(this->writer.files, (std::vector<std::string>{"Image 1.png", "Image 2.png", "Image 3.png"}));
  // Three captures but one such line: the frame's own capture logs it, as the numbering test
  // shows, and those made in physics steps don't.
  EXPECT_EQ(this->log.count("Out of Screen Shot"), 1);
  this->runFrames(3, kStep);
  EXPECT_EQ(this->writer.files.size(), 3u) << "the release is seen in its own frame only";
}

TYPED_TEST(ScreenShotScriptTest, IAndOAreSeenOnlyInAFrameWithAPhysicsStep) {
  auto& tool = this->placeTool();
  this->tap(Key::I);
  this->runFrames(1, 0.001);
  this->runFrames(1, kStep);  // this frame's step comes after the release is gone
  EXPECT_FALSE(tool.TakingScreenShots);
  this->tap(Key::I);
  this->runFrames(1, kStep);
  EXPECT_TRUE(tool.TakingScreenShots);
  this->tap(Key::O);
  // The same loss for O: recording goes on until a release falls in a frame with a step.
  this->runFrames(1, 0.001);
  this->runFrames(1, kStep);
  EXPECT_TRUE(tool.TakingScreenShots);
  this->tap(Key::O);
  this->runFrames(1, kStep);
  EXPECT_FALSE(tool.TakingScreenShots);
}

// Recording at 12 fps: each recorded frame stops the game; P twice (pause, then resume) lets the
// next one come 1/12 s of game time later.
TYPED_TEST(ScreenShotScriptTest, RecordingStopsTheGameAtEachFrameUntilPIsPressedTwice) {
  auto& tool = this->placeTool();
  this->tap(Key::I);
  this->runFrames(1, kStep);
  // Four steps make 0.08 s, still short of 1/12 s (about 0.083); the fifth reaches 0.1 s and
  // triggers the capture, which also sets the time scale to 0.
  this->runFrames(5, kStep);  // 0.1 s of game time, over 1/12 s
  EXPECT_EQ(this->writer.files, (std::vector<std::string>{"Image 1.png"}));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(this->log.count("Current time0.02"), 1);
  EXPECT_EQ(this->log.countContaining("Current time"), 6);

  this->log.clear();
  this->runFrames(30, kStep);
  EXPECT_EQ(this->writer.files.size(), 1u) << "stopped: no game time, no frame recorded";
  EXPECT_EQ(tool.CurrentTime, 0.0f);
  // The time is logged in each frame even with the game stopped. `count` needs the exact text;
  // `countContaining` would also match "Current time0.02".
  EXPECT_EQ(this->log.count("Current time0"), 30);
  this->tap(Key::P);
  this->runFrames(10, kStep);
  EXPECT_EQ(this->log.count("Pause"), 1);
  EXPECT_EQ(Time::timeScale(), 0.0f) << "the first P pauses what is already stopped";
  this->tap(Key::P);
  this->runFrames(1, kStep);
  EXPECT_EQ(this->log.count("Resume"), 1);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // Another 0.1 s of game time, again past 1/12 s, so exactly one more capture follows.
  this->runFrames(5, kStep);
  EXPECT_EQ(this->writer.files, (std::vector<std::string>{"Image 1.png", "Image 2.png"}));
  EXPECT_TRUE(tool.TakingScreenShots);
}

TYPED_TEST(ScreenShotScriptTest, NotRecordingEveryPhysicsStepUndoesATimeScaleButZeroStays) {
  this->placeTool();
  Time::setTimeScale(0.01f);  // the game's pause
  // 60 frames are 1 s of real time, or 0.01 s of game time, half of a physics step.
  this->runFrames(60);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f) << "no physics step yet";
  // 130 frames in all make about 0.0217 s of game time, enough for the one step that puts the
  // scale back to 1.
  this->runFrames(70);  // a step comes every 2 s of real time at 0.01
  EXPECT_EQ(Time::timeScale(), 1.0f);
  Time::setTimeScale(0.0f);
  // At scale 0 game time stands still, so no physics step comes to restore it.
  this->runFrames(300);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TYPED_TEST(ScreenShotScriptTest, TheCursorIsLockedAndHiddenOnlyWhileLockCurserIsOn) {
  auto& tool = this->placeTool();
  tool.LockCurser = true;
  // A `kStep` frame runs both the frame update and a physics step, so the setting has taken effect
  // when it is checked.
  this->runFrames(1, kStep);
  EXPECT_TRUE(engine::Cursor::locked());
  EXPECT_FALSE(engine::Cursor::visible());
  tool.LockCurser = false;
  this->runFrames(1, kStep);
  EXPECT_FALSE(engine::Cursor::locked());
  EXPECT_TRUE(engine::Cursor::visible());
}

// Euler angles in (-180, 180], for comparing.
Vector3 signedAngles(Vector3 e) {
  // Takes off at most one full turn, which suits angles from 0 to 360: 345 becomes -15, and 180
  // stays.
  auto wrap = [](float a) { return a > 180.0f ? a - 360.0f : a; };
  return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

TYPED_TEST(ScreenShotScriptTest, LookingDropsTheScenesPitchAndRollAndKeepsThePitchWithinSixtyDegrees) {
  auto& tool = this->placeTool(true);
  engine::Transform& t = tool.transform();
  // The yaw is the only one of these angles that carries over; the pitch of 30 and the roll of 20
  // are gone after the first look.
  t.setLocalEulerAngles({30, 45, 20});
  this->engine().input().moveMouse(1, 0);
  this->runFrames(1);
  Vector3 e = signedAngles(t.localEulerAngles());
  EXPECT_NEAR(e.x, 0.0f, 1e-3f);
  EXPECT_NEAR(e.y, 60.0f, 1e-3f);  // 45 + 1 x 15
  EXPECT_NEAR(e.z, 0.0f, 1e-3f);
  this->engine().input().moveMouse(0, 2);  // up: 30 degrees
  this->runFrames(1);
  EXPECT_NEAR(signedAngles(t.localEulerAngles()).x, -30.0f, 1e-3f);
  // From 30 degrees up, the inputs ask for 150 up, 45 down, 300 down and 1500 up. Held at 60
  // either way, x goes to -60, -15, 60 and -60; negative x is up.
  for (float mouseY : {10.0f, -3.0f, -20.0f, 100.0f}) {
    this->engine().input().moveMouse(0, mouseY);
    this->runFrames(1);
    e = signedAngles(t.localEulerAngles());
    EXPECT_GE(e.x, -60.0f - 1e-3f) << mouseY;
    EXPECT_LE(e.x, 60.0f + 1e-3f) << mouseY;
  }
  EXPECT_NEAR(e.x, -60.0f, 1e-3f);
  // The bound limits the stored pitch as well as the shown one: 60 up less 45 leaves 15 up. An
  // unbounded total would keep the camera at -60 here.
  this->engine().input().moveMouse(0, -3);  // back down 45 degrees from the bound, not from 1500
  this->runFrames(1);
  EXPECT_NEAR(signedAngles(t.localEulerAngles()).x, -15.0f, 1e-3f);
}

TYPED_TEST(ScreenShotScriptTest, WithOneAxisOnlyThatAxisTurns) {
  auto& tool = this->placeTool(true);
  engine::Transform& t = tool.transform();
  tool.axes = TypeParam::RotationAxes::MouseX;
  t.setLocalEulerAngles({0, 10, 0});
  this->engine().input().moveMouse(2, 5);
  this->runFrames(1);
  const Vector3 turned = signedAngles(t.localEulerAngles());
  EXPECT_NEAR(turned.x, 0.0f, 1e-3f) << "the mouse's Y is not read";
  // 10 + 2 x 15 degrees.
  EXPECT_NEAR(turned.y, 40.0f, 1e-3f);
  tool.axes = TypeParam::RotationAxes::MouseY;
  this->engine().input().moveMouse(2, 1);
  this->runFrames(1);
  const Vector3 pitched = signedAngles(t.localEulerAngles());
  // Only this frame's 1 x 15 counts; the 5 moved earlier under `MouseX` was not saved up.
  EXPECT_NEAR(pitched.x, -15.0f, 1e-3f);
  EXPECT_NEAR(pitched.y, 40.0f, 1e-3f) << "the yaw is kept";
}

TYPED_TEST(ScreenShotScriptTest, FlyingMovesAlongTheCamerasOwnAxesByMoveSpeedAndTheWheelDollies) {
  auto& tool = this->placeTool(true);
  engine::Transform& t = tool.transform();
  t.setLocalEulerAngles({0, 90, 0});  // looking along +X
  this->engine().input().pressKey(Key::W);
  this->engine().input().pressKey(Key::A);
  // The keys are down for one frame of 0.05 s, and `MoveSpeed` 20 x 0.05 s gives 1 m along each
  // axis.
  this->runFrames(1, 0.05);
  this->engine().input().releaseKey(Key::W);
  this->engine().input().releaseKey(Key::A);
  this->runFrames(1, 0.05);
  // W: 1 m along +X; A: 1 m to the camera's left, +Z.
  EXPECT_NEAR(Vector3::distance(t.position(), {1, 0, 1}), 0.0f, 1e-4f) << t.position().x << "," << t.position().z;
  this->log.clear();
  this->engine().input().scrollWheel(0.3f);
  this->runFrames(1);
  EXPECT_NEAR(t.position().x, 4.0f, 1e-4f);  // 0.3 x ZoomSpeed 10 forward
  this->runFrames(1);
  // The wheel's value is logged in each frame, and the 0 shows that a scroll lasts for one frame
  // only.
  EXPECT_EQ(this->messages(), (std::vector<std::string>{"Zoom Value 0.3", "Zoom Value 0"}));
}

TYPED_TEST(ScreenShotScriptTest, ABoundedDollyStopsAtItsBoundAndComesBackAsFar) {
  auto& tool = this->placeTool(true);
  tool.MaxZoom = 1.0f;
  // `ZoomAmount` goes 0.6, then 1.0 instead of 1.2, and stays there. The camera moves by the
  // change actually made times `ZoomSpeed`: 6, 4 and 0 m, so z ends at 10.
  for (float wheel : {0.6f, 0.6f, 0.6f}) {
    this->engine().input().scrollWheel(wheel);
    this->runFrames(1);
  }
  EXPECT_EQ(tool.ZoomAmount, 1.0f);
  EXPECT_NEAR(tool.transform().position().z, 10.0f, 1e-4f);
  // Coming back takes 1.0 to 0.4 to 0 and z from 10 to 4 to 0; had the cut-off part of the scroll
  // moved the camera, it would not end at its start.
  for (float wheel : {-0.6f, -0.4f}) {
    this->engine().input().scrollWheel(wheel);
    this->runFrames(1);
  }
  EXPECT_NEAR(tool.ZoomAmount, 0.0f, 1e-6f);
  EXPECT_NEAR(tool.transform().position().z, 0.0f, 1e-4f);
}

TYPED_TEST(ScreenShotScriptTest, UnderTheToolsPauseLookAndDollyWorkButFlyingDoesNot) {
  auto& tool = this->placeTool(true);
  this->tap(Key::P);
  this->runFrames(1);
  ASSERT_EQ(Time::timeScale(), 0.0f);
  this->engine().input().pressKey(Key::W);
  this->engine().input().moveMouse(1, 0);
  // W stays down for all ten frames without effect because flying follows game time. The mouse
  // movement counts once, in the first frame, hence 15 degrees and not 150.
  this->runFrames(10);
  EXPECT_EQ(tool.transform().position(), Vector3::zero());
  EXPECT_NEAR(signedAngles(tool.transform().localEulerAngles()).y, 15.0f, 1e-3f);
  this->engine().input().scrollWheel(0.1f);
  this->runFrames(1);
  // 0.1 x `ZoomSpeed` 10 is 1 m; the length is compared because the camera now faces 15 degrees
  // off the z axis.
  EXPECT_NEAR(tool.transform().position().magnitude(), 1.0f, 1e-4f);
}

}  // namespace
