#pragma once

#include "economy/CoinCounter.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"

/// The reward flying into the wallet on the result screen: on its first frame the wallet's text
/// steps back to the balance before the reward, then `coins` coin pictures fly one after another
/// from `from` to `to` on an arc, and from the first one's landing the wallet counts up to the
/// balance. Real time, so it plays the same whatever the time scale. Draws on `layer`, an element
/// covering the screen.
class CoinShower : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> from;  // where the coins rise: the panel's coin line
  engine::Ref<engine::RectTransform> to;    // where they land: the wallet's coin
  engine::Ref<engine::GameObject> layer;
  engine::Ref<Ravelin::CoinCounter> wallet;  // on the wallet's balance text
  int reward = 1000;                         // coins the level paid, already in the balance
  int coins = 10;                            // pictures flying
  float flightSeconds = 0.7f;                // real seconds each takes
  float gapSeconds = 0.07f;                  // real seconds between two taking off

  /// Shows the balance before the reward on the wallet and starts the flight.
  void start() override;

  /// Returns the point a coin is at `share` (0 to 1) of its flight from `a` to `b` (any units):
  /// the straight line, lifted by an arc `lift` high at its middle.
  static engine::Vector2 along(engine::Vector2 a, engine::Vector2 b, float share, float lift);

 private:
  engine::Routine flying();
  int balance_ = 0;
};
