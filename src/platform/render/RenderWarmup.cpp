#include "platform/render/RenderWarmup.h"

#include "platform/core/RunStatic.h"

namespace engine {
namespace {

RunStatic<bool>& requested() {
  static RunStatic<bool> value;
  return value;
}

}  // namespace

void RenderWarmup::request() { requested() = true; }

bool RenderWarmup::take() {
  const bool was = *requested();
  requested() = false;
  return was;
}

}  // namespace engine
