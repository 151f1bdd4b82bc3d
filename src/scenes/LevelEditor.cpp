/*
 * Keeps a level and changes it one undoable edit at a time. An edit first checks that what it
 * names exists and that the level file's limits allow it, then goes through change(), which
 * records the level before altering it, so a refused edit leaves no step in the history. Points
 * pass through onGround() on their way in. The lists of checkpoints, their notes and their tags
 * share indices, and every edit of one must keep the others in step.
 */
#include "scenes/LevelEditor.h"

#include <algorithm>
#include <cmath>
#include <utility>

using engine::Vector3;
using Part = EditorPick::Part;

namespace {

// Drops the height and holds x and z within the limit: with a limit of 320, (400, 2, -10) becomes
// (320, 0, -10).
Vector3 onGround(Vector3 at) {
  const auto clamp = [](float v) { return std::clamp(v, -LevelEditor::kMaxCoordinate, LevelEditor::kMaxCoordinate); };
  return {clamp(at.x), 0.0f, clamp(at.z)};
}

// A heading kept in [0, 360), snapped to the editor's step unless `free`.
float turned(float yaw, float degrees, bool free) {
  float heading = yaw + degrees;
  // Snaps the resulting heading, not the turn, so a heading off the grid lands on it: 20 + 15 = 35
  // goes to 30.
  if (!free) heading = std::round(heading / LevelEditor::kSnapDegrees) * LevelEditor::kSnapDegrees;
  heading = std::fmod(heading, 360.0f);
  // fmod keeps the sign of its input, so a left turn from 0 gives -15 here and becomes 345.
  return heading < 0.0f ? heading + 360.0f : heading;
}

// A negative index would wrap to a huge one, so exists() tests the sign before it calls this.
std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace

LevelEditor::LevelEditor(LevelLayout level) : level_(std::move(level)) {
  // Gives each checkpoint a note, empty if need be, so that commentOf(), setComment() and remove()
  // can index the notes by checkpoint without a test of their own.
  level_.checkpointComments.resize(level_.checkpoints.size());
}

LevelLayout LevelEditor::blank() {
  LevelLayout level;
  level.name = "My level";
  level.levelTime = 60.0f;
  level.stars = {45.0f, 30.0f};
  level.objective = "Park in the bay.";
  // The bay is this level's only target, so remove() refuses to delete it until a checkpoint is
  // placed.
  level.parkingZone.emplace().position = {0, 0, 30};
  return level;
}

// Guards the unchecked indexing and bay access in the edits and getters. The index counts only for
// parts kept in lists; the start is the origin, so it needs no entry.
bool LevelEditor::exists(EditorPick pick) const {
  switch (pick.part) {
    case Part::Start: return true;
    case Part::Checkpoint: return pick.index >= 0 && at(pick.index) < level_.checkpoints.size();
    case Part::Bay: return level_.parkingZone.has_value();
    case Part::Prop: return pick.index >= 0 && at(pick.index) < level_.props.size();
    case Part::Scenery: return pick.index >= 0 && at(pick.index) < level_.scenery.size();
  }
  return false;
}

std::optional<EditorPick> LevelEditor::placeProp(PropKind kind, Vector3 where) {
  // The writer gives each prop an entry of its own.
  if (level_.props.size() >= level_file_limits::kMaxPropEntries) return std::nullopt;
  change([&](LevelLayout& l) { l.props.emplace_back(kind, onGround(where)); });
  // Read after the change, when the new prop is already the last in the list.
  return EditorPick{Part::Prop, static_cast<int>(level_.props.size()) - 1};
}

std::optional<EditorPick> LevelEditor::placeScenery(SceneryKind kind, Vector3 where) {
  if (level_.scenery.size() >= level_file_limits::kMaxScenery) return std::nullopt;
  SceneryPlacement piece;
  piece.kind = kind;
  piece.position = onGround(where);
  change([&](LevelLayout& l) { l.scenery.push_back(piece); });
  return EditorPick{Part::Scenery, static_cast<int>(level_.scenery.size()) - 1};
}

std::optional<EditorPick> LevelEditor::placeCheckpoint(Vector3 where) {
  if (level_.checkpoints.size() >= level_file_limits::kMaxCheckpoints) return std::nullopt;
  change([&](LevelLayout& l) {
    l.checkpoints.push_back(onGround(where));
    l.checkpointComments.emplace_back();
    // An empty tag list means that every checkpoint has the default tag, so it stays empty; a list
    // in use must grow with the checkpoints.
    if (!l.checkpointTags.empty()) l.checkpointTags.emplace_back(kDefaultCheckpointTag);
  });
  return EditorPick{Part::Checkpoint, static_cast<int>(level_.checkpoints.size()) - 1};
}

EditorPick LevelEditor::placeBay(Vector3 where) {
  change([&](LevelLayout& l) {
    // A bay already there is only moved, so its heading, size, entry and note stay.
    if (!l.parkingZone) l.parkingZone.emplace();
    l.parkingZone->position = onGround(where);
  });
  return {Part::Bay, 0};
}

bool LevelEditor::move(EditorPick pick, Vector3 where) {
  if (!exists(pick)) return false;
  const Vector3 to = onGround(where);
  change([&](LevelLayout& l) {
    switch (pick.part) {
      case Part::Start: {
        // The start stays at the origin, so the rest moves by the opposite amount: with the start
        // moved to (10, 0, 5), a checkpoint at (30, 0, 20) ends at (20, 0, 15). Each point is
        // clamped by itself, so one pushed past the limit stops there.
        const Vector3 shift = -to;
        for (Vector3& c : l.checkpoints) c = onGround(c + shift);
        if (l.parkingZone) l.parkingZone->position = onGround(l.parkingZone->position + shift);
        for (PropPlacement& p : l.props) p.position = onGround(p.position + shift);
        for (Waypoint& w : l.waypoints) w.position = onGround(w.position + shift);
        for (SceneryPlacement& s : l.scenery) s.position = onGround(s.position + shift);
        break;
      }
      case Part::Checkpoint: l.checkpoints[at(pick.index)] = to; break;
      case Part::Bay: l.parkingZone->position = to; break;
      case Part::Prop: l.props[at(pick.index)].position = to; break;
      case Part::Scenery: l.scenery[at(pick.index)].position = to; break;
    }
  });
  return true;
}

bool LevelEditor::rotate(EditorPick pick, float degrees, bool free) {
  if (!exists(pick) || pick.part == Part::Start || pick.part == Part::Checkpoint) return false;
  change([&](LevelLayout& l) {
    // A reference into the level, so the assignment below changes the piece itself; the last
    // branch is left to props, as the start and checkpoints were refused above.
    float& yaw = pick.part == Part::Bay       ? l.parkingZone->yawDegrees
                 : pick.part == Part::Scenery ? l.scenery[at(pick.index)].yawDegrees
                                              : l.props[at(pick.index)].yawDegrees;
    yaw = turned(yaw, degrees, free);
  });
  return true;
}

bool LevelEditor::remove(EditorPick pick) {
  if (!exists(pick) || pick.part == Part::Start) return false;
  // With two checkpoints and no bay, one checkpoint can go but the second can't.
  const bool lastTarget = (pick.part == Part::Bay && level_.checkpoints.empty()) ||
                          (pick.part == Part::Checkpoint && !level_.parkingZone && level_.checkpoints.size() == 1);
  if (lastTarget) return false;
  // Erasing moves later entries down by one, so a pick held for a later entry then names its
  // neighbour.
  change([&](LevelLayout& l) {
    switch (pick.part) {
      case Part::Checkpoint: {
        l.checkpoints.erase(l.checkpoints.begin() + pick.index);
        l.checkpointComments.erase(l.checkpointComments.begin() + pick.index);
        // The tag list may be empty while the checkpoints aren't, hence the test.
        if (at(pick.index) < l.checkpointTags.size()) l.checkpointTags.erase(l.checkpointTags.begin() + pick.index);
        // A hint for a step that no longer exists shows at the last one instead.
        for (LevelHint& h : l.hints) h.step = std::min(h.step, static_cast<int>(l.checkpoints.size()));
        break;
      }
      case Part::Bay: l.parkingZone.reset(); break;
      case Part::Prop: l.props.erase(l.props.begin() + pick.index); break;
      case Part::Scenery: l.scenery.erase(l.scenery.begin() + pick.index); break;
      case Part::Start: break;
    }
  });
  return true;
}

bool LevelEditor::setComment(EditorPick pick, const std::string& text) {
  if (!exists(pick) || commentOf(pick) == text || text.size() > level_file_limits::kMaxCommentChars) return false;
  change([&](LevelLayout& l) {
    switch (pick.part) {
      case Part::Start: l.comment = text; break;
      case Part::Checkpoint: l.checkpointComments[at(pick.index)] = text; break;
      case Part::Bay: l.parkingZone->comment = text; break;
      case Part::Prop: l.props[at(pick.index)].comment = text; break;
      case Part::Scenery: l.scenery[at(pick.index)].comment = text; break;
    }
  });
  return true;
}

bool LevelEditor::setCheckpointTag(int index, const std::string& tag) {
  if (!exists({Part::Checkpoint, index}) || tag.empty() || tag.size() > level_file_limits::kMaxTagChars) return false;
  // Goes through apply(), which compares whole levels: giving the default tag to a level with no
  // list fills the list, clears it again and so records nothing.
  return apply([&](LevelLayout& l) {
    l.checkpointTags.resize(l.checkpoints.size(), kDefaultCheckpointTag);
    l.checkpointTags[at(index)] = tag;
    // A level whose checkpoints all fire for the car keeps no list, as its file gives none.
    if (std::all_of(l.checkpointTags.begin(), l.checkpointTags.end(),
                    [](const std::string& t) { return t == kDefaultCheckpointTag; })) {
      l.checkpointTags.clear();
    }
  });
}

std::string LevelEditor::checkpointTag(int index) const {
  if (!exists({Part::Checkpoint, index})) return {};
  return at(index) < level_.checkpointTags.size() ? level_.checkpointTags[at(index)] : kDefaultCheckpointTag;
}

bool LevelEditor::apply(const std::function<void(LevelLayout&)>& edit) {
  // Runs the edit on a copy, so the level can be compared before anything is recorded; change()
  // then records the old level and moves the copy in.
  LevelLayout edited = level_;
  edit(edited);
  if (edited == level_) return false;
  change([&](LevelLayout& l) { l = std::move(edited); });
  return true;
}

bool LevelEditor::setBayEntry(BayEntry entry) {
  if (!level_.parkingZone || level_.parkingZone->entry == entry) return false;
  change([&](LevelLayout& l) { l.parkingZone->entry = entry; });
  return true;
}

bool LevelEditor::setTimes(float levelTime, StarTimes stars) {
  // What a level file takes: a countdown of 5-600 s, the star times within it, three below two.
  const bool valid = levelTime >= 5.0f && levelTime <= 600.0f && stars.threeStars > 0.0f &&
                     stars.threeStars <= stars.twoStars && stars.twoStars <= levelTime;
  // The times are checked as a set: a countdown of 40 s is refused while two stars take 45 s, so
  // both must be lowered in one call. A NaN fails the comparisons and is refused too.
  if (!valid || (level_.levelTime == levelTime && level_.stars == stars)) return false;
  change([&](LevelLayout& l) {
    l.levelTime = levelTime;
    l.stars = stars;
  });
  return true;
}

bool LevelEditor::setEnvironment(Environment_Type environment) {
  if (level_.environment == environment) return false;
  change([&](LevelLayout& l) { l.environment = environment; });
  return true;
}

// Also serves callers as the test of whether a pick is still there.
std::optional<Vector3> LevelEditor::positionOf(EditorPick pick) const {
  if (!exists(pick)) return std::nullopt;
  switch (pick.part) {
    case Part::Start: return Vector3{};
    case Part::Checkpoint: return level_.checkpoints[at(pick.index)];
    case Part::Bay: return level_.parkingZone->position;
    case Part::Prop: return level_.props[at(pick.index)].position;
    case Part::Scenery: return level_.scenery[at(pick.index)].position;
  }
  return std::nullopt;
}

std::string LevelEditor::commentOf(EditorPick pick) const {
  if (!exists(pick)) return {};
  switch (pick.part) {
    case Part::Start: return level_.comment;
    case Part::Checkpoint: return level_.checkpointComments[at(pick.index)];
    case Part::Bay: return level_.parkingZone->comment;
    case Part::Prop: return level_.props[at(pick.index)].comment;
    case Part::Scenery: return level_.scenery[at(pick.index)].comment;
  }
  return {};
}
