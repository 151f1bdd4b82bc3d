/*
 * Runs a floating, fading text as a routine that moves the object and lowers alphaValue step by
 * step. Hiding the object ends the float, and onDisable then restores the recorded start for the
 * next show.
 */
#include "ui/AnimateText.h"

#include <algorithm>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Ravelin {
namespace {

constexpr double kStepSeconds = 0.02;

}  // namespace

void AnimateText::showAnimatedText(std::string animatedString) {
  if (!txt) txt = gameObject().getComponent<engine::Text>();
  if (!txt) {
    engine::Log::error("AnimateText on '" + gameObject().name() + "' has no Text to show '" +
                       animatedString + "'");
    return;
  }
  // Recorded once only: a show that arrives in mid-float would otherwise take the raised position
  // and faded opacity as the place to return to.
  if (!recorded_) {
    oldAlphaValue = alphaValue;
    oldPosition = transform().position();
    recorded_ = true;
  }
  txt->setText(std::move(animatedString));
  gameObject().setActive(true);
  startRoutine(animatedTextIEnumerator());
}

engine::Routine AnimateText::animatedTextIEnumerator() {
  co_await engine::waitSeconds(kStepSeconds);
  while (true) {
    if (alphaValue > 0.0f) {
      const float dt = engine::Time::deltaTime();
      engine::Transform& t = transform();
      // Rotating the offset makes the text rise along its own up axis, not the world's.
      t.setPosition(t.position() + t.rotation() * engine::Vector3{0.0f, moveSpeed * dt, 0.0f});
      alphaValue -= dt;
      // The last step can overshoot, as 0.01 - 0.016 = -0.006, so the drawn alpha is held at 0
      // while alphaValue itself goes negative and ends the routine.
      if (txt) txt->setColor({1.0f, 1.0f, 1.0f, std::max(alphaValue, 0.0f)});
      if (alphaValue < 0.0f) {
        gameObject().setActive(false);
        co_return;
      }
    }
    co_await engine::waitSeconds(kStepSeconds);
  }
}

void AnimateText::onDisable() {
  // Before the first show there is no place to spring back to; keep the authored one.
  if (!recorded_) return;
  alphaValue = oldAlphaValue;
  transform().setPosition(oldPosition);
}

}  // namespace Ravelin
