/*
 * Steps the asset preloader through a temporary assets folder and checks how many steps it takes
 * and what has been decoded after them. SetUp writes the files, makes the folder the asset root
 * and registers a reader for .tune files, so each preloader is created after that. The texture
 * cache's size and the fixture's count of sound reads show the work done. The first two tests then
 * load assets by bare name, as a scene would, and check that the counts stay where they were.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "platform/core/FileCache.h"
#include "platform/core/Resources.h"
#include "platform/render/AssetPreloader.h"
#include "platform/render/Texture.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::AssetPreloader;
using engine::FileCache;
using engine::Texture;
using testing_support::TempFolder;

// Carries no data: the tests need only a type of asset whose reads they can count.
class Tune : public engine::Asset {};

// An assets folder of two textures, a licence beside them and one sound of a made-up kind.
class AssetPreloaderTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    const auto textures = folder_.path() / "textures";
    std::filesystem::create_directories(textures);
    const std::vector<std::uint8_t> rgba = {9, 9, 9, 255};
    std::string png;
    // stb takes a plain function pointer, so the lambda captures nothing and gets the string
    // through the context argument. It appends, so the PNG comes out whole even if it is handed
    // over in several pieces.
    stbi_write_png_to_func([](void* out, void* data, int size) {
      static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    }, &png, 1, 1, 4, rgba.data(), 4);
    TempFolder::writeBytes(textures / "brick.png", png);
    TempFolder::writeBytes(textures / "wood.png", png);
    TempFolder::writeBytes(textures / "LICENSE", "free");
    TempFolder::writeBytes(folder_.path() / "horn.tune", "toot");
    engine::Resources::setRoot(folder_.path());
    // The reader captures the fixture, so it must not be called once this test object is gone.
    engine::Resources::registerExtension(".tune", [this](const std::filesystem::path&) {
      ++tunesRead_;
      return std::make_shared<Tune>();
    });
  }
  TempFolder folder_;
  // Counts calls of the reader registered in SetUp, not of those the slicing test registers for
  // itself.
  int tunesRead_ = 0;
};

TEST_F(AssetPreloaderTest, DecodesOneFileAStepAndLeavesLaterLoadsNothingToDecode) {
  AssetPreloader preloader;
  int steps = 0;
  while (preloader.step()) {
    ++steps;
    // After n steps at most n files may have been read, so a first step that decoded both textures
    // would fail here with 2 against 1.
    EXPECT_LE(FileCache<Texture>::size() + static_cast<std::size_t>(tunesRead_), static_cast<std::size_t>(steps))
        << "one file a step";
  }
  EXPECT_EQ(steps, 3) << "the two textures and the sound; the licence is no asset";
  EXPECT_TRUE(preloader.done());
  EXPECT_EQ(FileCache<Texture>::size(), 2u);
  ASSERT_TRUE(Texture::load("brick")->image());
  // The result is dropped on purpose of the count: tunesRead_ staying at 1 below shows that this
  // load did not call the reader again.
  engine::Resources::load("horn");
  EXPECT_EQ(FileCache<Texture>::size(), 2u) << "the scene's own load finds the decoded texture";
  EXPECT_EQ(tunesRead_, 1);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(AssetPreloaderTest, DecodesASoundReadInSlicesASliceAStep) {
  int slices = 0;
  // Registers .tune again, now with a second function that returns a slicer. The slicer is called
  // repeatedly: nullopt means there is more to do, a value is the finished asset.
  engine::Resources::registerExtension(
      ".tune", [](const std::filesystem::path&) { return std::make_shared<Tune>(); },
      [&slices](const std::filesystem::path&) -> engine::Resources::Slices {
        return [&slices]() -> std::optional<std::shared_ptr<engine::Asset>> {
          // Calls 1 to 3 return nullopt and call 4 the sound, so the sound takes four steps and
          // the two textures bring the total to six.
          if (++slices < 4) return std::nullopt;
          return std::make_shared<Tune>();
        };
      });
  AssetPreloader preloader;
  int steps = 0;
  while (preloader.step()) ++steps;
  EXPECT_EQ(steps, 6) << "the two textures, then the sound's four slices";
  EXPECT_EQ(slices, 4);
  EXPECT_TRUE(engine::Resources::load<Tune>("horn"));
  EXPECT_EQ(slices, 4) << "the scene's own load finds the decoded sound";
}

TEST_F(AssetPreloaderTest, OneMadeSinceAnotherListsOnlyTheFilesThatCameMeanwhile) {
  AssetPreloader first;
  while (first.step()) {
  }
  const auto png = TempFolder::readBytes(folder_.path() / "textures" / "wood.png");
  TempFolder::writeBytes(folder_.path() / "textures" / "grass.png", png);
  TempFolder::writeBytes(folder_.path() / "engine.tune", "vroom");
  // Made only after both files are written. The folder now holds three textures and two sounds, so
  // a preloader that listed everything would not stop at two steps.
  AssetPreloader later = AssetPreloader::since(first);
  int steps = 0;
  while (later.step()) ++steps;
  EXPECT_EQ(steps, 2) << "the new texture and the new sound";
  EXPECT_EQ(FileCache<Texture>::size(), 3u);
  // One read of horn by the first preloader and one of engine by the later one; a second read of
  // horn would make it 3.
  EXPECT_EQ(tunesRead_, 2);
}

}  // namespace
