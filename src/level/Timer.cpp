#include "level/Timer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {

// At least two digits, zero-filled, with a leading minus when negative: -1 shows as "-01".
std::string d2(std::int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

// Splits seconds into a time span's hours (0-23), minutes and seconds: rounded to the nearest
// millisecond (halves away from zero), each component truncated toward zero, so a negative time
// has components of 0 or below.
std::string Timer::format(double seconds, bool withHours) {
  // About 10.7 million days, the most a span of 64-bit 100 ns ticks holds; clamping there (and
  // reading NaN as 0) keeps the conversion below defined for any float.
  constexpr double kMaxMilliseconds = 922337203685477.0;
  if (std::isnan(seconds)) seconds = 0.0;
  const auto ms = static_cast<std::int64_t>(
      std::llround(std::clamp(seconds * 1000.0, -kMaxMilliseconds, kMaxMilliseconds)));
  const std::int64_t hours = ms / 3600000 % 24;
  const std::int64_t minutes = ms / 60000 % 60;
  const std::int64_t secs = ms / 1000 % 60;
  if (withHours) return d2(hours) + ":" + d2(minutes) + ":" + d2(secs);
  return d2(minutes) + ":" + d2(secs);
}

void Timer::awake() { registerInstance(); }

void Timer::start() {
  if (HurryText) HurryText->setActive(false);
  isHurry = true;
  CurrentTimeSeconds = CurrentTime;
  invoke(&Timer::InitHuury, 5.0f);
}

void Timer::StartTimer(float startTime) {
  if (isRunning) cancelInvoke(&Timer::TimerTickMS);
  scheduleTicks();
  CurrentTime = startTime;
  std::string text = GetTImeValueFormated();
  if (TimerText) {
    TimerText->setText(std::move(text));
  } else {
    engine::Log::error("Timer Text Missing!!!");
  }
}

void Timer::TimerTickMS() {
  nextTickAt_ += Interval;
  CurrentTime -= Interval;
  formatedTime = GetTImeValueFormated();
  if (TimerText) {
    TimerText->setText(formatedTime);
  } else {
    engine::Log::error("Timer Text Missing!!!");
  }
  TimeOver();
}

std::string Timer::GetTImeValueFormated() {
  std::string text = format(CurrentTime, isCheckPointFormat);
  if (CurrentTime <= 1.0f && isHurry) {
    engine::Log::info("Hide HurryTrue");
    HideHurry();
  } else if (CurrentTime > 1.0f && CurrentTime <= 10.0f && !isHurry) {
    isHurry = true;
    if (HurryText) HurryText->setActive(true);
  } else if (CurrentTime > 10.0f && isHurry) {
    HideHurry();
  }
  return text;
}

void Timer::TimeOver() {
  if (CurrentTime > 0.0f) return;
  engine::Log::info("Time's Up . . . . .. . . . .  .");
  cancelInvoke(&Timer::TimerTickMS);
  if (timeUp.listenerCount() == 0) {
    engine::Log::error("Timer: nothing listens for the time up; the level can't be failed");
  }
  timeUp.invoke();
}

void Timer::InitHuury() { isHurry = false; }

void Timer::HideHurry() {
  if (HurryText) HurryText->setActive(false);
  isHurry = false;
}

void Timer::PauseTimer() {
  if (!isRunning) return;
  isRunning = false;
  held_ = false;
  cancelInvoke(&Timer::TimerTickMS);
}

void Timer::StopTimer() { PauseTimer(); }

void Timer::ResumeTimer() {
  if (isRunning) return;
  scheduleTicks();
}

void Timer::ResetTimer() { CurrentTime = MaxTime; }

bool Timer::holdCountdown() {
  if (held_ || !isInvoking(&Timer::TimerTickMS)) return false;
  tickAfterHold_ = std::max(0.0, nextTickAt_ - engine::Time::time());
  cancelInvoke(&Timer::TimerTickMS);
  held_ = true;
  return true;
}

void Timer::releaseCountdown() {
  if (!held_) return;
  held_ = false;
  invokeRepeating(&Timer::TimerTickMS, static_cast<float>(tickAfterHold_), Interval);
  nextTickAt_ = engine::Time::time() + tickAfterHold_;
}

void Timer::scheduleTicks() {
  invokeRepeating(&Timer::TimerTickMS, Interval, Interval);
  nextTickAt_ = engine::Time::time() + Interval;
  isRunning = true;
  held_ = false;  // a countdown started afresh runs, hold or not
}
