#include "ui/InternetCheck.h"

#include "platform/core/Log.h"
#include "platform/device/Reachability.h"

namespace Ravelin {

void InternetCheck::start() {
  if (isToCheckInternetConnection) engine::dontDestroyOnLoad(gameObject());
}

void InternetCheck::update() {
  if (!isToCheckInternetConnection) return;
  const engine::NetworkReachability reachability = engine::Reachability::current();
  if (reachability == engine::NetworkReachability::NotReachable && !isDialogShown) {
    if (!noInternetDialog.valid()) {
      if (!missingTemplateReported_) {
        engine::Log::error("InternetCheck on '" + gameObject().name() +
                           "' has no noInternetDialog; the outage is not shown");
        missingTemplateReported_ = true;
      }
      return;
    }
    netCheckDialog = noInternetDialog.instantiate();
    // Kept like the watcher, so a scene change during the outage neither drops the dialog nor
    // leaves the watcher believing a dialog is up that went with the old scene.
    if (netCheckDialog) engine::dontDestroyOnLoad(*netCheckDialog);
    isDialogShown = true;
  } else if (reachability != engine::NetworkReachability::NotReachable && isDialogShown) {
    // The dialog's own buttons may have removed it already.
    if (netCheckDialog) engine::destroy(*netCheckDialog);
    isDialogShown = false;
  }
}

}  // namespace Ravelin
