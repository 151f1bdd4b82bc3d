/*
 * Turns a LevelLayout into a JSON document and then into one line of text. toJson() builds the
 * top-level object and hands each placement to a small helper, which returns either a bare
 * coordinate pair or an object with named fields. Helpers leave out values that equal their
 * defaults, so those defaults must match what a reader assumes for an absent field. Numbers that
 * come from floats pass through figure(), which keeps them short without losing a bit.
 */
#include "level/LevelWriter.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "level/LevelFileNames.h"

namespace {

using engine::Vector3;
using nlohmann::json;
using LevelFileNames::nameOf;

// The shortest decimal (of at most 9 digits, which always suffice) that reads back as `value`.
json figure(float value) {
  // Each pass prints one more significant digit and parses it back, stopping at the first text
  // that rounds to the same float. 22.5 fails as 2e+01 and as 22, then succeeds with three digits.
  // 0.1f comes out as 0.1, where plain widening would give 0.10000000149011612.
  char digits[32];
  for (int precision = 1; precision < 9; ++precision) {
    std::snprintf(digits, sizeof digits, "%.*g", precision, static_cast<double>(value));
    const double shortest = std::strtod(digits, nullptr);
    if (static_cast<float>(shortest) == value) return shortest;
  }
  // Reached by floats that need nine digits. Widening to double is exact, so the value still reads
  // back as the same float.
  return static_cast<double>(value);
}

// Two numbers, x then z; the height is not written.
json point(const Vector3& at) { return json::array({figure(at.x), figure(at.z)}); }

// Sets `key` to the note when there is one.
void comment(json& entry, const std::string& text) {
  if (!text.empty()) entry["comment"] = text;
}

// One line per field a prop entry may hold: a new field of PropPlacement is one more line here
// (and its check in LevelFile).
struct PropField {
  // A plain function pointer is enough because the lambdas below capture nothing, which also lets
  // the table be constexpr.
  void (*write)(const PropPlacement& prop, json& entry);
};
// Row order does not affect the output, since nlohmann::json keeps object keys sorted. Optional
// fields test for their default inside their own row.
constexpr PropField kPropFields[] = {
    {[](const PropPlacement& p, json& e) { e["kind"] = nameOf(LevelFileNames::kPropKinds, p.kind); }},
    {[](const PropPlacement& p, json& e) { e["at"] = point(p.position); }},
    {[](const PropPlacement& p, json& e) { if (p.yawDegrees != 0.0f) e["yaw"] = figure(p.yawDegrees); }},
    {[](const PropPlacement& p, json& e) {
       // Whether a push is set decides this, not its value: one equal to kDefaultPush is still
       // written. All three components are kept, unlike in a position.
       if (p.push) e["push"] = json::array({figure(p.push->x), figure(p.push->y), figure(p.push->z)});
     }},
    {[](const PropPlacement& p, json& e) { if (p.gapSeconds != 0.0f) e["gap"] = figure(p.gapSeconds); }},
    {[](const PropPlacement& p, json& e) { comment(e, p.comment); }},
};

json propOf(const PropPlacement& prop) {
  json entry = json::object();
  for (const PropField& field : kPropFields) field.write(prop, entry);
  return entry;
}

json bayOf(const BayPlacement& bay) {
  // Comparing with a fresh BayPlacement ties the omitted fields to the struct's initialisers.
  // Changing one there, such as the width of 3.2, also changes which bays leave that field out.
  const BayPlacement defaults;
  json entry = {{"at", point(bay.position)}};
  if (bay.yawDegrees != defaults.yawDegrees) entry["yaw"] = figure(bay.yawDegrees);
  if (bay.width != defaults.width) entry["width"] = figure(bay.width);
  if (bay.length != defaults.length) entry["length"] = figure(bay.length);
  if (bay.entry != defaults.entry) entry["entry"] = nameOf(LevelFileNames::kEntries, bay.entry);
  comment(entry, bay.comment);
  return entry;
}

// The note and tag lists may be shorter than the checkpoint list, so each index is checked: a
// missing note counts as empty and a missing tag as the default. A checkpoint with neither a note
// nor a special tag becomes just [x, z]; otherwise it becomes an object with "at".
json checkpointOf(const LevelLayout& layout, std::size_t i) {
  const std::string note = i < layout.checkpointComments.size() ? layout.checkpointComments[i] : std::string();
  const std::string tag = i < layout.checkpointTags.size() ? layout.checkpointTags[i] : kDefaultCheckpointTag;
  if (note.empty() && tag == kDefaultCheckpointTag) return point(layout.checkpoints[i]);
  json entry = {{"at", point(layout.checkpoints[i])}};
  if (tag != kDefaultCheckpointTag) entry["tag"] = tag;
  comment(entry, note);
  return entry;
}

json sceneryOf(const SceneryPlacement& piece) {
  json entry = {{"kind", nameOf(LevelFileNames::kSceneryKinds, piece.kind)}, {"at", point(piece.position)}};
  if (piece.yawDegrees != 0.0f) entry["yaw"] = figure(piece.yawDegrees);
  if (piece.size != 0.0f) entry["size"] = figure(piece.size);
  comment(entry, piece.comment);
  return entry;
}

json waypointOf(const Waypoint& waypoint) {
  if (!waypoint.reverse) return point(waypoint.position);
  // nlohmann::json makes an object of a braced list whose elements are all pairs starting with a
  // string, as here.
  return {{"at", point(waypoint.position)}, {"reverse", true}};
}

}  // namespace

json LevelWriter::toJson(const LevelLayout& layout) {
  // These fields are written even when empty or zero; the ones after them appear only when they
  // hold something.
  json doc = {{"name", layout.name},
              {"environment", nameOf(LevelFileNames::kEnvironments, layout.environment)},
              {"time", figure(layout.levelTime)},
              {"stars", {{"two", figure(layout.stars.twoStars)}, {"three", figure(layout.stars.threeStars)}}},
              {"objective", layout.objective}};
  if (!layout.hints.empty()) {
    // The reference points at the array stored inside doc, so the entries are appended in place.
    json& hints = doc["hints"] = json::array();
    for (const LevelHint& hint : layout.hints) hints.push_back({{"step", hint.step}, {"text", hint.text}});
  }
  if (!layout.checkpoints.empty()) {
    json& checkpoints = doc["checkpoints"] = json::array();
    for (std::size_t i = 0; i < layout.checkpoints.size(); ++i) checkpoints.push_back(checkpointOf(layout, i));
  }
  if (layout.parkingZone) doc["bay"] = bayOf(*layout.parkingZone);
  if (!layout.props.empty()) {
    json& props = doc["props"] = json::array();
    for (const PropPlacement& prop : layout.props) props.push_back(propOf(prop));
  }
  if (!layout.waypoints.empty()) {
    json& waypoints = doc["waypoints"] = json::array();
    for (const Waypoint& waypoint : layout.waypoints) waypoints.push_back(waypointOf(waypoint));
  }
  if (!layout.scenery.empty()) {
    json& scenery = doc["scenery"] = json::array();
    for (const SceneryPlacement& piece : layout.scenery) scenery.push_back(sceneryOf(piece));
  }
  // Exact float comparison works here because an untouched margin holds the very same constant.
  if (layout.areaMargin != kDefaultAreaMargin) doc["margin"] = figure(layout.areaMargin);
  comment(doc, layout.comment);
  return doc;
}

std::string LevelWriter::text(const LevelLayout& layout) {
  // A text typed in the editor may not be valid UTF-8; dump() would throw on it.
  return toJson(layout).dump(-1, ' ', false, json::error_handler_t::replace);
}
