/*
 * Runs a table of edit scripts against a LevelEditor that opens on one small level. Each script's
 * result is checked, undone to the start, redone and then sent through LevelWriter and LevelFile,
 * so one case covers an edit's effect, its history entries and its saved form. The layout is
 * copied out before the undoing, because every comparison needs it after the editor has moved on.
 * The tests at the end use their own editors to cover a dropped redo and the limits of a level
 * file.
 */
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "scenes/InspectorFields.h"
#include "scenes/LevelEditor.h"
#include "level/LevelFile.h"
#include "level/LevelWriter.h"

namespace {

using engine::Vector3;
using Part = EditorPick::Part;

// One row of the table. The name also becomes the test's name, so it must be unique among the rows
// and hold no spaces or punctuation.
struct EditCase {
  const char* name;
  // Refused calls and calls that change nothing stay out of this count; the test compares it with
  // how many times undo succeeds.
  int edits;                                        // how many of them change the level
  std::function<void(LevelEditor&)> edit;
  std::function<void(const LevelLayout&)> check;    // on the edited level
  friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

// A level with a checkpoint, the bay, two props and a hint for the bay's step.
LevelLayout start() {
  // Called afresh for each comparison, so it must return an equal layout every time.
  LevelLayout level = LevelEditor::blank();
  level.checkpoints = {{0, 0, 15}};
  // Runs parallel to checkpoints, one entry each, even where the comment is empty.
  level.checkpointComments = {""};
  level.props = {{PropKind::Cone, {2, 0, 10}}, {PropKind::Ramp, {-5, 0, 20}, 30}};
  // Steps count the checkpoints first and then the bay: the checkpoint is step 0, so the bay is
  // step 1.
  level.hints = {{1, "Park"}};
  return level;
}

class LevelEditorTest : public testing::TestWithParam<EditCase> {};

TEST_P(LevelEditorTest, EditUndoesToTheStartRedoesToTheEditAndSavesAsItIs) {
  const EditCase& c = GetParam();
  LevelEditor editor(start());
  c.edit(editor);
  // A copy, as the undo loop below takes the editor's own level back to the start.
  const LevelLayout edited = editor.level();
  c.check(edited);

  // undo() returns false once the history is empty, which ends the loop and makes the number of
  // turns the number of recorded edits.
  int undone = 0;
  while (editor.undo()) ++undone;
  EXPECT_EQ(undone, c.edits);
  EXPECT_EQ(editor.level(), start());
  while (editor.redo()) {}
  EXPECT_EQ(editor.level(), edited);

  std::string error;
  // The layout's own file name is handed to the parser, so that the comparison of whole layouts
  // can hold.
  const auto back = LevelFile::parse(LevelWriter::text(edited), edited.file, error);
  // Stops here on a failed parse, since the next line dereferences the result.
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, edited);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, LevelEditorTest,
    testing::Values(
        EditCase{"PlaceEveryKind", 3,
                 [](LevelEditor& e) {
                   e.placeProp(PropKind::Fan, {4, 0, 40});
                   e.placeCheckpoint({-3, 0, 25});
                   // The level has a bay already and holds one at most, so this replaces it and
                   // still counts as an edit.
                   e.placeBay({1, 0, 50});
                 },
                 [](const LevelLayout& l) {
                   EXPECT_EQ(l.props.back().kind, PropKind::Fan);
                   EXPECT_EQ(l.checkpoints.back(), (Vector3{-3, 0, 25}));  // after the first, in order
                   EXPECT_EQ(l.parkingZone->position, (Vector3{1, 0, 50}));
                 }},
        EditCase{"MoveKeepsToTheGround", 2,
                 [](LevelEditor& e) {
                   // The height of 7 is dropped to 0, and the 900 below is cut to kMaxCoordinate;
                   // a move that is cut still counts as one edit.
                   e.move({Part::Prop, 0}, {3, 7, 11});
                   e.move({Part::Checkpoint, 0}, {0, 0, 900});
                 },
                 [](const LevelLayout& l) {
                   EXPECT_EQ(l.props[0].position, (Vector3{3, 0, 11}));
                   EXPECT_EQ(l.checkpoints[0].z, LevelEditor::kMaxCoordinate);
                 }},
        EditCase{"MovingTheStartMovesTheRest", 1, [](LevelEditor& e) { e.move({Part::Start, 0}, {0, 0, 5}); },
                 [](const LevelLayout& l) {
                   // The start stays at the origin, so moving it 5 m along z takes 5 off
                   // everything else: the checkpoint goes from 15 to 10 and the ramp from 20 to
                   // 15. All of it is one edit, undone in one go.
                   EXPECT_EQ(l.checkpoints[0], (Vector3{0, 0, 10}));
                   EXPECT_EQ(l.parkingZone->position, (Vector3{0, 0, 25}));
                   EXPECT_EQ(l.props[1].position, (Vector3{-5, 0, 15}));
                 }},
        EditCase{"RotateSnapsUnlessFree", 2,
                 [](LevelEditor& e) {
                   e.rotate({Part::Prop, 1}, 8, false);   // 38 snaps to 45
                   // Headings wrap into a full turn: -97 + 360 = 263.
                   e.rotate({Part::Bay, 0}, -97, true);   // free: 263
                   e.rotate({Part::Checkpoint, 0}, 90, false);  // no heading: refused
                 },
                 [](const LevelLayout& l) {
                   EXPECT_EQ(l.props[1].yawDegrees, 45.0f);
                   EXPECT_EQ(l.parkingZone->yawDegrees, 263.0f);
                 }},
        EditCase{"DeleteKeepsHintsAndATarget", 2,
                 [](LevelEditor& e) {
                   // The order matters: the bay can be removed while a checkpoint remains, and is
                   // refused here because the checkpoint goes first. Two of the five calls take
                   // effect.
                   e.remove({Part::Start, 0});       // refused
                   e.remove({Part::Checkpoint, 0});
                   e.remove({Part::Bay, 0});         // the last target: refused
                   e.remove({Part::Prop, 0});
                   e.remove({Part::Prop, 5});        // not there
                 },
                 [](const LevelLayout& l) {
                   EXPECT_TRUE(l.checkpoints.empty());
                   EXPECT_TRUE(l.parkingZone);
                   EXPECT_EQ(l.hints[0].step, 0);  // the bay's step is now 0
                   // Guards the index below, which would be out of range on an empty list.
                   ASSERT_EQ(l.props.size(), 1u);
                   EXPECT_EQ(l.props[0].kind, PropKind::Ramp);
                 }},
        EditCase{"NotesEntryAndEnvironment", 5,
                 [](LevelEditor& e) {
                   // One setter serves props, checkpoints and the level itself, with the pick
                   // choosing which comment is written.
                   e.setComment({Part::Prop, 1}, "jump here");
                   e.setComment({Part::Checkpoint, 0}, "first");
                   e.setComment({Part::Start, 0}, "my first level");
                   e.setBayEntry(BayEntry::ReverseIn);
                   e.setEnvironment(Environment_Type::Desert_Track);
                   e.setEnvironment(Environment_Type::Desert_Track);  // no change: nothing recorded
                 },
                 [](const LevelLayout& l) {
                   EXPECT_EQ(l.props[1].comment, "jump here");
                   EXPECT_EQ(l.checkpointComments[0], "first");
                   EXPECT_EQ(l.comment, "my first level");
                   EXPECT_EQ(l.parkingZone->entry, BayEntry::ReverseIn);
                 }},
        EditCase{"TimesAsALevelFileTakesThem", 1,
                 [](LevelEditor& e) {
                   // The times must satisfy three stars within two stars within the countdown, and
                   // the countdown within 600 s. A call that breaks one of these is refused whole,
                   // so the 40, 30 and 20 set here survive the later calls.
                   e.setTimes(40, {30, 20});
                   e.setTimes(40, {30, 20});   // no change: nothing recorded
                   e.setTimes(700, {30, 20});  // beyond a level's 600 s
                   e.setTimes(40, {20, 30});   // three stars slower than two
                   e.setTimes(40, {50, 20});   // two stars beyond the countdown
                 },
                 [](const LevelLayout& l) {
                   EXPECT_EQ(l.levelTime, 40.0f);
                   EXPECT_EQ(l.stars, (StarTimes{30, 20}));
                 }},
        // Each step of the inspector is one edit; one at a field's bound records nothing.
        EditCase{"InspectorStepsKeepToTheFilesLimits", 17,
                 [](LevelEditor& e) {
                   // The 17 edits are this one width step plus 16 of the 25 steps below; the other
                   // 9 meet a bound and record nothing.
                   InspectorFields::step(e, {Part::Bay, 0}, 0, 1);
                   for (int i = 0; i < 20; ++i) InspectorFields::step(e, {Part::Bay, 0}, 1, 1);
                   for (int i = 0; i < 5; ++i) InspectorFields::step(e, {Part::Start, 0}, 3, -1);
                 },
                 [](const LevelLayout& l) {
                   EXPECT_EQ(l.parkingZone->width, 3.4f);  // on the step's grid, not 3.4000001
                   // The upper bound of the length; the margin below has come down to its lower
                   // bound.
                   EXPECT_EQ(l.parkingZone->length, 12.0f);
                   EXPECT_EQ(l.areaMargin, 6.0f);
                 }},
        EditCase{"InspectorChoicesTagsAndScenery", 7,
                 [](LevelEditor& e) {
                   // Seven edits are recorded: this choice, the first tag, two placements, the
                   // change of kind and two steps.
                   InspectorFields::next(e, {Part::Bay, 0}, 2);
                   InspectorFields::setTag(e, {Part::Checkpoint, 0}, 0, "ParkingSensor");
                   InspectorFields::setTag(e, {Part::Checkpoint, 0}, 0, "ParkingSensor");  // no change
                   InspectorFields::setTag(e, {Part::Checkpoint, 0}, 0, std::string(41, 't'));  // too long
                   // Placing returns a pick for the new item, which the following calls use to
                   // address it. It is dereferenced unchecked, so the placement has to succeed.
                   const EditorPick rock = *e.placeScenery(SceneryKind::Rock, {30, 0, 5});
                   // Comes before the size step, because changing the kind also gives the item the
                   // new kind's size.
                   InspectorFields::next(e, rock, 0);
                   InspectorFields::step(e, rock, 1, 1);
                   const EditorPick pusher = *e.placeProp(PropKind::PushingObstacle, {6, 0, 12});
                   InspectorFields::step(e, pusher, 0, 1);
                 },
                 [](const LevelLayout& l) {
                   EXPECT_EQ(l.parkingZone->entry, BayEntry::NoseIn);
                   EXPECT_EQ(l.checkpointTags, std::vector<std::string>{"ParkingSensor"});
                   EXPECT_EQ(l.scenery[0].kind, SceneryKind::Cactus);
                   EXPECT_EQ(l.scenery[0].size, 3.5f);  // the cactus's 2.8 m, stepped onto the grid
                   EXPECT_EQ(l.props.back().push, (Vector3{15, 10, 10}));
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// Of the three placements only two remain in the history: the second cone is undone, and the
// barrier takes its place.
TEST(LevelEditorHistoryTest, ANewEditAfterUndoDropsTheRedo) {
  LevelEditor editor(start());
  editor.placeProp(PropKind::Cone, {1, 0, 1});
  editor.placeProp(PropKind::Cone, {2, 0, 2});
  editor.undo();
  editor.placeProp(PropKind::Barrier, {3, 0, 3});
  EXPECT_FALSE(editor.canRedo());
  EXPECT_EQ(editor.level().props.back().kind, PropKind::Barrier);
  // These two take back the barrier and the first cone, which empties the history.
  editor.undo();
  editor.undo();
  EXPECT_EQ(editor.level(), start());
  EXPECT_FALSE(editor.canUndo());
}

// Whatever the editor makes, the level file reader takes back: it stops at the file's limits.
TEST(LevelEditorHistoryTest, EditsStopAtWhatALevelFileMayHold) {
  LevelEditor editor(start());
  // Repeating one position is enough to fill the level, as props may overlap.
  while (editor.level().props.size() < level_file_limits::kMaxPropEntries) {
    // Has to be an ASSERT: a refused placement leaves the count as it is, and the loop would never
    // end.
    ASSERT_TRUE(editor.placeProp(PropKind::Cone, {1, 0, 1}));
  }
  EXPECT_FALSE(editor.placeProp(PropKind::Cone, {1, 0, 1}));
  while (editor.level().checkpoints.size() < level_file_limits::kMaxCheckpoints) {
    ASSERT_TRUE(editor.placeCheckpoint({0, 0, 20}));
  }
  EXPECT_FALSE(editor.placeCheckpoint({0, 0, 20}));
  // One character over the limit is refused, while exactly the limit is accepted below.
  EXPECT_FALSE(editor.setComment({Part::Start, 0}, std::string(level_file_limits::kMaxCommentChars + 1, 'n')));
  EXPECT_TRUE(editor.setComment({Part::Start, 0}, std::string(level_file_limits::kMaxCommentChars, 'n')));
  std::string error;
  // Props, checkpoints and the level's comment are all at their limits here, so this parses the
  // fullest level the test can build.
  EXPECT_TRUE(LevelFile::parse(LevelWriter::text(editor.level()), "full level", error)) << error;
}

}  // namespace
