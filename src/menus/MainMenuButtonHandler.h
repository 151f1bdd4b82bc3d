#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Ravelin {

/// The main menu's buttons: play, garage, more games, privacy policy and rate us. In a test build
/// it also draws the developer panel ("Delete Pref", "Coins Gift", "Unlock Levels") in every GUI
/// pass; "Delete Pref" wipes the store only after "Confirm Delete Pref" ("Cancel" keeps it). The two links are settings of the build (CURBSIDE_MORE_APPS_URL,
/// CURBSIDE_PRIVACY_POLICY_URL).
class MainMenuButtonHandler : public engine::Component {
 public:
  /// Returns the developer's store page opened by the more-games button.
  static const std::string& moreAppsUrl();
  /// Returns the privacy policy opened by its button.
  static const std::string& privacyPolicyUrl();

  /// Opens level selection through the loading scene; marks start-up for ads in the main menu.
  void startLevelSelection();
  /// Opens the garage through the loading scene; marks start-up for ads in the main menu.
  void startGarage();
  /// Opens the developer's store page, then clicks.
  void moreAppsButtonPressed();
  /// Opens the privacy policy, then clicks.
  void privacyPolicyButtonPressed();
  /// Clicks, then opens this app's store page.
  void rateUsButtonPressed();

  /// Draws the developer panel in a test build.
  void onGUI() override;

 private:
  void openFromMenu(const std::string& sceneName);

  bool confirmingDelete_ = false;
};

}  // namespace Ravelin
