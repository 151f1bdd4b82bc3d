/*
 * Checks which layout form a screen gets and where a UI element sits in each form. The
 * parameterised suite writes size, density and insets into the static engine::Screen, then
 * compares what layoutFormForScreen() returns. The other suite builds one element, gives it
 * placements for two forms, applies four forms in turn and reads the rectangle back. Screen
 * settings are shared static state, so the first suite puts them back at its end.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/EngineFixture.h"
#include "ui/FormPlacement.h"
#include "ui/LayoutForm.h"

namespace {

using Ravelin::LayoutForm;
using Ravelin::Placement;

struct FormCase {
  const char* what;
  int width, height;
  float pixelsPerPoint;
  int inset;  // on every edge, in pixels
  LayoutForm form;
};

class LayoutFormTest : public testing_support::EngineFixture, public testing::WithParamInterface<FormCase> {};

// The form comes from the safe area in points: a phone's short side, else how small the
// reference layout would be drawn.
TEST_P(LayoutFormTest, ComesFromTheSafeAreaInPoints) {
  const FormCase c = GetParam();
  engine::Screen::setSize(c.width, c.height);
  engine::Screen::setPixelsPerPoint(c.pixelsPerPoint);
  engine::Screen::setSafeInsets({c.inset, c.inset, c.inset, c.inset});
  EXPECT_EQ(Ravelin::layoutFormForScreen(), c.form) << c.what;
  // The check above is an EXPECT, which carries on after a failure, so a wrong form does not skip
  // this reset.
  engine::Screen::setSafeInsets({});
  engine::Screen::setPixelsPerPoint(1.0f);
  engine::Screen::setSize(1280, 720);
}

// Points are the pixels left between both insets, divided by the density. The phone across has
// (2532 - 2 * 141) / 3 = 750 by (1170 - 2 * 141) / 3 = 296 points; the tablet with insets has 930
// x 674.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutFormTest,
    testing::Values(FormCase{"desktop 1280 x 720", 1280, 720, 1.0f, 0, LayoutForm::Reference},
                    FormCase{"desktop 1920 x 1080", 1920, 1080, 1.0f, 0, LayoutForm::Reference},
                    FormCase{"phone across", 2532, 1170, 3.0f, 141, LayoutForm::PhoneLandscape},
                    FormCase{"phone upright", 1170, 2532, 3.0f, 141, LayoutForm::PhonePortrait},
                    FormCase{"tablet 1024 x 768 with insets", 2048, 1536, 2.0f, 94, LayoutForm::Tablet},
                    FormCase{"tablet just large enough", 2254, 1268, 2.0f, 0, LayoutForm::Reference},
                    FormCase{"small desktop window", 960, 540, 1.0f, 0, LayoutForm::Tablet}));

class FormPlacementTest : public testing_support::EngineFixture {};

// Each form gets its own placement, or the element as built when it has none; the reference
// form always restores the built one.
TEST_F(FormPlacementTest, AppliesThePlacementOfEachFormAndRestoresTheBuiltOne) {
  engine::RectTransform* rect = nullptr;
  Ravelin::FormPlacement* placement = nullptr;
  loadSceneNow("Menu", [&] {
    auto& element = engine::GameObject::create("Row");
    rect = &element.addComponent<engine::RectTransform>();
    rect->setAnchoredPosition({10, 20});
    rect->setSizeDelta({760, 50});
    placement = &element.addComponent<Ravelin::FormPlacement>();
    placement->set(LayoutForm::PhonePortrait, Placement({0, 290}).sized({370, 100}));
    placement->set(LayoutForm::Tablet, Placement({0, 205}).sized({760, 64}));
  });
  // The order matters: each form without a placement follows one that moved the element, so (10,
  // 20) and 760 x 50 can only come from a restore, not from values left untouched.
  const struct {
    LayoutForm form;
    engine::Vector2 position, size;
  } turns[] = {
      {LayoutForm::PhonePortrait, {0, 290}, {370, 100}},
      {LayoutForm::PhoneLandscape, {10, 20}, {760, 50}},
      {LayoutForm::Tablet, {0, 205}, {760, 64}},
      {LayoutForm::Reference, {10, 20}, {760, 50}},
  };
  for (const auto& turn : turns) {
    placement->apply(turn.form);
    EXPECT_EQ(rect->anchoredPosition().x, turn.position.x);
    EXPECT_EQ(rect->anchoredPosition().y, turn.position.y);
    EXPECT_EQ(rect->sizeDelta().x, turn.size.x);
    EXPECT_EQ(rect->sizeDelta().y, turn.size.y);
  }
}

}  // namespace
