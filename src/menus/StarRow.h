#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

/// A row of star images showing how many stars a level earned: earned stars filled gold, the others
/// a light outline, so the two differ in shape as well as colour and each reads at 3:1 or more on
/// the dark cards and panels. With `level` set it shows that level's best stars from the store on
/// its first frame.
class StarRow : public engine::Component {
 public:
  static constexpr float kRevealGap = 0.3f;  // real seconds between two stars lighting up
  static constexpr engine::Color kLit{1.0f, 0.8f, 0.1f, 1.0f};
  static constexpr engine::Color kDim{0.84f, 0.86f, 0.89f, 1.0f};

  std::vector<engine::Ref<engine::Image>> stars;  // left to right
  int level = -1;                                 // a level number, or -1 for none
  std::string popSound;                           // sound asset played as each star lights; none when empty

  /// Shows the stored best of `level`, when set.
  void start() override;
  /// Shows `star` earned (the filled gold star) or not (the outline); changes only its picture.
  static void paint(engine::Image& star, bool earned);
  /// Shows `count` stars lit at once.
  void show(int count);
  /// Lights `count` stars one after another, each popping to full size with `popSound`; the rest
  /// stay dim.
  void reveal(int count);
  /// Returns the real seconds reveal(`count`) takes until its last star has settled.
  static float revealSeconds(int count);

 private:
  engine::Routine revealing(int count);
  void light(std::size_t index, bool lit, float scale);
};
