#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

/// The main menu's star count: every level's best stars added up, out of three a level.
class StarTotalText : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  int levelCount = 10;

  /// Shows the stored total, "Stars 12 / 30".
  void start() override;
};
