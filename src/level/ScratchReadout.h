#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// The HUD's scratch count: "Scratches 2" on a dark chip, read every frame from the ScratchCounter
/// on the controller's current vehicle. Each hit on a parked car flashes the chip red, fading back
/// over kFlashSeconds of real time, so it shows while the game is paused too. The chip hides in
/// free mode and while there is no counter to read.
class ScratchReadout : public engine::Component {
 public:
  static constexpr float kFlashSeconds = 0.8f;
  static constexpr engine::Color kFlashColor{0.9f, 0.12f, 0.1f, 0.95f};

  engine::Ref<engine::GameObject> chip;  // shown and hidden; carries the backing
  engine::Ref<engine::Image> backing;
  engine::Ref<engine::Text> text;
  engine::Color calmColor{0.04f, 0.06f, 0.12f, 0.8f};  // the backing when not flashing

  /// Reads the count and colours the chip for this frame.
  void update() override;
  /// Returns whether a flash is on now.
  bool flashing() const;
  /// Returns the chip's text for `scratches`: "Scratches 2".
  static std::string label(int scratches);

 private:
  int parkedCarHits_ = 0;     // as last seen
  double flashedAt_ = -1.0;   // real seconds since startup of the last flash; < 0 before any
};
