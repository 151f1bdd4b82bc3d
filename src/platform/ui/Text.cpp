#include "platform/ui/Text.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void Text::setFontSize(int size) {
  if (size < 1) {
    Log::error("Text on '" + gameObject().name() + "': font size " + std::to_string(size) +
               " is below 1; keeping " + std::to_string(fontSize_));
    return;
  }
  fontSize_ = size;
}

}  // namespace engine
