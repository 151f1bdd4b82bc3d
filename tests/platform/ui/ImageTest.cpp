/*
 * Checks the values that Image and Text keep after their setters are called. Fill amounts outside
 * 0 to 1 are clamped silently, whereas values with no sensible reading are refused with a logged
 * error and the old value stays. The log from the fixture tells the two outcomes apart.
 */
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using engine::Image;

class ImageTest : public testing_support::EngineFixture {
 protected:
  Image& image() { return engine::GameObject::create("Indicator").addComponent<Image>(); }
};

TEST_F(ImageTest, FillAmountIsKeptBetweenZeroAndOne) {
  // Infinity counts as too large and is clamped to 1 without an error, unlike NaN, which is
  // refused in a later test.
  const struct {
    float set;
    float kept;
  } cases[] = {{0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {-0.25f, 0.0f}, {1.004f, 1.0f},
               {std::numeric_limits<float>::infinity(), 1.0f}};
  Image& img = image();
  for (const auto& c : cases) {
    img.setFillAmount(c.set);
    EXPECT_EQ(img.fillAmount(), c.kept) << c.set;
  }
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(ImageTest, ParkingStyleFillingReachesExactlyOne) {
  Image& img = image();
  img.setType(Image::Type::Filled);
  img.setFillAmount(0.0f);
  // 300 steps of 0.004 add up to 1.2, so the sum passes 1 after about 250 steps. Clamping then
  // holds it at exactly 1.0f despite rounding, so callers may compare with ==.
  for (int step = 0; step < 300; ++step) img.setFillAmount(img.fillAmount() + 0.004f);
  EXPECT_EQ(img.fillAmount(), 1.0f);
  EXPECT_EQ(img.type(), Image::Type::Filled);
}

TEST_F(ImageTest, NonsenseValuesLogOneErrorAndChangeNothing) {
  Image& img = image();
  img.setFillAmount(0.3f);
  img.setFillAmount(std::nanf(""));
  EXPECT_EQ(img.fillAmount(), 0.3f);
  img.setFillOrigin(2);
  img.setFillOrigin(7);
  EXPECT_EQ(img.fillOrigin(), 2);
  auto& text = engine::GameObject::create("Label").addComponent<engine::Text>();
  text.setFontSize(0);
  EXPECT_EQ(text.fontSize(), 14);
  // One error each for the NaN, the origin 7 and the font size 0. The first two come from the
  // Indicator object, hence the count of 2 below.
  EXPECT_EQ(log.errorCount(), 3);
  EXPECT_EQ(log.countContaining("'Indicator'"), 2) << "errors name the object";
}

TEST_F(ImageTest, SpriteKeepsItsNameAndTexture) {
  Image& img = image();
  EXPECT_EQ(img.sprite(), nullptr);
  auto texture = std::make_shared<engine::Texture>("wifi", 64, 64);
  img.setSprite(std::make_shared<engine::Sprite>("WifiIcon", texture));
  EXPECT_EQ(img.sprite()->name(), "WifiIcon");
  EXPECT_EQ(img.sprite()->texture(), texture);
  EXPECT_EQ(img.color(), engine::Color::white());
  EXPECT_TRUE(img.raycastTarget());
}

}  // namespace
