/*
 * Plays a paid reward as coin pictures flying into the wallet. The start step reads the stored
 * balance, winds the wallet's text back by the reward and, if both ends and the layer are set,
 * starts the routine that creates, moves and finally destroys the pictures. The balance is only
 * read here, so the reward must be stored before this runs.
 */
#include "menus/CoinShower.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/PrefsConstants.h"
#include "platform/core/Time.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr float kCoinSize = 40.0f;     // canvas units
constexpr float kLift = 120.0f;        // canvas units the arc rises at its middle
constexpr int kCountingFrames = 40;    // the wallet's count-up, as the garage's wallet counts

engine::Vector2 centre(const engine::RectTransform& rect) {
  const engine::Rect r = rect.screenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

// The factor 4t(1 - t) is 0 at both ends and 1 halfway, so with a lift of 120 a coin a quarter of
// the way is raised by 90.
engine::Vector2 CoinShower::along(engine::Vector2 a, engine::Vector2 b, float share, float lift) {
  const float t = std::clamp(share, 0.0f, 1.0f);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + lift * 4.0f * t * (1.0f - t)};
}

void CoinShower::start() {
  balance_ = engine::PrefStore::active().getInt(Ravelin::PrefsConstants::TOTAL_COINS, 0);
  if (wallet) {
    if (auto* text = wallet->gameObject().getComponent<engine::Text>()) {
      text->setText(std::to_string(std::max(balance_ - reward, 0)));
    }
  }
  if (from && to && layer) startRoutine(flying());
}

engine::Routine CoinShower::flying() {
  auto& space = *layer->getComponent<engine::RectTransform>();
  // The floor keeps toLayer from dividing by a zero scale.
  const float scale = std::max(space.screenScale().x, 1e-3f);
  const engine::Vector2 origin = centre(space);
  // Turns a screen point into canvas units from the layer's centre: at scale 2, 200 to the right
  // becomes 100.
  const auto toLayer = [&](engine::Vector2 screen) { return (screen - origin) * (1.0f / scale); };
  const engine::Vector2 a = toLayer(centre(*from)), b = toLayer(centre(*to));
  const auto sprite = std::make_shared<engine::Sprite>("Coin", nullptr);
  std::vector<engine::Ref<engine::GameObject>> flying;
  for (int i = 0; i < coins; ++i) {
    engine::GameObject& coin = engine::GameObject::create("FlyingCoin" + std::to_string(i), &layer->transform());
    auto& rect = coin.addComponent<engine::RectTransform>();
    rect.setSizeDelta({kCoinSize, kCoinSize});
    rect.setAnchoredPosition(a);
    auto& image = coin.addComponent<engine::Image>();
    image.setSprite(sprite);
    image.setRaycastTarget(false);
    coin.setActive(false);
    flying.emplace_back(coin);
  }
  bool counting = false;
  const double began = engine::Time::realtimeSinceStartup();
  for (;;) {
    const float elapsed = static_cast<float>(engine::Time::realtimeSinceStartup() - began);
    bool airborne = false;
    for (int i = 0; i < coins; ++i) {
      // With the defaults coin 9 takes off at 0.63 s and lands at 1.33 s. Before take-off the
      // share is 0 or less, which hides the coin but still keeps the loop going.
      const float share = (elapsed - gapSeconds * static_cast<float>(i)) / flightSeconds;
      const engine::Ref<engine::GameObject>& coin = flying[static_cast<std::size_t>(i)];
      if (!coin) continue;
      const bool up = share > 0.0f && share < 1.0f;
      if (coin->activeSelf() != up) coin->setActive(up);
      airborne = airborne || share < 1.0f;
      if (up) coin->getComponent<engine::RectTransform>()->setAnchoredPosition(along(a, b, share, kLift));
    }
    // The first coin lands at flightSeconds. This must come before the break, since a single coin
    // lands in the same pass that ends the loop.
    if (!counting && elapsed >= flightSeconds && wallet) {
      counting = true;
      // A reward of 1000 counts in steps of 25; one under 40 would divide to 0, hence the minimum
      // of 1.
      wallet->playCountingAnimation(std::max(balance_ - reward, 0), balance_, std::max(reward / kCountingFrames, 1));
    }
    if (!airborne) break;
    co_await engine::nextFrame();
  }
  for (const auto& coin : flying) {
    if (coin) engine::destroy(*coin);
  }
}
