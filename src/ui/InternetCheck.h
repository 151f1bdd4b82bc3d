#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

namespace Ravelin {

/// Shows a no-internet dialog while the device has no network and removes it once any network
/// is back. When switched on it survives scene changes, so one watcher serves the whole run, and
/// so does its dialog: an outage shows one dialog however many scenes it spans.
class InternetCheck : public engine::Component {
 public:
  bool isToCheckInternetConnection = false;  // off: the component does nothing at all
  engine::Prefab noInternetDialog;           // template of the dialog
  engine::Ref<engine::GameObject> netCheckDialog;  // the copy on screen, if any
  bool isDialogShown = false;

  /// Keeps this object across scene changes when checking is on.
  void start() override;
  /// Shows or removes the dialog to match the network's reachability.
  void update() override;

 private:
  bool missingTemplateReported_ = false;
};

}  // namespace Ravelin
