#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/GameSettings.h"

namespace Ravelin {

/// Reads JSON assets of kind "GameSettings". Every field is optional and keeps its default when
/// absent; sounds are named by resource ("click" finds assets/click.wav) or null for none. A sound
/// still downloading (engine::DeferredAssets) is silent until it has come.
/// A field of the wrong type makes the whole asset unusable: one error line, and the caller falls
/// back to the defaults, just as for a malformed file. A field out of its range (an empty scene
/// name, a time scale or animation value the game can't run on) keeps its own default, with one
/// error line naming the field and the value.
class GameSettingsReader {
 public:
  /// Registers this reader and the WAV reader with Resources; safe to call more than once.
  static void registerKind();

 private:
  GameSettingsReader(const nlohmann::json& doc, std::string file);

  std::shared_ptr<GameSettings> read();
  void field(const char* name, std::string& out);
  // Allowed numbers: from `min` (included or not) to `max` (included); `text` shows the range.
  struct Range {
    double min;
    bool minIncluded;
    double max;
    const char* text;
  };
  void field(const char* name, float& out, const Range& range);
  void field(const char* name, int& out);
  void field(const char* name, bool& out);
  void field(const char* name, GameSettings::Clip& out);
  // Returns the field's value when present and no earlier field has failed.
  const nlohmann::json* present(const char* name) const;
  void fail(const char* name, const char* expected);
  // Notes that `name` keeps its default `fallback` because `value` is not `allowed`.
  void keepDefault(const char* name, const nlohmann::json& value, const std::string& allowed,
                   const std::string& fallback);
  // Loads the sounds into `settings`; one still downloading once it has come.
  void loadSounds(const std::shared_ptr<GameSettings>& settings);

  const nlohmann::json& doc_;
  std::string file_;
  std::string failure_;  // the first wrong-typed field; empty while the asset is usable
  std::vector<std::string> outOfRange_;  // fields kept at their defaults, logged if usable
  struct SoundRequest {
    const char* field;
    std::string resource;
    GameSettings::Clip* out;
  };
  std::vector<SoundRequest> sounds_;  // loaded only once every type has checked out
};

}  // namespace Ravelin
