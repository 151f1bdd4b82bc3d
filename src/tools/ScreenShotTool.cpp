/*
 * Polls the keyboard and mouse to take numbered captures, record frames, pause the game and fly
 * the camera. The physics step handles the cursor and the recording switches; the frame update
 * flies the camera, pauses and decides when a recorded frame is due. The two share the recording
 * flags and the engine's time scale, so a change to one has to be checked against the other.
 * Capture numbers go through the preference store, which start must read before the first capture.
 */
#include "tools/ScreenShotTool.h"

#include <algorithm>
#include <cmath>

#include "foundation/PrefsConstants.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ScreenCapture.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Cursor.h"

namespace {

// The keys that fly, and where to: the camera's own axes.
struct FlyKey {
  engine::Key key;
  engine::Vector3 direction;
};
// Both MoveCamera and flyInputThisFrame walk this table, so a key added here flies the camera and
// also counts as fly input.
constexpr FlyKey kFlyKeys[] = {{engine::Key::W, engine::Vector3::forward()},
                               {engine::Key::S, -engine::Vector3::forward()},
                               {engine::Key::A, -engine::Vector3::right()},
                               {engine::Key::D, engine::Vector3::right()}};
constexpr const char* kMouseX = "Mouse X";
constexpr const char* kMouseY = "Mouse Y";
constexpr const char* kWheel = "Mouse ScrollWheel";

}  // namespace

void ScreenShotTool::start() {
  imageName = engine::PrefStore::active().getInt(Ravelin::PrefsConstants::IMAGE_NAME, 0);
}

void ScreenShotTool::fixedUpdate() {
  using engine::Input;
  using engine::Key;
  // Applied again each physics step, so a change to LockCurser takes effect while running and a
  // cursor state set elsewhere is overwritten.
  engine::Cursor::setLocked(LockCurser);
  engine::Cursor::setVisible(!LockCurser);
  if (Input::getKeyUp(Key::F)) TakeScreenShot();
  if (Input::getKeyUp(Key::I)) StartRecording = true;
  if (Input::getKeyUp(Key::O)) {
    StartRecording = false;
    // Drops a capture that update has queued but that has not run yet.
    cancelInvoke(&ScreenShotTool::TakeScreenShot);
  }
  if (StartRecording) {
    TakingScreenShots = true;
  } else {
    TakingScreenShots = false;
    engine::Time::setTimeScale(1.0f);
  }
}

void ScreenShotTool::update() {
  using engine::Input;
  using engine::Key;
  if (AllowMovement) MoveCamera();
  if (Input::getKeyUp(Key::F)) TakeScreenShot();
  if (Input::getKeyUp(Key::P)) {
    // `paused` follows this key alone. When a recorded frame has stopped the game it is still
    // false, so the first press pauses and the second resumes.
    if (paused) {
      paused = false;
      engine::Time::setTimeScale(1.0f);
      engine::Log::info("Resume");
    } else {
      engine::Log::info("Pause");
      paused = true;
      engine::Time::setTimeScale(0.0f);
    }
  }
  if (TakingScreenShots) {
    CurrentTime += engine::Time::deltaTime();
    engine::Log::info("Current time" + engine::shortestDecimal(CurrentTime));
    // At 12 frames per second a frame is due after 0.0833 s: with steps of 0.02 s, four make 0.08
    // and the fifth, at 0.1, triggers it. The count then restarts from 0 without carrying the
    // excess over.
    if (1.0 / static_cast<double>(VideoRecordingFPS) < static_cast<double>(CurrentTime)) {
      CurrentTime = 0.0f;
      engine::Time::setTimeScale(0.0f);
      invoke(&ScreenShotTool::TakeScreenShot, 0.0f);
    }
  }
  if (inScreenShot) {
    engine::Log::info("Out of Screen Shot");
    inScreenShot = false;
  }
}

// The number is stored before the capture is requested, so a failed capture leaves a gap instead
// of a reused name. After a stored 7 the next file is "Image 8.png".
void ScreenShotTool::TakeScreenShot() {
  inScreenShot = true;
  engine::Log::info("Taking Screen Shot");
  ++imageName;
  engine::PrefStore::active().setInt(Ravelin::PrefsConstants::IMAGE_NAME, imageName);
  engine::Log::info("Capturing Screen Shot");
  engine::ScreenCapture::captureScreenshot(ImagePrefix + std::to_string(imageName) + ".png", resolutionX);
  engine::Log::info("Done Screen Shot Capture");
}

void ScreenShotTool::MoveCamera() {
  using engine::Input;
  // While the time scale is 0 this step is 0, so the keys don't move the camera; looking and the
  // wheel don't use it and still work.
  const float step = MoveSpeed * engine::Time::deltaTime();
  engine::Transform& t = transform();
  for (const FlyKey& fly : kFlyKeys) {
    if (Input::getKey(fly.key)) t.translate(t.transformDirection(fly.direction) * step);
  }
  look();
  const float wheel = Input::getAxis(kWheel);
  engine::Log::info("Zoom Value " + engine::shortestDecimal(wheel));
  if (wheel != 0.0f) dolly(wheel);
}

bool ScreenShotTool::flyInputThisFrame() {
  using engine::Input;
  for (const FlyKey& fly : kFlyKeys) {
    if (Input::getKey(fly.key)) return true;
  }
  return Input::getAxis(kMouseX) != 0.0f || Input::getAxis(kMouseY) != 0.0f || Input::getAxis(kWheel) != 0.0f;
}

// Pitch is clamped in its own accumulator and then written negated: at 55, a mouse step of 1 gives
// 55 + 15 = 70, held to 60, so the camera's pitch is -60. Yaw is read back from the transform and
// has no limit.
void ScreenShotTool::look() {
  using engine::Input;
  engine::Transform& t = transform();
  const float mouseX = Input::getAxis(kMouseX);
  const float mouseY = Input::getAxis(kMouseY);
  switch (axes) {
    case RotationAxes::MouseXAndY: {
      const float yaw = t.localEulerAngles().y + mouseX * sensitivityX;
      rotationY = std::clamp(rotationY + mouseY * sensitivityY, minimumY, maximumY);
      t.setLocalEulerAngles({-rotationY, yaw, 0.0f});
      break;
    }
    case RotationAxes::MouseX:
      t.rotate({0.0f, mouseX * sensitivityX, 0.0f});
      break;
    case RotationAxes::MouseY:
      rotationY = std::clamp(rotationY + mouseY * sensitivityY, minimumY, maximumY);
      t.setLocalEulerAngles({-rotationY, t.localEulerAngles().y, 0.0f});
      break;
  }
}

void ScreenShotTool::dolly(float wheel) {
  // At the bound the camera moves by what was left of it, so the dolly stops there and comes
  // back to where it started when the wheel turns back as far.
  const float wanted = ZoomAmount + wheel;
  const float bounded = std::clamp(wanted, -MaxZoom, MaxZoom);
  // With MaxZoom 10 and ZoomAmount 9, a wheel step of 3 is cut to 1, which moves the camera 10 m
  // at the default ZoomSpeed. The sign is added afterwards from the wheel.
  const float step = bounded == wanted ? std::fabs(wheel) : std::fabs(bounded - ZoomAmount);
  ZoomAmount = bounded;
  engine::Transform& t = transform();
  t.translate(t.forward() * (step * ZoomSpeed * (wheel > 0.0f ? 1.0f : -1.0f)));
}
