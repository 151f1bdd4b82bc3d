#include "platform/core/FileCache.h"

#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using engine::FileCache;

class FileCacheTest : public testing_support::EngineFixture {};

// A broken file is remembered as one (a null result), so it is listed among the files decoded
// but not among the objects.
TEST_F(FileCacheTest, ListsEveryFileDecodedAndOnlyTheObjectsMade) {
  int decodes = 0;
  const auto decode = [&decodes](const std::filesystem::path& file) {
    ++decodes;
    return file.stem() == "broken" ? nullptr : std::make_shared<int>(decodes);
  };
  FileCache<int>::get("textures/wall.png", decode);
  FileCache<int>::get("textures/broken.png", decode);
  FileCache<int>::get("textures/wall.png", decode);
  EXPECT_EQ(decodes, 2);
  EXPECT_EQ(FileCache<int>::files(),
            (std::vector<std::filesystem::path>{"textures/broken.png", "textures/wall.png"}));
  ASSERT_EQ(FileCache<int>::all().size(), 1u);
  EXPECT_EQ(*FileCache<int>::all()[0], 1);
}

TEST_F(FileCacheTest, ARunStartsWithNothingDecoded) {
  EXPECT_TRUE(FileCache<int>::files().empty()) << "the previous case's run ended with its engine";
}

}  // namespace
