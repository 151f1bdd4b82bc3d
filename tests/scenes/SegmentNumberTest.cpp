#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "scenes/SegmentNumber.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

struct ShowCase {
  const char* name;
  std::optional<int> number;
  std::vector<std::string> lit;  // per digit slot: its lit segments; "-" for a hidden slot
  friend void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }
};

class SegmentNumberTest : public testing_support::EngineFixture,
                          public testing::WithParamInterface<ShowCase> {};

// Returns the lit segments of digit slot `slot`, "-" when the slot is hidden.
std::string litSegments(GameObject& display, int slot) {
  GameObject* digit = nullptr;
  for (int i = 0; i < display.transform().childCount(); ++i) {
    GameObject* child = &display.transform().child(i)->gameObject();
    if (child->name() == "Digit " + std::to_string(slot)) digit = child;
  }
  if (!digit || !digit->activeInHierarchy()) return "-";
  std::string lit;
  for (int i = 0; i < digit->transform().childCount(); ++i) {
    GameObject* segment = &digit->transform().child(i)->gameObject();
    if (segment->activeSelf()) lit += segment->name();
  }
  return lit;
}

TEST_P(SegmentNumberTest, LightsTheDigitsOfTheNumberAndHidesTheRest) {
  const ShowCase& c = GetParam();
  SegmentNumber& display = SegmentNumber::build(GameObject::create("Sign"), "Display", 2);
  display.show(8);  // every segment on first: the case must switch off what it doesn't use
  display.show(c.number);
  EXPECT_EQ(display.shown(), c.number);
  float middle = 0;  // of the shown digits' centres: 0 when they sit centred on the board
  for (int slot = 0; slot < 2; ++slot) {
    EXPECT_EQ(litSegments(display.gameObject(), slot), c.lit[slot]) << "slot " << slot;
    const GameObject& digit = display.transform().child(slot + 1)->gameObject();
    if (digit.activeSelf()) middle += digit.transform().localPosition().x;
  }
  EXPECT_NEAR(middle, 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, SegmentNumberTest,
    testing::Values(ShowCase{"Ten", 10, {"bc", "abcdef"}}, ShowCase{"OneDigit", 7, {"abc", "-"}},
                    ShowCase{"Four", 4, {"bcfg", "-"}},
                    ShowCase{"TooLongKeepsTheLowestDigits", 123, {"abdeg", "abcdg"}},
                    ShowCase{"Blank", std::nullopt, {"-", "-"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
