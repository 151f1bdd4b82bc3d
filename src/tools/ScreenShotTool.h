#pragma once

#include <string>

#include "platform/core/Component.h"

/// The screenshot and fly-camera tool behind both ScreenShotScript classes (one in the global
/// namespace, one in Ravelin::Utilities), which are this and nothing more. Placed on a camera it
/// saves numbered captures at a multiple of the screen size (key F), records frames at a rate of
/// game time (I starts, O stops; each recorded frame stops the game until P is pressed twice),
/// pauses the game (P) and, with AllowMovement, flies the camera: W/A/S/D move, the mouse looks,
/// the wheel dollies. Captures are named ImagePrefix + number + ".png"; the number of the last
/// one is stored under "ImageName", so numbering goes on across runs.
/// Hazard: while present and not recording, every physics step sets the time scale to 1, which
/// undoes the game's own pause. It is a developer tool (`curbside --photo-mode`), never part of
/// a player's game.
class ScreenShotTool : public engine::Component {
  // Fields in the order the tool has always declared them, private ones among the public.
 public:
  /// Which mouse axes turn the camera.
  enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

  std::string ImagePrefix = "Image ";  // start of every capture file name
 private:
  int imageName = 0;  // number of the last capture taken; read from the store on the first frame
 public:
  int resolutionX = 4;              // capture size as a multiple of the screen size
  float CurrentTime = 0.0f;         // seconds of game time since the last recorded frame
  bool TakingScreenShots = false;   // frame recording is running
  float VideoRecordingFPS = 12.0f;  // recorded frames per second of game time
 private:
  bool StartRecording = false;  // recording switched on by key I
  bool inScreenShot = false;    // a capture was taken since the last frame
  bool paused = false;          // the tool's own pause (key P)
 public:
  bool AllowMovement = false;  // fly camera on
  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 15.0f;  // degrees of yaw per unit of "Mouse X"
  float sensitivityY = 15.0f;  // degrees of pitch per unit of "Mouse Y"
 private:
  float minimumY = -60.0f;  // lowest pitch accumulator value, degrees
  float maximumY = 60.0f;   // highest pitch accumulator value, degrees
  float rotationY = 0.0f;   // pitch accumulator, degrees (the camera's pitch is its negative)
 public:
  float MoveSpeed = 20.0f;  // fly speed, metres per second of game time
  float ZoomAmount = 0.0f;  // accumulated wheel input
  float MaxZoom = 1e8f;     // bound of ZoomAmount in both directions
  float ZoomSpeed = 10.0f;  // dolly metres per unit of wheel input
  bool LockCurser = false;  // lock and hide the mouse cursor

  /// Reads the number of the last capture from the store.
  void start() override;
  /// Cursor lock; key F captures; keys I and O start and stop recording; not recording, sets
  /// the time scale to 1.
  void fixedUpdate() override;
  /// Flies the camera; key F captures; key P pauses and resumes; records a frame when due.
  void update() override;
  /// Takes one capture: the next number, stored at once, then the frame saved as
  /// ImagePrefix + number + ".png" at resolutionX times the screen size.
  void TakeScreenShot();
  /// The fly-camera step: held W/A/S/D move along the camera's own axes by MoveSpeed per second
  /// of scaled time, the mouse turns it (by axes), the wheel moves it along its forward axis.
  void MoveCamera();
  /// Returns whether this frame's input flies the camera: W/A/S/D held, the mouse moved or the
  /// wheel turned (whether or not AllowMovement is on).
  static bool flyInputThisFrame();

 private:
  void look();
  void dolly(float wheel);
};
