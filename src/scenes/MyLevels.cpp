/*
 * Keeps the player's own levels in the preference store: one comma-separated list of ids, and for
 * each id the level's text and a flag saying whether it passed Check. The list decides which
 * levels exist; load() refuses an id that isn't on it, and sharing and playing both go through
 * load(). Adding and importing end in save(), which clears the flag, so a level has to pass Check
 * again after each save before it can be shared.
 */
#include "scenes/MyLevels.h"

#include <algorithm>
#include <charconv>

#include "foundation/PrefsConstants.h"
#include "level/LevelFile.h"
#include "level/LevelRecords.h"
#include "level/LevelWriter.h"
#include "platform/store/PrefStore.h"
#include "scenes/LevelShare.h"
#include "scenes/PlayedLevel.h"

namespace {

constexpr const char* kIdsKey = "MyLevelIds";
constexpr const char* kNextIdKey = "MyLevelNextId";

std::string textKey(int id) { return "MyLevel" + std::to_string(id); }
std::string checkedKey(int id) { return "MyLevelChecked" + std::to_string(id); }

// Drops the best run (time, stars, scratches) and the ghost kept for my level `id`.
void forgetRuns(int id) {
  for (const char* prefix : {Ravelin::PrefsConstants::BEST_TIME, Ravelin::PrefsConstants::BEST_STARS,
                             Ravelin::PrefsConstants::BEST_SCRATCHES, Ravelin::PrefsConstants::GHOST_RUN}) {
    engine::PrefStore::active().deleteKey(LevelRecords::key(prefix, MyLevels::record(id)));
  }
}

// Writes ids as "0,3,7"; an empty list becomes an empty string, which ids() reads back as no
// levels.
bool storeIds(const std::vector<int>& ids) {
  std::string list;
  for (const int id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
  return engine::PrefStore::active().setString(kIdsKey, list);
}

}  // namespace

std::vector<int> MyLevels::ids() {
  const std::string list = engine::PrefStore::active().getString(kIdsKey);
  std::vector<int> ids;
  const char* at = list.data();
  const char* end = list.data() + list.size();
  while (at < end && ids.size() < static_cast<std::size_t>(kMaxLevels)) {
    int id = 0;
    const auto [next, fault] = std::from_chars(at, end, id);
    // A damaged list keeps the ids read up to the fault.
    if (fault != std::errc() || id < 0) break;
    ids.push_back(id);
    // Anything but a comma after a number ends the list: "4,7" gives 4 and 7, while "4;7" gives
    // only 4.
    at = next < end && *next == ',' ? next + 1 : end;
  }
  return ids;
}

std::optional<int> MyLevels::add(const LevelLayout& layout, std::string& error) {
  std::vector<int> list = ids();
  if (list.size() >= static_cast<std::size_t>(kMaxLevels)) {
    error = "You have " + std::to_string(kMaxLevels) + " levels already; delete one to make room";
    return std::nullopt;
  }
  engine::PrefStore& store = engine::PrefStore::active();
  // A negative stored counter is raised to 0, because ids() stops at a negative id and would lose
  // it and those after it.
  const int id = std::max(store.getInt(kNextIdKey, 0), 0);
  list.push_back(id);
  // The order matters, and the first failure stops the rest. The counter moves on first, so a
  // later failure skips a number instead of giving it out twice; the list comes last, so it never
  // names a level whose text wasn't stored.
  if (!store.setInt(kNextIdKey, id + 1) || !save(id, layout) || !storeIds(list)) {
    error = "The level could not be saved";
    return std::nullopt;
  }
  return id;
}

bool MyLevels::save(int id, const LevelLayout& layout) {
  engine::PrefStore& store = engine::PrefStore::active();
  const std::string text = LevelWriter::text(layout);
  // A changed level is another level to drive: the old layout's best run and ghost would lie.
  if (store.hasKey(textKey(id)) && store.getString(textKey(id)) != text) forgetRuns(id);
  // The flag is cleared before the text is written: if the second write fails, the old level
  // merely needs another Check, whereas the other order could leave a new layout marked as passed.
  return store.setInt(checkedKey(id), 0) && store.setString(textKey(id), text);
}

void MyLevels::markChecked(int id) { engine::PrefStore::active().setInt(checkedKey(id), 1); }

bool MyLevels::checked(int id) { return engine::PrefStore::active().getInt(checkedKey(id), 0) == 1; }

std::optional<std::string> MyLevels::shareCode(int id, std::string& error) {
  std::optional<LevelLayout> level = load(id, error);
  if (!level) return std::nullopt;
  if (!checked(id)) {
    error = "Check this level first: only a level that passed Check can be shared";
    return std::nullopt;
  }
  std::string code = LevelShare::code(*level);
  if (code.empty()) {
    error = "This level is too large to share";
    return std::nullopt;
  }
  return code;
}

// The shared level is written out as text again before comparing, so a match depends on the layout
// and not on how the code was spelled. A match returns the existing id and leaves its flag and
// best run alone; otherwise the level is added unchecked, and `message` tells why if that fails.
std::optional<int> MyLevels::import(std::string_view code, std::string& message) {
  const std::optional<LevelLayout> level = LevelShare::open(code, message);
  if (!level) return std::nullopt;
  // A link opened again (a page reloaded) plays the level kept the first time.
  const std::string text = LevelWriter::text(*level);
  for (const int id : ids()) {
    if (engine::PrefStore::active().getString(textKey(id)) == text) return id;
  }
  return add(*level, message);
}

void MyLevels::remove(int id) {
  std::vector<int> list = ids();
  list.erase(std::remove(list.begin(), list.end(), id), list.end());
  // Off the list first, so load() already reports the level as missing while its keys are being
  // deleted.
  storeIds(list);
  engine::PrefStore& store = engine::PrefStore::active();
  store.deleteKey(textKey(id));
  store.deleteKey(checkedKey(id));
  forgetRuns(id);  // ids are never reused, so nothing else would read them
}

std::optional<LevelLayout> MyLevels::load(int id, std::string& error) {
  const std::string name = "My level " + std::to_string(id);
  const std::vector<int> list = ids();
  if (std::find(list.begin(), list.end(), id) == list.end()) {
    error = name + ": missing";
    return std::nullopt;
  }
  return LevelFile::parse(engine::PrefStore::active().getString(textKey(id)), name, error);
}

bool MyLevels::play(int id, std::string& error) {
  std::optional<LevelLayout> layout = load(id, error);
  if (!layout) return false;
  // Passes the same record(id) that forgetRuns() builds its keys from, which ties a run to this
  // level; the two must stay the same.
  PlayedLevel::set(std::move(*layout), record(id));
  return true;
}
