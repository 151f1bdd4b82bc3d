#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class GarageManager;

/// Names the vehicle on show in the garage: every frame `text` shows the entry of `names` at the
/// garage's selected vehicle (nothing for a number without a name).
class VehicleNameLabel : public engine::Component {
 public:
  engine::Ref<GarageManager> garage;
  engine::Ref<engine::Text> text;
  std::vector<std::string> names;  // index = vehicle number

  void lateUpdate() override;
};
