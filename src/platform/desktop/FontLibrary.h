#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <utility>

struct ImFont;
struct ImFontAtlas;

namespace engine {

/// The UI's TrueType faces (regular and bold) rasterised by FreeType into an ImGui font atlas,
/// baked at the pixel sizes texts are drawn at. Sizes come from a ladder a quarter octave apart;
/// a text takes the step at or above its size and is drawn scaled down by at most 16 %, so it
/// stays sharp at every canvas scale. A step seen for the first time is baked before the next
/// frame (bakeRequested), meanwhile the nearest baked step stands in. When a face can't be read
/// the library logs one error line and every text uses ImGui's built-in bitmap font instead.
class FontLibrary {
 public:
  enum class Weight { Regular, Bold };
  /// File names of the faces inside the fonts folder.
  static constexpr const char* kRegularFile = "DejaVuSans.ttf";
  static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

  /// Reads both faces from `folder` into `atlas` (which it then owns the contents of) and bakes
  /// the first steps of the ladder.
  FontLibrary(ImFontAtlas& atlas, std::filesystem::path folder);

  /// Returns whether the built-in font stands in for missing faces.
  bool builtIn() const { return builtIn_; }
  /// Returns the font to draw text of `pixelSize` in, and notes the step for baking.
  ImFont& font(float pixelSize, Weight weight);
  /// Bakes the steps asked for since the last bake; returns whether the atlas changed, in which
  /// case its texture must be uploaded again.
  bool bakeRequested();

 private:
  // Returns the index of the ladder step for `pixelSize`.
  static int stepFor(float pixelSize);
  static float stepSize(int step);
  void rebuild();

  ImFontAtlas& atlas_;
  std::filesystem::path regular_, bold_;
  bool builtIn_ = false;
  std::set<std::pair<int, Weight>> baked_, wanted_;
  std::map<std::pair<int, Weight>, ImFont*> fonts_;
  ImFont* fallback_ = nullptr;
};

}  // namespace engine
