/*
 * Holds pending warm-up requests between the code that asks and the renderer that takes them;
 * taking empties the store, so a request is handed out once.
 */
#include "platform/render/RenderWarmup.h"

#include <algorithm>

#include "platform/core/RunStatic.h"

namespace engine {
namespace {

RunStatic<bool>& requested() {
  static RunStatic<bool> value;
  return value;
}

RunStatic<std::vector<RenderWarmup::TextSize>>& textSizes() {
  static RunStatic<std::vector<RenderWarmup::TextSize>> value;
  return value;
}

}  // namespace

void RenderWarmup::request() { requested() = true; }

bool RenderWarmup::take() {
  // Several requests before one take count as a single one.
  const bool was = *requested();
  requested() = false;
  return was;
}

void RenderWarmup::requestTextSizes(const std::vector<TextSize>& sizes) {
  std::vector<TextSize>& wanted = *textSizes();
  for (const TextSize& size : sizes) {
    if (std::find(wanted.begin(), wanted.end(), size) == wanted.end()) wanted.push_back(size);
  }
}

std::vector<RenderWarmup::TextSize> RenderWarmup::takeTextSizes() {
  std::vector<TextSize> sizes = std::move(*textSizes());
  // A moved-from vector has unspecified contents, so clearing it is what ensures an empty list.
  textSizes()->clear();
  return sizes;
}

}  // namespace engine
