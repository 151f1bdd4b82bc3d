#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"

namespace Ravelin {
class InternetCheck;
class MediationAdsHandler;
class ScreenResolutionHandler;
}  // namespace Ravelin

/// Scene pieces for the UI helpers and the mediation bridge, each a root object with a stable
/// name so automation can find it. Layout is in canvas units of a 1280 × 720 reference screen.
namespace ui_helpers_wiring {

/// Returns the no-internet dialog template: a canvas "NoInternetDialog" over every other
/// canvas, with a "Shade", a "Panel" holding the "Message" and the animated "WifiIcon".
engine::Prefab noInternetDialog();
/// Adds the root "InternetCheck" showing noInternetDialog() while the device has no network.
/// It keeps itself across scene loads, so add it to the start-up scene only.
Ravelin::InternetCheck& connectivityWatcher();
/// Adds the root "ScreenLayout" that adapts every canvas scaler to the screen on its first frame.
Ravelin::ScreenResolutionHandler& screenLayoutSwitch();
/// Adds the canvas "LogConsole": its "ConsoleButton" (bottom left) shows and hides the
/// "ConsolePanel" whose "ConsoleText" mirrors the log. The console records while hidden;
/// `shown` is its first state. Returns the ConsolePanel, for other controls that toggle it.
engine::GameObject& logConsole(bool shown = false);
/// Adds the root "MediationAds" with the ad mediation bridge: the banner at the top, centred,
/// 2 s of real time after the scene starts; no interstitial.
Ravelin::MediationAdsHandler& mediationBridge();

}  // namespace ui_helpers_wiring
