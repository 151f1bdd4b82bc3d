#include "platform/ui/Screen.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"

namespace engine {
namespace {
struct Size {
  int width = 1280;
  int height = 720;
};
RunStatic<Size> g_size;
}  // namespace

int Screen::width() { return g_size->width; }
int Screen::height() { return g_size->height; }

void Screen::setSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::error("Screen size " + std::to_string(width) + " x " + std::to_string(height) +
               " is not a size; keeping " + std::to_string(g_size->width) + " x " +
               std::to_string(g_size->height));
    return;
  }
  g_size->width = width;
  g_size->height = height;
}

}  // namespace engine
