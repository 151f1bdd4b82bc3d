/*
 * Damages a PNG in each way kEveryDamage lists and passes it to the image reader and to the
 * texture loader. The reader must return no image and give a one-line error that names the file,
 * while the loader must log one error and hand out the placeholder's pixels. The loader test swaps
 * the global asset root for a temporary folder and puts it back before its checks. A separate test
 * patches a header to claim a huge width.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Resources.h"
#include "platform/render/ImageData.h"
#include "platform/render/Texture.h"
#include "support/DamagedFile.h"
#include "support/LogCapture.h"

namespace {

using namespace testing_support;

class DamagedImageTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedImageTest, SaysWhichFileAndWhyWithoutThrowing) {
  TempFolder folder;
  const auto file = damagedCopy(folder.path(), "asphalt.png", engine::Resources::root() / "textures" / "asphalt.png",
                                GetParam());
  std::string error;
  std::optional<engine::ImageData> image;
  {
    // The guard lives only for the read; the image and the error are declared outside the block so
    // that they can be checked after it is gone.
    Unprivileged reader;
    image = engine::ImageData::readPng(file, error);
  }
  ASSERT_FALSE(image);
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_NE(error.find("'" + file.string() + "'"), std::string::npos) << error;
  // A reason from damageReason comes first, and null means the kind has none. Of the rest, Empty
  // and BadHeader have fixed texts, and any other kind must say "is damaged: ", where the words
  // after the colon are not compared.
  const char* why = damageReason(GetParam())        ? damageReason(GetParam())
                    : GetParam() == Damage::Empty     ? "is empty"
                    : GetParam() == Damage::BadHeader ? "is not a PNG"
                                                      : "is damaged: ";
  EXPECT_NE(error.find(why), std::string::npos) << error;
}

TEST_P(DamagedImageTest, ATextureDrawsThePlaceholderAfterOneLine) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() / "textures");
  damagedCopy(folder.path() / "textures", "asphalt.png", engine::Resources::root() / "textures" / "asphalt.png",
              GetParam());
  // Kept as a copy, taken before setRoot changes the root.
  const auto shipped = engine::Resources::root();
  engine::Resources::setRoot(folder.path());
  LogCapture log;
  std::shared_ptr<engine::Texture> texture;
  {
    Unprivileged reader;
    texture = engine::Texture::load("asphalt");
  }
  // Restored before the first check, because a failing ASSERT leaves the test at once and later
  // tests would then look for their assets in the temporary folder.
  engine::Resources::setRoot(shipped);
  EXPECT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("placeholder"), 1);
  ASSERT_TRUE(texture && texture->image());
  EXPECT_EQ(texture->image()->pixels(), engine::ImageData::placeholder().pixels());
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedImageTest, testing::ValuesIn(kEveryDamage),
                         [](const auto& info) { return damageName(info.param); });

TEST(ImageSizeLimitTest, AHeaderClaimingAHugeImageIsRefusedBeforeDecoding) {
  // The width written below is 0x000186A0 = 65536 + 34304 + 160 = 100,000. Its first byte is zero,
  // so the string needs the explicit length of 4; without it the text would end before its first
  // character.
  std::string png = TempFolder::readBytes(engine::Resources::root() / "textures" / "asphalt.png");
  // IHDR's width, big-endian at byte 16: 100,000 pixels.
  png.replace(16, 4, std::string("\x00\x01\x86\xa0", 4));
  std::string error;
  EXPECT_FALSE(engine::ImageData::decodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
