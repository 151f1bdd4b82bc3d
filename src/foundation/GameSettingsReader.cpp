/*
 * Turns the settings document into a GameSettings object whose fields start at their defaults and
 * are overwritten one by one. A value of the wrong type rejects the whole asset, while one of the
 * right type but out of range costs only its own field. Both kinds of problem are collected during
 * the pass and logged after it. Sounds are merely noted during the pass and loaded once the
 * document has been accepted, some of them later if their data is still downloading.
 */
#include "foundation/GameSettingsReader.h"

#include <cstdint>
#include <limits>
#include <sstream>
#include <utility>

#include "platform/core/DeferredAssets.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace Ravelin {

void GameSettingsReader::registerKind() {
  // Needed because reading the settings goes on to load audio clips.
  engine::AudioClip::registerReaders();
  engine::Resources::registerKind(
      "GameSettings", [](const nlohmann::json& doc, const std::string& file) {
        // A damaged document gives null here, which the cast passes on unchanged.
        return std::static_pointer_cast<engine::Asset>(GameSettingsReader(doc, file).read());
      });
}

GameSettingsReader::GameSettingsReader(const nlohmann::json& doc, std::string file)
    : doc_(doc), file_(std::move(file)) {}

std::shared_ptr<GameSettings> GameSettingsReader::read() {
  auto settings = std::make_shared<GameSettings>();
  GameSettings& s = *settings;
  field("mainMenuSceneName", s.mainMenuSceneName);
  field("loadingSceneName", s.loadingSceneName);
  field("levelSelectionSceneName", s.levelSelectionSceneName);
  field("garageSceneName", s.garageSceneName);
  field("gamePlaySceneName", s.gamePlaySceneName);
  field("startupLoadingSceneName", s.startupLoadingSceneName);
  field("gameCompleteSceneName", s.gameCompleteSceneName);
  // Zero is allowed for the paused scale but refused for the resumed one, which would freeze
  // normal play.
  field("pausedTimeScale", s.pausedTimeScale, {0.0, true, 1.0, "[0, 1]"});
  field("resumedTimeScale", s.resumedTimeScale, {0.0, false, 100.0, "(0, 100]"});
  field("buttonClickSound", s.buttonClickSound);
  field("coinsCountingSound", s.coinsCountingSound);
  field("successfulEventSound", s.successfulEventSound);
  field("unsuccessfulEventSound", s.unsuccessfulEventSound);
  field("isTestBuild", s.isTestBuild);
  field("uiAnimationDistanceValue", s.uiAnimationDistanceValue);
  field("uiAnimationDurationValue", s.uiAnimationDurationValue, {0.0, false, 10.0, "(0, 10]"});
  // Checked before the range complaints, so a rejected asset logs one line and not advice about
  // fields that are thrown away.
  if (!failure_.empty()) {
    engine::Log::error("Settings asset '" + file_ + "' is damaged: " + failure_ +
                       "; using the default settings");
    return nullptr;
  }
  for (const std::string& complaint : outOfRange_) {
    engine::Log::error("Settings asset '" + file_ + "': " + complaint);
  }
  // Comes last so that a rejected asset loads no sounds.
  loadSounds(settings);
  return settings;
}

// Returns null for an absent field, which then keeps its default, and for every field after the
// first failure, so that failure is the one reported. A document that isn't an object has no
// fields to find and yields plain defaults.
const nlohmann::json* GameSettingsReader::present(const char* name) const {
  if (!failure_.empty()) return nullptr;
  auto it = doc_.find(name);
  return it == doc_.end() ? nullptr : &*it;
}

void GameSettingsReader::fail(const char* name, const char* expected) {
  failure_ = std::string("\"") + name + "\" must be " + expected;
}

void GameSettingsReader::keepDefault(const char* name, const nlohmann::json& value,
                                     const std::string& allowed, const std::string& fallback) {
  // The replace handler keeps dump from throwing when the value holds invalid UTF-8.
  outOfRange_.push_back(std::string("\"") + name + "\" is " + value.dump(-1, ' ', false,
                        nlohmann::json::error_handler_t::replace) + ", " + allowed +
                        "; using the default " + fallback);
}

void GameSettingsReader::field(const char* name, std::string& out) {
  const nlohmann::json* v = present(name);
  if (!v) return;
  if (!v->is_string()) return fail(name, "a text");
  // Only scene names are texts here, and an empty one can't be loaded.
  if (v->get_ref<const std::string&>().empty()) return keepDefault(name, *v, "not a scene name", "\"" + out + "\"");
  out = v->get<std::string>();
}

// A paused scale of 1.5 fails the upper bound of 1, so the field stays at 0.01 and the complaint
// quotes both numbers. The fallback text is read from `out`, which still holds the default at this
// point.
void GameSettingsReader::field(const char* name, float& out, const Range& range) {
  const nlohmann::json* v = present(name);
  if (!v) return;
  if (!v->is_number()) return fail(name, "a number");
  // Checked as a double: a value beyond float's range must not be converted at all.
  const double value = v->get<double>();
  const bool aboveMin = range.minIncluded ? value >= range.min : value > range.min;
  if (!(aboveMin && value <= range.max)) {
    std::ostringstream fallback;
    fallback << out;
    return keepDefault(name, *v, std::string("outside ") + range.text, fallback.str());
  }
  out = static_cast<float>(value);
}

// With the default of 300, a value of -5 is reported and 300 stays. Both 2.5 and 3000000000 reject
// the whole asset, the first as a fraction and the second as too large for int.
void GameSettingsReader::field(const char* name, int& out) {
  const nlohmann::json* v = present(name);
  if (!v) return;
  // Non-negative numbers parse as unsigned; read each kind as itself so huge values can't wrap.
  bool fits = false;
  if (v->is_number_unsigned()) {
    fits = v->get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()};
  } else if (v->is_number_integer()) {
    const auto n = v->get<std::int64_t>();
    fits = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
  }
  if (!fits) return fail(name, "a whole number");
  // The only whole number here is a distance, which must be positive.
  if (v->get<std::int64_t>() <= 0) return keepDefault(name, *v, "not above 0", std::to_string(out));
  out = v->get<int>();
}

void GameSettingsReader::field(const char* name, bool& out) {
  const nlohmann::json* v = present(name);
  if (!v) return;
  if (!v->is_boolean()) return fail(name, "true or false");
  out = v->get<bool>();
}

void GameSettingsReader::field(const char* name, GameSettings::Clip& out) {
  const nlohmann::json* v = present(name);
  if (!v) return;
  if (v->is_null()) {
    // Has the same effect as leaving the field out, since clips start as null.
    out = nullptr;
    return;
  }
  if (!v->is_string()) return fail(name, "a sound name or null");
  // The stored pointer leads into the settings object, so it may be used only while that object is
  // alive.
  sounds_.push_back({name, v->get<std::string>(), &out});
}

void GameSettingsReader::loadSounds(const std::shared_ptr<GameSettings>& settings) {
  // A sound file that is there but can't be read has said so itself: one line either way.
  for (const SoundRequest& sound : sounds_) {
    // Captures copies of everything it uses, because it may run after this reader and its request
    // list are gone.
    auto load = [resource = sound.resource, out = sound.out,
                 standIn = "\"" + std::string(sound.field) + "\" in '" + file_ + "' stays silent"] {
      *out = engine::Resources::loadRequired<engine::AudioClip>(resource, standIn);
    };
    // Once the pack has arrived, waiting can't help a sound that is still absent, so the load is
    // attempted at once.
    if (engine::Resources::exists(sound.resource) || engine::DeferredAssets::arrived()) {
      load();
      continue;
    }
    // Still downloading (the browser's levels' pack): read once it has come, into these settings
    // if they are still the run's.
    engine::DeferredAssets::whenArrived([kept = std::weak_ptr<GameSettings>(settings), load] {
      if (kept.lock()) load();
    });
  }
}

}  // namespace Ravelin
