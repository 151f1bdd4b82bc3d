/*
 * Recolours and rescales the countdown text each frame from the state of the hurry warning,
 * keeping the resting scale apart from the pulse.
 */
#include "level/HurryPulse.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

void HurryPulse::update() {
  const float now = transform().localScale().x;
  if (now != shown_) rest_ = now;
  float scale = rest_;
  engine::Color color = calmColor;
  if (hurrying()) {
    color = hurryColor;
    // The absolute sine peaks once per unit of phase, so 2 pulses per second give a beat every 0.5
    // s.
    const double phase = engine::Time::realtimeSinceStartup() * pulsesPerSecond;
    const float beat = static_cast<float>(std::abs(std::sin(phase * 3.14159265358979)));
    scale *= 1.0f + pulseGrowth * beat * beat;  // a sharp swell, a longer rest
  }
  if (auto* text = gameObject().getComponent<engine::Text>()) text->setColor(color);
  transform().setLocalScale({scale, scale, 1.0f});
  shown_ = scale;
}
