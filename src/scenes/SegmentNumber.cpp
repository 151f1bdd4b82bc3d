/*
 * Draws a number on a board out of seven-bar digits. build() creates the board and every bar once,
 * with all the digit cells hidden. show() then creates nothing: it switches cells and bars on or
 * off and slides the used cells sideways to keep the number centred. The bar table and the table
 * of lit letters depend on each other's order, as bar 0 is "a" and bar 6 is "g".
 */
#include "scenes/SegmentNumber.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Vector3.h"
#include "scenes/SceneShapes.h"
#include "scenes/WorldMaterials.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Metres: the digit cell, the segment stroke and the gap that keeps segments apart.
constexpr float kHeight = 1.5f;
constexpr float kWidth = 0.85f;
constexpr float kStroke = 0.2f;
constexpr float kGap = 0.03f;
constexpr float kPitch = kWidth + 0.25f;  // from one digit's centre to the next
constexpr float kMargin = 0.12f;          // board around the digits
constexpr float kBoardDepth = 0.04f;
constexpr float kSegmentDepth = 0.03f;

// Lit segments of each digit, as letters "a" to "g".
constexpr const char* kLit[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                  "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

struct Segment {
  float x, y;  // centre in the digit cell, seen from the front: +x right
  bool horizontal;
};

// (1.5 - 0.2) / 2 = 0.65, so a bar 0.2 thick ends exactly at the cell's edge, 0.75 from its
// centre. The side bars do the same across the width.
constexpr float kRowY = (kHeight - kStroke) / 2;  // the top and bottom bars
constexpr float kColX = (kWidth - kStroke) / 2;   // the side bars
// In letter order: top, upper right, lower right, bottom, lower left, upper left, middle.
// Reordering them would light the wrong bars.
constexpr Segment kSegments[7] = {{0, kRowY, true},          {kColX, kRowY / 2, false},
                                  {kColX, -kRowY / 2, false}, {0, -kRowY, true},
                                  {-kColX, -kRowY / 2, false}, {-kColX, kRowY / 2, false},
                                  {0, 0, true}};

}  // namespace

SegmentNumber& SegmentNumber::build(GameObject& parent, const std::string& name, int digits) {
  digits = std::max(1, digits);
  auto& root = GameObject::create(name, &parent.transform());
  auto& display = root.addComponent<SegmentNumber>();
  const WorldMaterials& materials = WorldMaterials::get();
  // The last digit has no space after it, so that part of the pitch is taken off: three digits
  // give 3 * 1.1 - 0.25 + 0.24 = 3.29 m.
  const Vector3 board{digits * kPitch - (kPitch - kWidth) + 2 * kMargin, kHeight + 2 * kMargin,
                      kBoardDepth};
  SceneShapes::cube(&root, "Board", {0, board.y / 2, -kBoardDepth / 2}, board,
                    materials.countdownBoard, SceneShapes::Body::None);
  // The board fills z from -0.04 to 0 and the bars -0.07 to -0.04, so they lie on its front, which
  // faces -z.
  const float z = -kBoardDepth - kSegmentDepth / 2;
  // The lying bars end at 0.195 from the centre and the side bars begin at 0.225, which leaves
  // kGap between them.
  const Vector3 across{kWidth - 2 * kStroke - 2 * kGap, kStroke, kSegmentDepth};
  const Vector3 upright{kStroke, kRowY - 2 * kGap, kSegmentDepth};
  for (int i = 0; i < digits; ++i) {
    auto& cell = GameObject::create("Digit " + std::to_string(i), &root.transform());
    // Only the height is settled here; show() sets x, which depends on how many digits are in use.
    cell.transform().setLocalPosition({0, board.y / 2, 0});
    Digit digit{engine::Ref<GameObject>(cell), {}};
    for (int s = 0; s < 7; ++s) {
      const Segment& segment = kSegments[s];
      const Vector3 size = segment.horizontal ? across : upright;
      auto& bar = SceneShapes::cube(&cell, std::string(1, static_cast<char>('a' + s)),
                                    {segment.x, segment.y, z}, size, materials.countdownDigit,
                                    SceneShapes::Body::None);
      digit.segments[s] = engine::Ref<GameObject>(SceneShapes::flat(bar));
    }
    cell.setActive(false);
    display.digits_.push_back(digit);
  }
  return display;
}

void SegmentNumber::show(std::optional<int> number) {
  if (number == shown_) return;
  shown_ = number;
  // A negative number shows as 0; no number gives empty text, which hides every cell.
  std::string text = number ? std::to_string(std::max(0, *number)) : "";
  // Keeps the last digits when there are too many: 123 on two cells shows 23.
  if (text.size() > digits_.size()) text.erase(0, text.size() - digits_.size());
  // Two digits stand at -0.55 and 0.55, a single one at 0.
  const float first = -(static_cast<float>(text.size()) - 1) * kPitch / 2;  // centres the digits
  for (std::size_t i = 0; i < digits_.size(); ++i) {
    const Digit& digit = digits_[i];
    if (!digit.root) continue;
    const bool used = i < text.size();
    digit.root->setActive(used);
    if (!used) continue;
    Vector3 at = digit.root->transform().localPosition();
    at.x = first + static_cast<float>(i) * kPitch;
    digit.root->transform().setLocalPosition(at);
    // The text holds digits only, since negatives were raised to 0, so the index stays within 0 to
    // 9.
    const char* lit = kLit[text[i] - '0'];
    for (int s = 0; s < 7; ++s) {
      // For a 1 the letters are "bc", so only bars 1 and 2 are on.
      if (digit.segments[s]) digit.segments[s]->setActive(std::strchr(lit, 'a' + s) != nullptr);
    }
  }
}
