/*
 * Opens a font from memory with FreeType and tries out its glyphs before the GUI's builder sees
 * them. read loads the file and passes its bytes to open, which checks them and ties them to the
 * FreeType handles; bakes then renders through those handles. The bytes must live as long as the
 * face, since FreeType keeps reading from them.
 */
#include "platform/sdl_gl/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/core/AssetFile.h"

namespace engine {

struct FontFace::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Handles() {
    // The face goes first: closing the library frees its faces too, and the face pointer would
    // dangle.
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

FontFace::FontFace(std::vector<std::uint8_t> bytes, std::unique_ptr<Handles> handles)
    : bytes_(std::move(bytes)), handles_(std::move(handles)) {}
// Defaulted here, where Handles is complete, as unique_ptr needs to delete it. handles_ is
// declared last and so destroyed first, while the bytes still exist.
FontFace::~FontFace() = default;
FontFace::FontFace(FontFace&&) noexcept = default;
FontFace& FontFace::operator=(FontFace&&) noexcept = default;

std::optional<FontFace> FontFace::read(const std::filesystem::path& file, std::string& error) {
  std::optional<FontFace> face;
  if (auto bytes = AssetFile::read(file, kMaxFileBytes, error)) face = open(std::move(*bytes), error);
  // The reasons are written to follow the file's name, as in "'a.ttf' is empty".
  if (!face) error = "'" + file.string() + "' " + error;
  return face;
}

std::optional<FontFace> FontFace::open(std::vector<std::uint8_t> bytes, std::string& error) {
  if (bytes.empty()) {
    error = "is empty";
    return std::nullopt;
  }
  auto handles = std::make_unique<Handles>();
  if (FT_Init_FreeType(&handles->library) != 0) {
    error = "can't be opened: FreeType did not start";
    return std::nullopt;
  }
  if (FT_New_Memory_Face(handles->library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &handles->face) != 0) {
    handles->face = nullptr;
    error = "is damaged or not a font";
    return std::nullopt;
  }
  if (FT_Select_Charmap(handles->face, FT_ENCODING_UNICODE) != 0) {
    error = "has no Unicode character map";
    return std::nullopt;
  }
  if (!FT_IS_SCALABLE(handles->face) || handles->face->num_glyphs < 1) {
    error = "has no scalable glyphs";
    return std::nullopt;
  }
  // Moving a vector hands over its buffer, so the address FreeType was given stays valid.
  return FontFace(std::move(bytes), std::move(handles));
}

// Though const, this sets the size and glyph slot of the shared FreeType face, so calls on one
// face must not overlap.
bool FontFace::bakes(float pixelSize, const ImWchar* codepoints) const {
  FT_Face face = handles_->face;
  // The builder's size request: the pixel size is the line's full height.
  FT_Size_RequestRec request{};
  request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
  // FreeType counts in 64ths of a pixel: 16 px becomes 1024. A fraction of a pixel is cut off.
  request.height = static_cast<FT_Long>(pixelSize) * 64;
  if (FT_Request_Size(face, &request) != 0) return false;
  bool anyRendered = false;
  for (const ImWchar* range = codepoints; range[0] != 0; range += 2) {
    for (FT_ULong code = range[0]; code <= range[1]; ++code) {
      const FT_UInt glyph = FT_Get_Char_Index(face, code);
      // The builder skips what won't load or render; so does the check.
      if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) continue;
      if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;  // the builder asserts on these
      if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) continue;
      const FT_Bitmap& bitmap = face->glyph->bitmap;
      // The area limit can bite before the side limit: 256 × 256 pixels fill the buffer exactly
      // and pass, 257 × 256 don't.
      if (bitmap.width > static_cast<unsigned>(kMaxGlyphSide) || bitmap.rows > static_cast<unsigned>(kMaxGlyphSide) ||
          static_cast<std::size_t>(bitmap.width) * bitmap.rows * 4 > kGlyphBufferBytes) {
        return false;
      }
      anyRendered = true;
    }
  }
  // A font the builder bakes no glyph of breaks the GUI library's lookup table.
  return anyRendered;
}

}  // namespace engine
