/*
 * Drops coloured paper bits down the component's own rectangle. A burst starts a routine that
 * waits, creates the bits with random size, place and motion, moves them every frame by real time
 * and destroys them when the time is up. The bits belong to that routine, so overlapping bursts
 * share only the public settings.
 */
#include "menus/Confetti.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr std::array<engine::Color, 5> kPaper{{{1.0f, 0.8f, 0.1f, 1}, {0.95f, 0.3f, 0.35f, 1},
                                              {0.3f, 0.75f, 1.0f, 1}, {0.4f, 0.9f, 0.45f, 1}, {1, 1, 1, 1}}};

// One bit's random choices, fixed at creation; each frame's position and angle follow from these
// and the elapsed time alone.
struct Piece {
  engine::Ref<engine::GameObject> object;
  engine::Vector2 start;  // canvas units from the layer's centre
  float speed = 0;        // units a second downwards
  float sway = 0;         // units either side
  float phase = 0;
  float spin = 0;         // degrees a second
};

}  // namespace

void Confetti::burst(float afterSeconds) { startRoutine(falling(afterSeconds)); }

engine::Routine Confetti::falling(float afterSeconds) {
  co_await engine::waitRealSeconds(afterSeconds);
  // Measured after the wait, so the bits fit the size the layer has when they appear. The object
  // must have a RectTransform.
  const engine::Vector2 size = gameObject().getComponent<engine::RectTransform>()->rect().size();
  std::vector<Piece> bits;
  for (int i = 0; i < pieces; ++i) {
    engine::GameObject& bit = engine::GameObject::create("Confetto" + std::to_string(i), &transform());
    auto& rect = bit.addComponent<engine::RectTransform>();
    rect.setSizeDelta({engine::Random::range(10.0f, 16.0f), engine::Random::range(18.0f, 26.0f)});
    auto& image = bit.addComponent<engine::Image>();
    // The colours repeat in order, so 70 pieces give 14 of each.
    image.setColor(kPaper[static_cast<std::size_t>(i) % kPaper.size()]);
    image.setRaycastTarget(false);
    Piece piece{engine::Ref<engine::GameObject>(bit),
                {engine::Random::range(-size.x / 2, size.x / 2), size.y / 2 + engine::Random::range(20.0f, 260.0f)}};
    // Fast enough that the highest bit is below the bottom edge by the end.
    piece.speed = (size.y + 300.0f) / fallSeconds * engine::Random::range(0.8f, 1.0f);
    piece.sway = engine::Random::range(10.0f, 40.0f);
    // 6.28 is about a full turn in radians, so the bits don't sway in step.
    piece.phase = engine::Random::range(0.0f, 6.28f);
    piece.spin = engine::Random::range(-360.0f, 360.0f);
    bits.push_back(piece);
  }
  const double began = engine::Time::realtimeSinceStartup();
  // The limit is read again each frame, but the speeds were set from it at creation: changing it
  // during a fall moves the end, not the pace.
  for (float t = 0.0f; t < fallSeconds; t = static_cast<float>(engine::Time::realtimeSinceStartup() - began)) {
    for (const Piece& piece : bits) {
      if (!piece.object) continue;
      // Worked out from the start point rather than added up, so the frame rate doesn't alter the
      // path. At 3 radians a second one sway takes about 2.1 s.
      piece.object->getComponent<engine::RectTransform>()->setAnchoredPosition(
          {piece.start.x + piece.sway * std::sin(piece.phase + 3.0f * t), piece.start.y - piece.speed * t});
      piece.object->getComponent<engine::Image>()->setRotation(piece.spin * t);
    }
    co_await engine::nextFrame();
  }
  for (const Piece& piece : bits) {
    if (piece.object) engine::destroy(*piece.object);
  }
}
