#include <dlfcn.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/sdl_gl/DriverCodePages.h"

namespace {

// A library loaded after the note stands for the driver: its code is dropped and still runs.
TEST(DriverCodePagesTest, DropsOnlyCodeMappedSinceTheNoteAndThatCodeStillRuns) {
  const engine::DriverCodePages before;
  void* library = dlopen("libbz2.so.1.0", RTLD_NOW | RTLD_LOCAL);
  if (!library) GTEST_SKIP() << "no libbz2 to load: " << dlerror();
  using Version = const char* (*)();
  const auto version = reinterpret_cast<Version>(dlsym(library, "BZ2_bzlibVersion"));
  ASSERT_NE(version, nullptr);
  const std::string said = version();
  EXPECT_GE(before.trim(), 1);
  EXPECT_EQ(version(), said) << "a dropped code page maps back from its file";
  EXPECT_EQ(engine::DriverCodePages().trim(), 0) << "nothing mapped since a fresh note";
  dlclose(library);
}

}  // namespace
