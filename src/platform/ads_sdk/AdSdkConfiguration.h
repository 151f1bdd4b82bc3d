#pragma once

#include <string>

namespace engine {

/// The build configuration handed to the SDK before it is initialised.
struct AdSdkConfiguration {
  bool userPrivacyDialog = false;  // the SDK asks for consent itself
  bool adaptiveBanners = false;    // banners span the screen's width
  std::string userAgreementUrl;    // empty: no link
  std::string privacyPolicyUrl;    // empty: no link
};

}  // namespace engine
