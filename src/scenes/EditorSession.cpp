/*
 * Holds the one level being edited, with its id and view, in a Session that begin() replaces
 * whole, so no selection or tool carries over from the level before. editor() puts in a blank
 * level when there is none.
 */
#include "scenes/EditorSession.h"

#include <utility>

#include "platform/core/RunStatic.h"
#include "scenes/MyLevels.h"

namespace {

struct Session {
  std::optional<LevelEditor> editor;
  std::optional<int> id;
  EditorSession::View view;
};

engine::RunStatic<Session> session;

}  // namespace

void EditorSession::begin(LevelLayout layout, std::optional<int> id) {
  session = Session{LevelEditor(std::move(layout)), id, View{}};
}

LevelEditor& EditorSession::editor() {
  if (!session->editor) session->editor.emplace(LevelEditor::blank());
  return *session->editor;
}

std::optional<int> EditorSession::id() { return session->id; }

void EditorSession::setId(int id) { session->id = id; }

bool EditorSession::save(std::string& message) {
  const LevelLayout& level = editor().level();
  if (session->id) {
    const bool kept = MyLevels::save(*session->id, level);
    message = kept ? "Saved" : "The level could not be saved";
    return kept;
  }
  std::string error;
  // A failed add leaves the id empty, so the next save tries to add again; after a success, later
  // saves overwrite that same level.
  session->id = MyLevels::add(level, error);
  message = session->id ? "Saved to My Levels" : error;
  return session->id.has_value();
}

int EditorSession::record() { return session->id ? MyLevels::record(*session->id) : kUnsavedRecord; }

EditorSession::View& EditorSession::view() { return session->view; }
