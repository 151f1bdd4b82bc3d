#pragma once

#include "platform/core/Component.h"

namespace Ravelin {

/// The rate-us dialog's buttons. Sits on the dialog's root object.
class RateDialogButtonHandler : public engine::Component {
 public:
  /// Clicks, stores -2 under "RateUsDialogCount" and opens this app's store page; the dialog
  /// stays open.
  void rateUsButtonClicked();
  /// Clicks and closes the dialog; the count is unchanged.
  void notNowButtonClicked();
};

}  // namespace Ravelin
