/*
 * Turns a store's values into a JSON array of entries and applies such an array back to a store.
 * Strings and erasures take effect as their entries are reached, while ints are gathered and
 * written together after the loop, so the ints land last whatever their place in the array.
 */
#include "app/PrefSnapshot.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

std::string PrefSnapshot::toJson(const engine::PrefStore& store) {
  nlohmann::json entries = nlohmann::json::array();
  for (const engine::PrefStore::Entry& entry : store.entries()) {
    if (entry.isText) {
      entries.push_back({entry.key, 1, entry.textValue});
    } else {
      entries.push_back({entry.key, 0, entry.intValue});
    }
  }
  // Replaced, not thrown on: a stored string need not be valid UTF-8.
  return entries.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int PrefSnapshot::apply(engine::PrefStore& store, std::string_view json) {
  const nlohmann::json entries = nlohmann::json::parse(json, nullptr, false);
  if (!entries.is_array()) {
    engine::Log::error("store: the saved values are not a list; none was read");
    return 0;
  }
  std::vector<std::pair<std::string, int>> ints;
  int written = 0;
  for (const nlohmann::json& entry : entries) {
    // The shape is tested before anything is converted; a misshapen entry gets kind -1, which
    // matches no branch and ends in the error line.
    const bool shaped = entry.is_array() && entry.size() == 3 && entry[0].is_string() && entry[1].is_number_integer();
    const int kind = shaped ? entry[1].get<int>() : -1;
    if (kind == 0 && entry[2].is_number_integer()) {
      ints.emplace_back(entry[0].get<std::string>(), entry[2].get<int>());
    } else if (kind == 1 && entry[2].is_string()) {
      written += store.setString(entry[0].get<std::string>(), entry[2].get<std::string>()) ? 1 : 0;
    } else if (kind == 2 && entry[2].is_null()) {
      written += store.deleteKey(entry[0].get<std::string>()) ? 1 : 0;
    } else {
      engine::Log::error("store: skipped a saved value that is not [key, kind, value]: " +
                         entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
  }
  // The views point into the strings held by ints, which must stay unchanged until setInts
  // returns. A failed setInts adds nothing to the count.
  std::vector<std::pair<std::string_view, int>> views(ints.begin(), ints.end());
  if (!views.empty() && store.setInts(views)) written += static_cast<int>(views.size());
  return written;
}
