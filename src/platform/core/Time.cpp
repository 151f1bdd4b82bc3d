/*
 * Gives game code access to the clocks held by the current Engine; no state is kept here. During a
 * fixed step deltaTime() and time() switch to the fixed clock, so the same code can run in either
 * kind of step.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
TimeState& clocks() { return Engine::current().time(); }
}  // namespace

float Time::deltaTime() {
  const TimeState& t = clocks();
  return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(clocks().unscaledDeltaTime); }
double Time::time() {
  const TimeState& t = clocks();
  return t.inFixedStep ? t.fixedTime : t.time;
}
double Time::unscaledTime() { return clocks().unscaledTime; }
double Time::realtimeSinceStartup() { return clocks().realtimeSinceStartup; }
float Time::fixedDeltaTime() { return static_cast<float>(clocks().fixedDeltaTime); }
float Time::timeScale() { return static_cast<float>(clocks().timeScale); }

void Time::setTimeScale(float scale) {
  // Written as a negated test so that NaN is refused too; scale < 0 would let it through.
  if (!(scale >= 0.0f)) {
    Log::error("Time scale must be zero or more");
    return;
  }
  clocks().timeScale = scale;
}

float Time::maximumDeltaTime() { return static_cast<float>(clocks().maximumDeltaTime); }

void Time::setMaximumDeltaTime(float seconds) {
  TimeState& t = clocks();
  // Raises a too small clamp to the fixed step: with the default 0.02, asking for 0.01 stores
  // 0.02.
  t.maximumDeltaTime = std::max<double>(seconds, t.fixedDeltaTime);
}

std::uint64_t Time::frameCount() { return clocks().frameCount; }

}  // namespace engine
