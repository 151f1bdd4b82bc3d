/*
 * Moves an ImGui atlas's glyph coverage into a GL texture, stores the texture's name in the atlas
 * as its id and lets the atlas drop its CPU pixels. The name is generated by the first upload and
 * reused by later ones.
 */
#include "platform/sdl_gl/GlFontTexture.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include <imgui.h>

namespace engine {

GlFontTexture::~GlFontTexture() {
  if (id_) glDeleteTextures(1, &id_);
}

void GlFontTexture::upload(ImFontAtlas& atlas) {
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
  if (!id_) glGenTextures(1, &id_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, id_);
  // Rows are `width` bytes without padding; GL's default alignment of 4 would misread them
  // whenever the width isn't a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#ifdef CURBSIDE_GLES
  // WebGL 2 has no texture swizzle: luminance-alpha holds white with the coverage as alpha, at
  // half of RGBA's memory.
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Both bytes of a texel start at 255 and the loop replaces only the second, so coverage 128
  // becomes the pair 255, 128.
  std::vector<unsigned char> whiteWithCoverage(count * 2, 255);
  for (std::size_t i = 0; i < count; ++i) whiteWithCoverage[2 * i + 1] = pixels[i];
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, width, height, 0, GL_LUMINANCE_ALPHA,
               GL_UNSIGNED_BYTE, whiteWithCoverage.data());
#else
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  // Coverage in red becomes white with that alpha, as ImGui's shader expects.
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
#endif
  // GL's default minifying filter needs mipmaps, and none are made here, so the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(id_)));
  // `pixels` points into the atlas's own buffer, so it may go only after glTexImage2D has copied
  // it.
  atlas.ClearTexData();
}

}  // namespace engine
