/*
 * Derives colour and scale afresh on each update, so the calm look returns by itself when the
 * warning goes off.
 */
#include "level/HurryPulse.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

void HurryPulse::update() {
  float scale = 1.0f;
  engine::Color color = calmColor;
  if (hurrying()) {
    color = hurryColor;
    const double phase = engine::Time::realtimeSinceStartup() * pulsesPerSecond;
    // Peaks once per whole phase: with the defaults, 0.25 s gives phase 0.5 and a scale of 1.15.
    const float beat = static_cast<float>(std::abs(std::sin(phase * 3.14159265358979)));
    scale += pulseGrowth * beat * beat;  // a sharp swell, a longer rest
  }
  if (auto* text = gameObject().getComponent<engine::Text>()) text->setColor(color);
  transform().setLocalScale({scale, scale, 1.0f});
}
