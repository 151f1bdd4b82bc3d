/*
 * Turns a level's JSON document into a LevelLayout and accepts it only when every field passes its
 * check. layoutOf walks the document section by section, and small readers such as number, text
 * and choice check one value each and throw Invalid with the field's path. fromJson catches that
 * and turns it into a single error line, so the first fault ends the reading and no half-filled
 * layout gets out. Some sections depend on earlier ones: the star times need the level's time, and
 * the hints need the number of checkpoints.
 */
#include "level/LevelFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <span>
#include <utility>

#include "level/JsonTextFile.h"
#include "level/LevelFileLimits.h"
#include "level/LevelFileNames.h"

namespace {

using engine::Vector3;
using nlohmann::json;

using namespace level_file_limits;

// A failed check: the field's path ("props[4].count", empty for the whole file) and what is
// wrong with it. Thrown and caught inside this file only.
struct Invalid {
  std::string path;
  std::string what;
};

// Extends a path by one field: "bay" and "at" give "bay.at", while at the top level, where the
// path is empty, the key stands alone.
std::string member(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}
std::string element(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// %g drops trailing zeros, so limits read as "600" or "0.5" in messages.
std::string figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// One JSON object's fields under its path; any field it has beyond `known` is an error.
class Fields {
 public:
  // Checks the names before any value is read, so a misspelt optional field is an error and not
  // silently ignored. The object keeps a reference to `value`, which must outlive it.
  Fields(const json& value, std::string path, std::span<const std::string_view> known)
      : value_(value), path_(std::move(path)) {
    if (!value.is_object()) throw Invalid{path_, path_.empty() ? "must be a JSON object" : "must be an object"};
    for (const auto& item : value.items()) {
      if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
        throw Invalid{member(path_, item.key()), "unknown field"};
      }
    }
  }
  std::string path(std::string_view key) const { return member(path_, key); }
  // Returns null for an absent field. A field given as null is present, and goes on to fail its
  // reader's type check.
  const json* optional(std::string_view key) const {
    const auto it = value_.find(key);
    return it == value_.end() ? nullptr : &*it;
  }
  const json& required(std::string_view key) const {
    if (const json* v = optional(key)) return *v;
    throw Invalid{path(key), "missing"};
  }

 private:
  const json& value_;
  std::string path_;
};

// Both limits are allowed values. The test is written as a negated "inside" so that a NaN, which
// fails every comparison, is refused too.
double number(const json& v, const std::string& path, double min, double max) {
  if (!v.is_number()) throw Invalid{path, "must be a number"};
  const double x = v.get<double>();
  if (!(x >= min && x <= max)) throw Invalid{path, "must be " + figure(min) + " to " + figure(max)};
  return x;
}

// A number above 0 and at most `max`, which is `maxName`'s value.
double positiveUpTo(const json& v, const std::string& path, double max, const std::string& maxName) {
  if (!v.is_number()) throw Invalid{path, "must be a number"};
  const double x = v.get<double>();
  if (!(x > 0.0 && x <= max)) throw Invalid{path, "must be above 0 and at most " + maxName + " (" + figure(max) + ")"};
  return x;
}

// A figure written with a decimal point, such as 3.0, is stored as a floating-point number by the
// JSON library and is refused here.
int whole(const json& v, const std::string& path, int min, int max) {
  if (!v.is_number_integer()) throw Invalid{path, "must be a whole number"};
  // An unsigned value beyond the signed range is out of any range asked for here.
  const bool huge = v.is_number_unsigned() &&
                    v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // Signed 64 bits hold any value that gets this far, so the comparison with the limits can't
  // wrap, and the final cast to int is within range.
  const std::int64_t n = huge ? 0 : v.get<std::int64_t>();
  if (huge || n < min || n > max) throw Invalid{path, "must be " + std::to_string(min) + " to " + std::to_string(max)};
  return static_cast<int>(n);
}

bool flag(const json& v, const std::string& path) {
  if (!v.is_boolean()) throw Invalid{path, "must be true or false"};
  return v.get<bool>();
}

// A text of `minChars` to `maxChars` characters (UTF-8 code points; the parser has checked the
// encoding).
std::string text(const json& v, const std::string& path, std::size_t minChars, std::size_t maxChars) {
  if (!v.is_string()) throw Invalid{path, "must be a text in quotes"};
  const std::string& s = v.get_ref<const std::string&>();
  // Counts every byte except the UTF-8 continuation bytes, which have the form 10xxxxxx. An "é"
  // takes two bytes, C3 A9, and counts as one character.
  const auto chars = static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  if (chars < minChars || chars > maxChars) {
    throw Invalid{path, "must be " + std::to_string(minChars) + " to " + std::to_string(maxChars) + " characters"};
  }
  return s;
}

template <class T>
using Choices = std::span<const std::pair<std::string_view, T>>;

// One of the named choices, by its name.
template <class T>
T choice(const json& v, const std::string& path, Choices<T> choices) {
  // Names must match exactly, including case. A value that isn't a string falls through to the
  // same message, which lists the names allowed.
  if (v.is_string()) {
    for (const auto& [name, value] : choices) {
      if (v.get_ref<const std::string&>() == name) return value;
    }
  }
  std::string names;
  for (const auto& entry : choices) names += (names.empty() ? "\"" : ", \"") + std::string(entry.first) + "\"";
  throw Invalid{path, "must be one of " + names};
}

using LevelFileNames::kEntries;
using LevelFileNames::kEnvironments;
using LevelFileNames::kPropKinds;
using LevelFileNames::kSceneryKinds;

// Checks the size before any entry is read and returns its own argument, so the caller can check
// and bind in one line.
const json& list(const json& v, const std::string& path, std::size_t max) {
  if (!v.is_array()) throw Invalid{path, "must be a list in [ ]"};
  if (v.size() > max) throw Invalid{path, "must hold at most " + std::to_string(max) + " entries"};
  return v;
}

// A point on the ground, [x, z] in level-local metres.
Vector3 point(const json& v, const std::string& path) {
  // The exact size is tested first, so both elements exist when they are read. A bad second value
  // is reported as, for example, "bay.at[1]".
  if (!v.is_array() || v.size() != 2) throw Invalid{path, "must be [x, z]"};
  const double x = number(v[0], element(path, 0), -kMaxCoordinate, kMaxCoordinate);
  const double z = number(v[1], element(path, 1), -kMaxCoordinate, kMaxCoordinate);
  return {static_cast<float>(x), 0.0f, static_cast<float>(z)};
}

// A push, [x, y, z] in world space.
Vector3 pushOf(const json& v, const std::string& path) {
  if (!v.is_array() || v.size() != 3) throw Invalid{path, "must be [x, y, z]"};
  float c[3];
  // The limit holds for each component by itself, not for the length of the push.
  for (std::size_t i = 0; i < 3; ++i) c[i] = static_cast<float>(number(v[i], element(path, i), -kMaxPush, kMaxPush));
  return {c[0], c[1], c[2]};
}

// Degrees, from -360 to 360 inclusive; an omitted yaw means 0.
float yawOf(const Fields& fields) {
  const json* yaw = fields.optional("yaw");
  return yaw ? static_cast<float>(number(*yaw, fields.path("yaw"), -360.0, 360.0)) : 0.0f;
}

// The tables from here on list each kind of object's permitted fields. A new field needs its name
// here as well as code that reads it, or Fields rejects the level.
constexpr std::string_view kLevelFields[] = {"name", "environment", "time", "stars", "objective",
                                             "hints", "checkpoints", "bay", "props", "waypoints", "scenery",
                                             "margin", "comment"};
constexpr std::string_view kStarFields[] = {"two", "three"};
constexpr std::string_view kHintFields[] = {"step", "text"};
constexpr std::string_view kBayFields[] = {"at", "yaw", "width", "length", "entry", "comment"};
constexpr std::string_view kPropFields[] = {"kind", "at", "yaw", "push", "gap", "comment"};
// Has no "at", just as the table for single props has no "from", "to" or "count"; addProps chooses
// between the two.
constexpr std::string_view kRowFields[] = {"kind", "from", "to", "count", "yaw", "push", "gap", "comment"};
constexpr std::string_view kWaypointFields[] = {"at", "reverse"};
constexpr std::string_view kCheckpointFields[] = {"at", "tag", "comment"};
constexpr std::string_view kSceneryFields[] = {"kind", "at", "yaw", "size", "comment"};

// The maker's note an object's fields may hold; none: empty.
std::string commentOf(const Fields& fields) {
  const json* comment = fields.optional("comment");
  // A comment that is present needs at least one character, so "" is an error and not the same as
  // leaving the field out.
  return comment ? text(*comment, fields.path("comment"), 1, kMaxCommentChars) : std::string();
}

// Reads "two" first because it is the limit for "three". With a time of 60, two = 45 and three =
// 30 pass, while three = 50 fails as it is above 45. Equal values are allowed.
StarTimes starsOf(const json& v, double time) {
  const Fields stars(v, "stars", kStarFields);
  const double two = positiveUpTo(stars.required("two"), "stars.two", time, "the level's time");
  const double three = positiveUpTo(stars.required("three"), "stars.three", two, "stars.two");
  return {static_cast<float>(two), static_cast<float>(three)};
}

BayPlacement bayOf(const json& v) {
  const Fields fields(v, "bay", kBayFields);
  BayPlacement bay;
  bay.position = point(fields.required("at"), "bay.at");
  bay.yawDegrees = yawOf(fields);
  // An omitted width, length or entry leaves BayPlacement's own default in place.
  if (const json* w = fields.optional("width")) bay.width = static_cast<float>(number(*w, "bay.width", 2.0, 8.0));
  if (const json* l = fields.optional("length")) bay.length = static_cast<float>(number(*l, "bay.length", 3.0, 12.0));
  if (const json* e = fields.optional("entry")) bay.entry = choice<BayEntry>(*e, "bay.entry", kEntries);
  bay.comment = commentOf(fields);
  return bay;
}

// Each checkpoint is [x, z] or {"at": [x, z], "tag": "...", "comment": "..."}.
void checkpointsOf(const json& v, LevelLayout& layout) {
  // The three checkpoint lists grow together, one element per entry in either form, so that index
  // i means the same checkpoint in each of them.
  const json& entries = list(v, "checkpoints", kMaxCheckpoints);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string path = element("checkpoints", i);
    if (entries[i].is_object()) {
      const Fields fields(entries[i], path, kCheckpointFields);
      layout.checkpoints.push_back(point(fields.required("at"), fields.path("at")));
      layout.checkpointComments.push_back(commentOf(fields));
      const json* tag = fields.optional("tag");
      layout.checkpointTags.push_back(tag ? text(*tag, fields.path("tag"), 1, kMaxTagChars) : kDefaultCheckpointTag);
    } else {
      layout.checkpoints.push_back(point(entries[i], path));
      layout.checkpointComments.emplace_back();
      layout.checkpointTags.emplace_back(kDefaultCheckpointTag);
    }
  }
  // A level whose checkpoints all fire for the car keeps no list, as a level built in code has none.
  if (std::all_of(layout.checkpointTags.begin(), layout.checkpointTags.end(),
                  [](const std::string& tag) { return tag == kDefaultCheckpointTag; })) {
    // After this the tag list is either empty or as long as the checkpoint list, so it must be
    // tested for empty before it is indexed.
    layout.checkpointTags.clear();
  }
}

std::vector<LevelHint> hintsOf(const json& v, std::size_t checkpoints) {
  const json& entries = list(v, "hints", kMaxHints);
  std::vector<LevelHint> hints;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Fields hint(entries[i], element("hints", i), kHintFields);
    // Steps run from 0 (before the first checkpoint) to the checkpoint count (the bay).
    const int step = whole(hint.required("step"), hint.path("step"), 0, static_cast<int>(checkpoints));
    hints.push_back({step, text(hint.required("text"), hint.path("text"), 1, 80)});
  }
  return hints;
}

// One prop ({"kind", "at"}) or an evenly spaced row of them ({"kind", "from", "to", "count"},
// both ends included), each facing `yaw`.
void addProps(const json& v, const std::string& path, std::vector<PropPlacement>& props) {
  // Any one of the row fields makes the entry a row, so a row that lacks "to" is reported as
  // missing "to" and not as having unknown fields.
  const bool row = v.is_object() && (v.contains("from") || v.contains("to") || v.contains("count"));
  // Asked before Fields is built, which would only call "at" an unknown field.
  if (row && v.contains("at")) {
    throw Invalid{path, "give \"at\" for one prop or \"from\", \"to\" and \"count\" for a row, not both"};
  }
  // The two tables are arrays of different lengths, so one side is turned into a span to give both
  // branches a common type.
  const Fields fields(v, path, row ? std::span<const std::string_view>(kRowFields) : kPropFields);
  const PropKind kind = choice<PropKind>(fields.required("kind"), fields.path("kind"), kPropKinds);
  // Holds what the props of a row share; only the position changes from one copy to the next.
  PropPlacement placed{kind, {}, yawOf(fields)};
  placed.comment = commentOf(fields);
  if (const json* push = fields.optional("push")) placed.push = pushOf(*push, fields.path("push"));
  if (const json* gap = fields.optional("gap")) {
    placed.gapSeconds = static_cast<float>(number(*gap, fields.path("gap"), 0.5, 10.0));
  }
  if (!row) {
    // The limit applies to placed props across the whole level; the limit on list entries in
    // propsOf is separate, since one row entry can place up to 100.
    if (props.size() >= kMaxProps) throw Invalid{path, "more than " + std::to_string(kMaxProps) + " props in the level"};
    placed.position = point(fields.required("at"), fields.path("at"));
    props.push_back(placed);
    return;
  }
  const Vector3 from = point(fields.required("from"), fields.path("from"));
  const Vector3 to = point(fields.required("to"), fields.path("to"));
  const int count = whole(fields.required("count"), fields.path("count"), 1, 100);
  // Compares the total before anything is added, so a row is taken whole or not at all.
  if (props.size() + static_cast<std::size_t>(count) > kMaxProps) {
    throw Invalid{path, "more than " + std::to_string(kMaxProps) + " props in the level"};
  }
  for (int i = 0; i < count; ++i) {
    // Four props from x = 0 to x = 12 get t = 0, 1/3, 2/3 and 1 and stand at 0, 4, 8 and 12. A row
    // of one stands at "from"; dividing by count - 1 would be 0 / 0 there.
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    placed.position = from + (to - from) * t;
    props.push_back(placed);
  }
}

std::vector<PropPlacement> propsOf(const json& v) {
  const json& entries = list(v, "props", kMaxPropEntries);
  std::vector<PropPlacement> props;
  // The same vector is passed to each call, so addProps can count the props of earlier entries
  // against the limit.
  for (std::size_t i = 0; i < entries.size(); ++i) addProps(entries[i], element("props", i), props);
  return props;
}

std::vector<Waypoint> waypointsOf(const json& v) {
  const json& entries = list(v, "waypoints", kMaxWaypoints);
  std::vector<Waypoint> waypoints;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const json& entry = entries[i];
    const std::string path = element("waypoints", i);
    // The short form [x, z] gives a position only and leaves the rest of the Waypoint at its
    // defaults.
    if (entry.is_array()) {
      waypoints.push_back({point(entry, path)});
      continue;
    }
    // Tested here so that the message shows both accepted forms; Fields would only ask for an
    // object.
    if (!entry.is_object()) throw Invalid{path, "must be [x, z] or {\"at\": [x, z], \"reverse\": true}"};
    const Fields fields(entry, path, kWaypointFields);
    const json* reverse = fields.optional("reverse");
    // The flag is read only when the field exists; an omitted "reverse" gives false.
    waypoints.push_back({point(fields.required("at"), fields.path("at")), reverse && flag(*reverse, fields.path("reverse"))});
  }
  return waypoints;
}

std::vector<SceneryPlacement> sceneryOf(const json& v) {
  const json& entries = list(v, "scenery", kMaxScenery);
  std::vector<SceneryPlacement> scenery;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Fields fields(entries[i], element("scenery", i), kSceneryFields);
    // Filled in place through the reference, which stays valid because nothing else is added to
    // the vector during this pass.
    SceneryPlacement& placed = scenery.emplace_back();
    placed.kind = choice<SceneryKind>(fields.required("kind"), fields.path("kind"), kSceneryKinds);
    placed.position = point(fields.required("at"), fields.path("at"));
    placed.yawDegrees = yawOf(fields);
    if (const json* size = fields.optional("size")) {
      placed.size = static_cast<float>(number(*size, fields.path("size"), kMinScenerySize, kMaxScenerySize));
    }
    placed.comment = commentOf(fields);
  }
  return scenery;
}

// The sequence decides which of several faults is reported, as the first throw ends the reading.
// Unknown fields come first, then the values in the order below.
LevelLayout layoutOf(const json& doc) {
  const Fields level(doc, "", kLevelFields);
  LevelLayout layout;
  layout.name = text(level.required("name"), "name", 1, 40);
  layout.environment = choice<Environment_Type>(level.required("environment"), "environment", kEnvironments);
  // Stays a double for starsOf, so a star time written with the same figure as the level's time
  // passes however the float is rounded.
  const double time = number(level.required("time"), "time", 5.0, 600.0);
  layout.levelTime = static_cast<float>(time);
  layout.stars = starsOf(level.required("stars"), time);
  layout.objective = text(level.required("objective"), "objective", 1, 300);
  if (const json* c = level.optional("checkpoints")) checkpointsOf(*c, layout);
  if (const json* b = level.optional("bay")) layout.parkingZone = bayOf(*b);
  // Placed after both sections are read, as either one is enough. An empty checkpoint list counts
  // as none.
  if (layout.checkpoints.empty() && !layout.parkingZone) {
    throw Invalid{"checkpoints", "a level needs at least one checkpoint or a bay"};
  }
  if (const json* h = level.optional("hints")) layout.hints = hintsOf(*h, layout.checkpoints.size());
  if (const json* p = level.optional("props")) layout.props = propsOf(*p);
  if (const json* w = level.optional("waypoints")) layout.waypoints = waypointsOf(*w);
  if (const json* s = level.optional("scenery")) layout.scenery = sceneryOf(*s);
  if (const json* m = level.optional("margin")) {
    layout.areaMargin = static_cast<float>(number(*m, "margin", kMinAreaMargin, kMaxAreaMargin));
  }
  layout.comment = commentOf(level);
  return layout;
}

}  // namespace

// Gives lines such as "a.json: props[4].count: must be 1 to 100"; a fault of the whole document
// has no path, and that part is left out. `error` is written only on failure.
std::optional<LevelLayout> LevelFile::fromJson(const nlohmann::json& doc, const std::string& file, std::string& error) {
  try {
    LevelLayout layout = layoutOf(doc);
    layout.file = file;
    return layout;
  } catch (const Invalid& invalid) {
    error = file + ": " + (invalid.path.empty() ? "" : invalid.path + ": ") + invalid.what;
  } catch (const nlohmann::json::exception& e) {
    // Every field's type is checked before it is read; this is the net under a missed check.
    error = file + ": can't be read: " + e.what();
  }
  return std::nullopt;
}

// Text that isn't JSON never reaches the field checks: JsonTextFile has set `error` by then, and
// it is passed on unchanged.
std::optional<LevelLayout> LevelFile::parse(std::string_view text, const std::string& file, std::string& error) {
  const std::optional<nlohmann::json> doc = JsonTextFile::parse(text, file, error);
  return doc ? fromJson(*doc, file, error) : std::nullopt;
}

// Differs from parse only in where the document comes from; `file` is the name used in errors and
// kept in the layout, while `path` is what gets opened.
std::optional<LevelLayout> LevelFile::read(const std::filesystem::path& path, const std::string& file,
                                           std::string& error) {
  const std::optional<nlohmann::json> doc = JsonTextFile::read(path, file, error);
  return doc ? fromJson(*doc, file, error) : std::nullopt;
}
