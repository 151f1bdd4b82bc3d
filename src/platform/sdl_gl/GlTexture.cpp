/*
 * Uploads an image and its smaller levels into one GL texture and owns the GL name from then on.
 * The constructor fixes the size, format, filters and wrap mode, and bind only selects the result
 * for drawing. An id of 0 marks an object that was moved from and owns nothing, which is what the
 * destructor and the moves rely on.
 */
#include "platform/sdl_gl/GlTexture.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/ImageData.h"
#include "platform/render/MipChain.h"

namespace engine {

GlTexture::GlTexture(const ImageData& image, ColorSpace space, Wrap wrap) {
  static constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};
  const bool empty = image.empty();
  width_ = empty ? 1 : image.width();
  height_ = empty ? 1 : image.height();
  const void* pixels = empty ? kWhite : static_cast<const void*>(image.pixels().data());
  const GLint wrapMode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;

  glGenTextures(1, &id_);
  // The unit is chosen before the bind because glBindTexture acts on whichever unit is active.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The whole chain's storage at once (a level added later makes the driver copy the texture),
  // its levels made on the CPU: llvmpipe would draw them, waiting for the frame under way.
  const std::vector<ImageData> smaller = MipChain::below(image, space == ColorSpace::Srgb);
  // The level count covers the full-size image as well: a 4 × 4 image with 2 × 2 and 1 × 1 below
  // it needs three. This storage can't be resized afterwards, only filled.
  glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(smaller.size() + 1),
                 space == ColorSpace::Srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, width_, height_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  for (std::size_t level = 0; level < smaller.size(); ++level) {
    // Level 0 is the image itself, so smaller[0] goes to level 1.
    glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level + 1), 0, 0, smaller[level].width(),
                    smaller[level].height(), GL_RGBA, GL_UNSIGNED_BYTE, smaller[level].pixels().data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
  glBindTexture(GL_TEXTURE_2D, 0);
}

GlTexture::~GlTexture() {
  if (id_) glDeleteTextures(1, &id_);
}

// Zeroing the source's id keeps its destructor from deleting the texture that now belongs here.
GlTexture::GlTexture(GlTexture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
  // Without this test a self-move would delete the texture and then keep its dead name.
  if (this != &other) {
    if (id_) glDeleteTextures(1, &id_);
    id_ = std::exchange(other.id_, 0);
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

void GlTexture::bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace engine
