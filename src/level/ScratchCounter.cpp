/*
 * Each physics step ages out old touches, then compares the body's contacts with those left to
 * tell a new scratch from a continuing one.
 */
#include "level/ScratchCounter.h"

#include <algorithm>

#include "level/ScratchSurface.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

void ScratchCounter::restart() {
  count_ = 0;
  parkedCarHits_ = 0;
  touches_.clear();
}

ScratchCounter::Touch* ScratchCounter::recent(const engine::GameObject& thing) {
  for (Touch& touch : touches_) {
    if (touch.thing.get() == &thing) return &touch;
  }
  return nullptr;
}

void ScratchCounter::fixedUpdate() {
  clock_ += engine::Time::fixedDeltaTime();
  // The gap runs from the last push: a thing last pushed at 10.0 s keeps its record through 10.5
  // s.
  std::erase_if(touches_, [this](const Touch& t) { return !t.thing || clock_ - t.at > kGap; });
  const auto* body = gameObject().getComponent<engine::Rigidbody>();
  if (!body) return;
  for (const engine::Collision& contact : body->touching()) {
    engine::GameObject* thing = contact.gameObject.get();
    const ScratchSurface* surface = thing ? thing->getComponent<ScratchSurface>() : nullptr;
    const float impulse = contact.impulse.magnitude();
    if (!surface || impulse <= 0.0f) continue;
    if (Touch* touch = recent(*thing)) {
      // Even a push below kImpulse renews the record, so resting contact never becomes a second
      // scratch.
      touch->at = clock_;
      continue;
    }
    // Too weak to count and not remembered, so a harder push next step still counts.
    if (impulse <= kImpulse) continue;
    touches_.push_back({engine::Ref<engine::GameObject>(*thing), clock_});
    ++count_;
    if (surface->kind == ScratchSurface::Kind::ParkedCar) ++parkedCarHits_;
  }
}
