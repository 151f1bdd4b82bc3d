#include "scenes/BarrierCountdown.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

using Ravelin::Utilities::TimedObjectActivator;

namespace {

constexpr int kDigits = 2;  // up to 99 s

}  // namespace

BarrierCountdown& BarrierCountdown::add(engine::GameObject& barrier, engine::Vector3 size,
                                        TimedObjectActivator& activator, std::size_t entry) {
  // Unscaled below this object, so the displays are built in metres.
  auto& root = engine::GameObject::create("Countdown", &barrier.transform());
  root.transform().setLocalScale({1 / size.x, 1 / size.y, 1 / size.z});
  auto& countdown = root.addComponent<BarrierCountdown>();
  countdown.activator = engine::Ref<TimedObjectActivator>(activator);
  countdown.entry = entry;
  // Back to back on top of the barrier: a car in front of the chase camera hides the middle of
  // the barrier's face, never what stands above it.
  const struct {
    const char* name;
    float yaw;
  } faces[] = {{"Front", 0}, {"Back", 180}};
  for (const auto& face : faces) {
    SegmentNumber& display = SegmentNumber::build(root, face.name, kDigits);
    display.transform().setLocalPosition({0, size.y / 2, 0});
    display.transform().setLocalEulerAngles({0, face.yaw, 0});
    countdown.displays.push_back(engine::Ref<SegmentNumber>(display));
  }
  return countdown;
}

const TimedObjectActivator::Entry* BarrierCountdown::opening() const {
  if (!activator || entry >= activator->entries.entries.size()) return nullptr;
  return &activator->entries.entries[entry];
}

void BarrierCountdown::start() {
  if (opening()) return;
  const engine::Transform* barrier = transform().parent();
  engine::Log::error("BarrierCountdown of '" +
                     (barrier ? barrier->gameObject() : gameObject()).name() +
                     "': no activator entry " + std::to_string(entry) +
                     "; the countdown stays blank");
}

void BarrierCountdown::update() {
  const TimedObjectActivator::Entry* target = opening();
  const double left = target ? activator->secondsLeft(*target) : 0.0;
  const std::optional<int> seconds =
      left > 0 ? std::optional<int>(static_cast<int>(std::ceil(left))) : std::nullopt;
  for (const engine::Ref<SegmentNumber>& display : displays) {
    if (display) display->show(seconds);
  }
}
