/*
 * Builds the ad settings from a JSON asset on first use and keeps them in one shared object for
 * the run. Instance registers the reader, loads the asset through it and falls back to a default
 * object; the setters' writes go through assign to that same object.
 */
#include "mediation/AdsSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace Ravelin {
namespace {

// Reads every text field that is present; a field that is not a text refuses the whole asset,
// so a half-read file can't mix authored ids with placeholders unnoticed.
std::shared_ptr<engine::Asset> read(const nlohmann::json& doc, const std::string& file) {
  // Starts from the member defaults, so a field absent from the JSON keeps its placeholder label.
  auto settings = std::make_shared<AdsSettings>();
  const std::pair<const char*, std::string AdsSettings::*> fields[] = {
      {"ravelinVersionName", &AdsSettings::ravelinVersionName},
      {"networkAppId", &AdsSettings::networkAppId},
      {"AdMobBannerId", &AdsSettings::AdMobBannerId},
      {"AdMobInsterstitialId", &AdsSettings::AdMobInsterstitialId},
      {"adColonyAppId", &AdsSettings::adColonyAppId},
      {"adColonyZoneId", &AdsSettings::adColonyZoneId},
  };
  for (const auto& [name, member] : fields) {
    auto it = doc.find(name);
    if (it == doc.end()) continue;
    if (!it->is_string()) {
      engine::Log::error("Settings asset '" + file + "' is damaged: \"" + name +
                         "\" must be a text; using the default ads settings");
      return nullptr;
    }
    (*settings).*member = it->get<std::string>();
  }
  return settings;
}

}  // namespace

engine::RunStatic<std::shared_ptr<AdsSettings>> AdsSettings::instance;

void AdsSettings::registerKind() { engine::Resources::registerKind(kKind, read); }

AdsSettings& AdsSettings::Instance() {
  std::shared_ptr<AdsSettings>& current = *instance;
  if (!current) {
    // The reader must be registered before the load below, which needs it to parse this kind.
    registerKind();
    current = engine::Resources::load<AdsSettings>(adsSettingsAssetName);
    if (!current) current = std::make_shared<AdsSettings>();
  }
  return *current;
}

// Writes to the shared settings, whichever object the setter was called on.
void AdsSettings::assign(std::string AdsSettings::*field, const std::string& value) {
  std::string& current = Instance().*field;
  if (current == value) return;
  current = value;
  DirtyEditor();
}

}  // namespace Ravelin
