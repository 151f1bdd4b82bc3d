/*
 * Draws a row of stars, either all at once through show() or one by one through the revealing()
 * routine. Both set each image through light(), and paint() shares its two sprites among all
 * callers. A reveal clears the row first and runs on unscaled time, so slowing or pausing the game
 * does not hold it up.
 */
#include "menus/StarRow.h"

#include <memory>

#include "foundation/GameServices.h"
#include "level/LevelRecords.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr float kPopScale = 1.8f;     // a star lights up this big and shrinks to its size
constexpr float kPopSeconds = 0.25f;  // real seconds the shrink takes

}  // namespace

void StarRow::paint(engine::Image& star, bool earned) {
  static const auto filled = std::make_shared<engine::Sprite>("Star", nullptr);
  static const auto outline = std::make_shared<engine::Sprite>("StarEmpty", nullptr);
  star.setSprite(earned ? filled : outline);
  star.setColor(earned ? kLit : kDim);
}

void StarRow::start() {
  if (level >= 0) show(LevelRecords::bestStars(level));
}

void StarRow::light(std::size_t index, bool lit, float scale) {
  const auto& star = stars[index];
  if (!star) return;
  paint(*star, lit);
  star->transform().setLocalScale({scale, scale, 1.0f});
}

void StarRow::show(int count) {
  for (std::size_t i = 0; i < stars.size(); ++i) light(i, static_cast<int>(i) < count, 1.0f);
}

// Each star costs one gap plus one shrink: three stars take 3 * (0.3 + 0.25) = 1.65 seconds.
float StarRow::revealSeconds(int count) { return static_cast<float>(count) * (kRevealGap + kPopSeconds); }

void StarRow::reveal(int count) {
  show(0);
  startRoutine(revealing(count));
}

engine::Routine StarRow::revealing(int count) {
  for (std::size_t i = 0; i < stars.size() && static_cast<int>(i) < count; ++i) {
    co_await engine::waitRealSeconds(kRevealGap);
    if (!popSound.empty()) Ravelin::GameServices::playClip(engine::Resources::load<engine::AudioClip>(popSound), popSound);
    for (double t = 0.0; t < kPopSeconds; t += engine::Time::unscaledDeltaTime()) {
      // Shrinks linearly from kPopScale to 1: halfway, at t = 0.125, the scale is 1.8 - 0.8 * 0.5
      // = 1.4.
      light(i, true, kPopScale + (1.0f - kPopScale) * static_cast<float>(t / kPopSeconds));
      co_await engine::nextFrame();
    }
    // The loop ends without drawing t = kPopSeconds, so the exact final size is set here.
    light(i, true, 1.0f);
  }
}
