/*
 * Schedules a repeating beat at start; each beat flips a flag and writes the whole local scale, x
 * and y included.
 */
#include "props/SpringHandler.h"

#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace {

constexpr float kFirstBeatDelay = 1.0f;  // seconds after the first frame

}  // namespace

void SpringHandler::start() {
  // Written as a negation so that a NaN gap is refused too.
  if (!(gapTime > 0.0f)) {
    std::ostringstream line;
    line << "SpringHandler on " << gameObject().name() << ": gapTime " << gapTime
         << " is not above 0; the spring does not beat";
    engine::Log::error(line.str());
    return;
  }
  invokeRepeating(&SpringHandler::moveSpring, kFirstBeatDelay, gapTime);
}

void SpringHandler::moveSpring() {
  // status starts false, so the first beat compresses and the second extends.
  const bool extend = status;
  status = !status;
  movingDirection.z = extend ? maxScale : minScale;
  transform().setLocalScale(movingDirection);
}
