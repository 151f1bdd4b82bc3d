#pragma once

#include <optional>
#include <string>

#include "scenes/LevelEditor.h"

/// The level the editor scene works on, kept for the rest of the run so a test drive comes back
/// to it as it was: the edits and their history, which of My levels it is, and the view.
class EditorSession {
 public:
  /// Where the editor stood: the ground point under the screen's centre (metres), the camera's
  /// height above it, the selection and the palette entry a tap places.
  struct View {
    float x = 0.0f;
    float z = 15.0f;
    float height = 60.0f;
    std::optional<EditorPick> selected;
    std::optional<int> tool;
  };
  /// The record a level never saved keeps its test drives under, beyond every other level's.
  static constexpr int kUnsavedRecord = 99999;

  /// Starts editing `layout`, one of My levels when `id` is set, from the default view.
  static void begin(LevelLayout layout, std::optional<int> id);
  /// Returns the level being edited, starting a blank one when none is.
  static LevelEditor& editor();
  /// Returns which of My levels the level is; nullopt before its first save.
  static std::optional<int> id();
  /// Notes that the level is kept as My level `id`.
  static void setId(int id);
  /// Keeps the level among My levels (a new one on its first save, which clears its Check);
  /// returns whether it was kept, with `message` saying so or why not.
  static bool save(std::string& message);
  /// Returns the record the level's test drives are kept under.
  static int record();
  static View& view();
};
