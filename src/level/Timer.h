#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"
#include "platform/ui/Text.h"

/// The level countdown: ticks every `Interval` seconds of scaled game time, shows the remaining
/// time, raises a hurry warning for the last ten seconds and fails the level when time is up.
class Timer : public engine::Component, public engine::SceneSingleton<Timer> {
 public:
  /// Returns `seconds` as "mm:ss", or "hh:mm:ss" with `withHours`, as the countdown shows it.
  static std::string format(double seconds, bool withHours);

  float MaxTime = 0.0f;             // seconds ResetTimer restores
  float CurrentTime = 0.0f;         // seconds remaining
  float CurrentTimeSeconds = 0.0f;  // CurrentTime as it was on the first frame
  float Interval = 1.0f;            // scaled seconds per tick, and the amount each tick takes off
  std::string formatedTime;         // text of the last tick
  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::GameObject> HurryText;  // optional
  bool isHurry = false;
  bool isRunning = false;
  bool isCheckPointFormat = false;  // show hours too
  engine::SceneEvent timeUp;        // raised once when the countdown runs out; fails the level

  /// Registers this timer as Instance.
  void awake() override;
  /// Hides the hurry warning and schedules InitHuury 5 scaled seconds later.
  void start() override;

  /// Counts down from `startTime` seconds, restarting the tick schedule, and shows the time.
  void StartTimer(float startTime);
  /// Takes one Interval off, shows the time and ends the level when it has run out.
  void TimerTickMS();
  /// Returns CurrentTime as "mm:ss" (or "hh:mm:ss") and shows or hides the hurry warning.
  std::string GetTImeValueFormated();
  /// Stops the ticks and raises timeUp once CurrentTime is 0 or less.
  void TimeOver();
  /// Lets the hurry warning show again.
  void InitHuury();
  /// Hides the hurry warning.
  void HideHurry();
  /// Stops the ticks, keeping the remaining time.
  void PauseTimer();
  /// Stops the ticks like PauseTimer, keeping the remaining time.
  void StopTimer();
  /// Restarts the ticks (first one a full Interval from now) if they are stopped.
  void ResumeTimer();
  /// Sets CurrentTime back to MaxTime; the schedule and text are left alone.
  void ResetTimer();

  /// Holds the countdown where it is, the remaining time and the part of the current Interval
  /// already gone both kept; does nothing unless ticks are scheduled. For the pause screen and
  /// the exit dialog, so a paused level can't run out of time. Returns whether this call took
  /// the hold (false when already held or not ticking), so whoever took it releases it.
  bool holdCountdown();
  /// Lets a held countdown go on: the next tick comes after the rest of the Interval the hold
  /// cut short. Does nothing unless held.
  void releaseCountdown();

 private:
  void scheduleTicks();

  double nextTickAt_ = 0.0;  // scaled time the next scheduled tick is due
  double tickAfterHold_ = 0.0;  // scaled seconds from the release to the first tick
  bool held_ = false;
};
