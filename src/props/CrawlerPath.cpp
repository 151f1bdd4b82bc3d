/*
 * Rebuilds the position from the stored start and a signed offset on each physics step, so a
 * sideways move made elsewhere is overwritten.
 */
#include "props/CrawlerPath.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void CrawlerPath::start() {
  origin_ = transform().position();
  axis_ = transform().forward();
  started_ = true;
}

void CrawlerPath::fixedUpdate() {
  if (!started_ || travel <= 0) return;
  offset_ += heading_ * speed * engine::Time::deltaTime();
  // An overshoot is cut back to the end before turning: with travel 3, an offset of 3.02 becomes
  // 3.
  if (offset_ > travel || offset_ < -travel) {
    offset_ = offset_ > 0 ? travel : -travel;
    heading_ = -heading_;
  }
  transform().setPosition(origin_ + axis_ * offset_);
}
