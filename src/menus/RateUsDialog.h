#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"

namespace Ravelin {

/// Keeps the stored "RateUsDialogCount": up one per completed level, down one per failed level.
/// A completion that brings it to 2 or more shows the rate-us dialog and starts it again from 0.
class RateUsDialog : public engine::Component, public engine::SceneSingleton<RateUsDialog> {
 public:
  engine::Prefab rateUsDialogTemplate;           // the whole dialog, with a RateDialogButtonHandler
  engine::Ref<engine::GameObject> rateUsDialog;  // the copy on screen; null until one is shown

  /// Registers this prompt as Instance.
  void awake() override;

  /// Counts one completed level; may show the dialog and reset the count to 0.
  void addRateUsCount();
  /// Counts one failed level; the count has no lower bound.
  void subtractRateUsCount();
};

}  // namespace Ravelin
