#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Ravelin {

/// Types the UI text on its own object out one character at a time (the level objective).
class Typer : public engine::Component {
 public:
  float characterTimeGap = 0.04f;  // scaled seconds between two characters

  /// Types out whatever the own text holds on the first frame.
  void start() override;

  /// Types `words` into the own text; a typing already under way keeps running beside it.
  void showObjective(std::string words);
  /// Returns the routine that shows `words` growing by one character per characterTimeGap of
  /// scaled time, logging "HI there" per step; the first character appears inside the start call.
  engine::Routine WriteText(std::string words);

 private:
  std::string words;
};

}  // namespace Ravelin
