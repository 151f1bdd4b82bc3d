// A UI font file's bytes in place of both faces: checked, then baked at a small, a middle and the
// largest size as a screen of any size would ask for them.
#include <cstddef>
#include <cstdint>

#include "ScratchFolder.h"
#include "platform/core/Log.h"
#include "platform/sdl_gl/FontLibrary.h"
#include "platform/sdl_gl/FontPage.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::setEchoToStderr(false);
  const fs::path& folder = fuzz::scratchFolder();
  fuzz::writeInput(folder / engine::FontLibrary::kRegularFile, data, size);
  fuzz::writeInput(folder / engine::FontLibrary::kBoldFile, data, size);
  engine::FontPage page;  // an atlas of its own, never uploaded
  {
    engine::FontLibrary fonts(page.atlas(), folder);
    for (float pixels : {9.0f, 60.0f, 5000.0f}) fonts.font(pixels, engine::FontLibrary::Weight::Bold);
    fonts.bakeRequested();
  }
  return 0;
}
