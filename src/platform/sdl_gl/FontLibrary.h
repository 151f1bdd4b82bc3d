#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

struct ImDrawList;
struct ImFont;
struct ImFontAtlas;
struct ImVec2;

namespace engine {

class FontFace;
class FontPage;

/// The UI's TrueType faces (regular and bold) rasterised by FreeType at the pixel sizes texts are
/// drawn at. Sizes come from a ladder a quarter octave apart; a text takes the step at or above
/// its size and is drawn scaled down by at most 16 %, so it stays sharp at every canvas scale.
/// The first steps are baked into ImGui's own atlas, the regular 20 px first as ImGui's default
/// font; a step seen for the first time is baked before the next frame (bakeRequested), together
/// with the others seen since, onto a new FontPage, meanwhile the nearest baked step stands in.
/// Pages are never rebuilt, so a bake costs only its new sizes, and a font once returned stays
/// valid for the library's life. Faces are checked before ImGui sees them (FontFace); when one
/// can't be read or opened the library logs one error line and every text uses ImGui's built-in
/// bitmap font instead. The largest step is the largest whose glyphs fit FreeType's builder, so
/// texts above it (huge screens) draw scaled up from it.
class FontLibrary {
 public:
  enum class Weight { Regular, Bold };
  /// File names of the faces inside the fonts folder.
  static constexpr const char* kRegularFile = "DejaVuSans.ttf";
  static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

  /// Reads both faces from `folder` and bakes the first steps of the ladder into `atlas` (ImGui's
  /// own, whose contents it then owns; the atlas outlives the library).
  FontLibrary(ImFontAtlas& atlas, const std::filesystem::path& folder);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// Returns whether the built-in font stands in for missing faces.
  bool builtIn() const { return builtIn_; }
  /// Returns the font to draw text of `pixelSize` in, and notes the step for baking.
  ImFont& font(float pixelSize, Weight weight);
  /// Returns whether text of `pixelSize` has its own step baked (always with the built-in font).
  bool baked(float pixelSize, Weight weight) const;
  /// Bakes the steps asked for since the last bake onto a new page; returns whether it made one,
  /// which then waits for upload. Rasterises on the CPU only.
  bool bakeRequested();
  /// Uploads the pages baked since the last upload and frees their CPU pixels. Needs a current GL
  /// context from the first call until the library is gone.
  void upload();
  /// Adds `text` in `font` at `pixelSize` to `list`, drawn from the texture of the font's page.
  /// `color` is ImGui's packed RGBA. Costs: text of a later page between shapes (which draw from
  /// the first page) splits the list's draw call in three.
  static void addText(ImDrawList& list, const ImFont& font, float pixelSize, const ImVec2& at, unsigned int color,
                      std::string_view text);

 private:
  using Step = std::pair<int, Weight>;

  // Returns the index of the ladder step for `pixelSize`, at most the largest that fits.
  int stepFor(float pixelSize) const;
  // Returns the largest step whose glyphs fit the builder in both faces, -1 when none does.
  int largestFittingStep() const;
  static float stepSize(int step);
  // Rasterises `steps` into `atlas` and files their fonts; false, the atlas emptied, when
  // FreeType can't or a step's glyphs would not fit its buffer.
  bool bake(ImFontAtlas& atlas, const std::vector<Step>& steps);
  // Returns the baked font of the step nearest to `step` of its weight (the fallback if none).
  ImFont& nearest(Step step) const;

  std::vector<std::unique_ptr<FontFace>> faces_;  // regular, bold
  int lastStep_ = -1;
  bool builtIn_ = false;
  std::vector<std::unique_ptr<FontPage>> pages_;  // the first over ImGui's atlas
  std::size_t uploaded_ = 0;  // pages_ before this have their texture
  std::set<Step> wanted_;
  std::map<Step, ImFont*> fonts_;
  ImFont* fallback_ = nullptr;
};

}  // namespace engine
