/*
 * Turns the picked part of a level into a list of editable fields, and a press on one of them back
 * into an edit. of() chooses a builder by part, which fills in each field's present value, bounds
 * and setter. step(), next() and setTag() build that list again from the editor's level, find the
 * field by its position and pass its setter on to the LevelEditor. The order of the fields
 * therefore has to be the same when shown and when edited.
 */
#include "scenes/InspectorFields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "level/LevelFileLimits.h"
#include "scenes/LevelDressing.h"

using Part = EditorPick::Part;
namespace limits = level_file_limits;

namespace {

std::string shown(double value, const char* unit) {
  char text[32];
  std::snprintf(text, sizeof text, "%g%s", value, unit);
  return text;
}

InspectorField number(std::string label, double value, double min, double max, double step, const char* unit,
                      std::function<void(LevelLayout&, double)> set) {
  InspectorField field;
  field.label = std::move(label);
  field.value = shown(value, unit);
  field.number = value;
  field.min = min;
  field.max = max;
  field.step = step;
  field.setNumber = std::move(set);
  return field;
}

InspectorField choice(std::string label, std::string value, std::function<void(LevelLayout&)> next) {
  InspectorField field;
  field.kind = InspectorField::Kind::Choice;
  field.label = std::move(label);
  field.value = std::move(value);
  field.next = std::move(next);
  return field;
}

const char* entryLabel(BayEntry entry) {
  switch (entry) {
    case BayEntry::Any: return "Any way";
    case BayEntry::NoseIn: return "Nose in";
    case BayEntry::ReverseIn: return "Reverse in";
  }
  return "";
}

// The three times bound one another, to keep three stars <= two stars <= level time. With times of
// 60, 40 and 25 s, two stars can move between 25 and 60, and three stars between 1 and 40.
void levelFields(const LevelLayout& level, std::vector<InspectorField>& out) {
  const double two = level.stars.twoStars, three = level.stars.threeStars;
  out.push_back(number("Time", level.levelTime, std::max(5.0, two), 600, 5, " s",
                       [](LevelLayout& l, double v) { l.levelTime = static_cast<float>(v); }));
  out.push_back(number("2 stars", two, std::max(1.0, three), level.levelTime, 1, " s",
                       [](LevelLayout& l, double v) { l.stars.twoStars = static_cast<float>(v); }));
  out.push_back(number("3 stars", three, 1, two, 1, " s",
                       [](LevelLayout& l, double v) { l.stars.threeStars = static_cast<float>(v); }));
  out.push_back(number("Area margin", level.areaMargin, limits::kMinAreaMargin, limits::kMaxAreaMargin, 2, " m",
                       [](LevelLayout& l, double v) { l.areaMargin = static_cast<float>(v); }));
}

// The setters dereference parkingZone unchecked, relying on of() to offer these fields only when
// the level has a bay.
void bayFields(const BayPlacement& bay, std::vector<InspectorField>& out) {
  out.push_back(number("Width", bay.width, 2, 8, 0.2, " m",
                       [](LevelLayout& l, double v) { l.parkingZone->width = static_cast<float>(v); }));
  out.push_back(number("Length", bay.length, 3, 12, 0.5, " m",
                       [](LevelLayout& l, double v) { l.parkingZone->length = static_cast<float>(v); }));
  out.push_back(choice("Entry", entryLabel(bay.entry), [](LevelLayout& l) {
    // Wraps from the last entry to the first; the 3 has to match the number of BayEntry values, as
    // does the switch in entryLabel().
    l.parkingZone->entry = static_cast<BayEntry>((static_cast<int>(l.parkingZone->entry) + 1) % 3);
  }));
}

void propFields(const PropPlacement& prop, int index, std::vector<InspectorField>& out) {
  const auto i = static_cast<std::size_t>(index);
  if (prop.kind == PropKind::PushingObstacle || prop.kind == PropKind::RoadCrawler) {
    // A prop without a push of its own shows the default, which is written to the level only once
    // an axis is edited.
    const engine::Vector3 push = prop.push.value_or(kDefaultPush);
    // Pointers to members let one loop build the field and the setter for each axis.
    float engine::Vector3::*const axes[] = {&engine::Vector3::x, &engine::Vector3::y, &engine::Vector3::z};
    const char* names[] = {"Push x", "Push y", "Push z"};
    for (int a = 0; a < 3; ++a) {
      out.push_back(number(names[a], push.*axes[a], -limits::kMaxPush, limits::kMaxPush, 5, "",
                           [i, axis = axes[a]](LevelLayout& l, double v) {
                             // Starts from the push the level holds at the time of the edit, so
                             // changing one axis keeps the other two. The whole vector is then
                             // stored, even if there was none before.
                             engine::Vector3 kick = l.props[i].push.value_or(kDefaultPush);
                             kick.*axis = static_cast<float>(v);
                             l.props[i].push = kick;
                           }));
    }
  } else if (prop.kind == PropKind::Spring) {
    // A gap of zero or less stands for the default beat, so the first step counts from that
    // default and not from zero.
    const double gap = prop.gapSeconds > 0 ? prop.gapSeconds : kDefaultSpringGap;
    out.push_back(number("Beat", gap, 0.5, 10, 0.25, " s",
                         [i](LevelLayout& l, double v) { l.props[i].gapSeconds = static_cast<float>(v); }));
  }
}

void sceneryFields(const SceneryPlacement& piece, int index, std::vector<InspectorField>& out) {
  const auto i = static_cast<std::size_t>(index);
  out.push_back(choice("Kind", InspectorFields::sceneryName(piece.kind), [i](LevelLayout& l) {
    // Only the kind changes here. A piece with no size of its own goes on taking the usual size,
    // now that of its new kind.
    l.scenery[i].kind = static_cast<SceneryKind>((static_cast<int>(l.scenery[i].kind) + 1) % 4);
  }));
  const double size = piece.size > 0 ? piece.size : LevelDressing::usualSize(piece.kind);
  out.push_back(number("Size", size, limits::kMinScenerySize, limits::kMaxScenerySize, 0.5, " m",
                       [i](LevelLayout& l, double v) { l.scenery[i].size = static_cast<float>(v); }));
}

}  // namespace

// The limit counts characters, not bytes. With a limit of 2, "aéb" takes "a", then both bytes of
// "é", and stops at "b", giving "Note: aé...".
std::string InspectorFields::notePreview(const std::string& note, std::size_t chars) {
  if (note.empty()) return "No note";
  std::size_t at = 0, counted = 0;
  // Whole UTF-8 characters only: a continuation byte never starts one.
  while (at < note.size() && (counted < chars || (static_cast<unsigned char>(note[at]) & 0xC0) == 0x80)) {
    if ((static_cast<unsigned char>(note[at]) & 0xC0) != 0x80) ++counted;
    ++at;
  }
  return "Note: " + note.substr(0, at) + (at < note.size() ? "..." : "");
}

const char* InspectorFields::sceneryName(SceneryKind kind) {
  switch (kind) {
    case SceneryKind::Tree: return "Tree";
    case SceneryKind::House: return "House";
    case SceneryKind::Rock: return "Rock";
    case SceneryKind::Cactus: return "Cactus";
  }
  return "";
}

std::vector<InspectorField> InspectorFields::of(const LevelLayout& level, EditorPick pick) {
  std::vector<InspectorField> out;
  // A negative index would turn huge in this cast; the cases that use it also test pick.index
  // itself.
  const auto i = static_cast<std::size_t>(pick.index);
  switch (pick.part) {
    case Part::Start: levelFields(level, out); break;
    case Part::Checkpoint:
      if (pick.index >= 0 && i < level.checkpoints.size()) {
        InspectorField tag;
        tag.kind = InspectorField::Kind::Tag;
        tag.label = "Fires for";
        // The tag list may be shorter than the checkpoint list; checkpoints past its end show the
        // default tag.
        tag.value = i < level.checkpointTags.size() ? level.checkpointTags[i] : kDefaultCheckpointTag;
        // setTag() tests for this drawer before it calls the field's setter, so the two must be
        // set together.
        tag.tagDrawer.emplace();
        tag.setTag = [index = pick.index](LevelEditor& editor, const std::string& t) {
          return editor.setCheckpointTag(index, t);
        };
        out.push_back(std::move(tag));
      }
      break;
    case Part::Bay:
      if (level.parkingZone) bayFields(*level.parkingZone, out);
      break;
    case Part::Prop:
      if (pick.index >= 0 && i < level.props.size()) propFields(level.props[i], pick.index, out);
      break;
    case Part::Scenery:
      if (pick.index >= 0 && i < level.scenery.size()) sceneryFields(level.scenery[i], pick.index, out);
      break;
  }
  return out;
}

bool InspectorFields::step(LevelEditor& editor, EditorPick pick, int field, int direction) {
  // Built anew on each press, so the step starts from the level's present value and bounds, not
  // from those last drawn.
  const std::vector<InspectorField> fields = of(editor.level(), pick);
  if (field < 0 || field >= static_cast<int>(fields.size())) return false;
  const InspectorField& f = fields[static_cast<std::size_t>(field)];
  if (f.kind != InspectorField::Kind::Number) return false;
  // On the step's grid, so a tenth doesn't drift into 3.4000001.
  const double stepped = std::round((f.number + f.step * direction) / f.step) * f.step;
  // Clamping comes after rounding, so a bound off the grid can still be reached: with two stars at
  // 42 s, Time goes from 45 down to 42, not 40.
  const double value = std::clamp(stepped, f.min, f.max);
  // At a bound the same value is set again, so the false promised there has to come from apply().
  // The lambda refers to locals and is good only during this call.
  return editor.apply([&](LevelLayout& l) { f.setNumber(l, value); });
}

bool InspectorFields::next(LevelEditor& editor, EditorPick pick, int field) {
  const std::vector<InspectorField> fields = of(editor.level(), pick);
  if (field < 0 || field >= static_cast<int>(fields.size())) return false;
  const InspectorField& f = fields[static_cast<std::size_t>(field)];
  // The kind is tested first because next is empty on other fields.
  return f.kind == InspectorField::Kind::Choice && editor.apply(f.next);
}

bool InspectorFields::setTag(LevelEditor& editor, EditorPick pick, int field, const std::string& tag) {
  const std::vector<InspectorField> fields = of(editor.level(), pick);
  if (field < 0 || field >= static_cast<int>(fields.size())) return false;
  const InspectorField& f = fields[static_cast<std::size_t>(field)];
  return f.tagDrawer && f.setTag(editor, tag);
}
