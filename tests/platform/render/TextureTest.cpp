/*
 * Checks how loaded textures are cached: repeated loads within one engine run return the same
 * object, and a new run decodes the file again. The fixture writes a small PNG before each test,
 * and the test then starts a run whose resource root is that folder. A missing file follows the
 * same path, with a placeholder image kept in its place.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::Texture;
using testing_support::TempFolder;

// An assets folder with one 2 x 1 texture, "chequer".
class TextureTest : public ::testing::Test {
 protected:
  // Texture::load takes the bare name, so the file must lie at textures/chequer.png under the
  // root.
  void SetUp() override {
    std::filesystem::create_directories(folder_.path() / "textures");
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 255};
    std::string png;
    stbi_write_png_to_func([](void* out, void* data, int size) {
      static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    }, &png, 2, 1, 4, rgba.data(), 8);
    TempFolder::writeBytes(folder_.path() / "textures" / "chequer.png", png);
  }
  // Starts a run over the fixture folder.
  std::unique_ptr<engine::Engine> startRun() {
    auto run = std::make_unique<engine::Engine>();
    engine::Resources::setRoot(folder_.path());
    return run;
  }
  TempFolder folder_;
  // Collects the errors logged during a test, so a repeated report can be told from a single one.
  testing_support::LogCapture log_;
};

TEST_F(TextureTest, AFileIsDecodedOncePerRunAndSharedByEveryLoad) {
  std::shared_ptr<Texture> first;
  {
    auto run = startRun();
    first = Texture::load("chequer");
    ASSERT_TRUE(first->image());
    EXPECT_EQ(first->width(), 2);
    EXPECT_EQ(Texture::load("chequer"), first) << "a second scene's load reuses the decoded file";
  }
  auto run = startRun();
  const auto next = Texture::load("chequer");
  // The first texture is still held here, so its address can't be reused and differing pointers do
  // mean a new object.
  EXPECT_NE(next, first) << "a new run decodes afresh";
  ASSERT_TRUE(next->image());
}

TEST_F(TextureTest, AMissingFileLogsOnceAndDrawsThePlaceholderEveryTime) {
  auto run = startRun();
  const auto first = Texture::load("absent");
  ASSERT_TRUE(first->image());
  EXPECT_EQ(Texture::load("absent"), first) << "the placeholder is kept like a decoded file";
  // Two loads but one error: the second is answered by the kept placeholder.
  ASSERT_EQ(log_.errorCount(), 1);
  EXPECT_NE(log_.errors()[0].find("absent.png"), std::string::npos);
}

}  // namespace
