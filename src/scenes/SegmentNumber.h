#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// A number drawn in the world as lit seven-segment digits on a dark board, like a roadside
/// countdown sign. Digits are 1.5 m tall; the board stands on its object's origin, its face
/// towards the object's -z.
class SegmentNumber : public engine::Component {
 public:
  /// Creates `name` under `parent` with room for `digits` digits (at least 1), showing nothing.
  /// Returns its SegmentNumber.
  static SegmentNumber& build(engine::GameObject& parent, const std::string& name, int digits);

  /// Shows `number` (0 or more) centred on the board, its lowest digits when it has more than
  /// the board holds, or nothing when empty. Touches the objects only when the number changes.
  void show(std::optional<int> number);
  /// Returns what show was last given; empty while blank.
  std::optional<int> shown() const { return shown_; }

 private:
  // One digit's object and its seven segments, "a" (top) clockwise to "f", then "g" (middle).
  struct Digit {
    engine::Ref<engine::GameObject> root;
    std::array<engine::Ref<engine::GameObject>, 7> segments;
  };

  std::vector<Digit> digits_;
  std::optional<int> shown_;
};
