/*
 * Builds a framebuffer from a colour and a depth renderbuffer once the size has passed the GPU's
 * limits. A refused size, a lack of memory or an incomplete status leaves all three names 0, which
 * valid() reads, and a message in `error`. Past the size check, construction ends with framebuffer
 * 0 bound, so callers bind the new one themselves.
 */
#include "platform/sdl_gl/GlFramebuffer.h"

#include <algorithm>

namespace engine {
namespace {

// The largest side the GPU both stores and draws.
int largestSide() {
  GLint renderbuffer = 0;
  GLint viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  // A side must fit all three limits: a renderbuffer limit of 16384 with a viewport limit of 8192
  // x 16384 gives 8192.
  return std::min({renderbuffer, viewport[0], viewport[1]});
}

std::string sizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

}  // namespace

GlFramebuffer::GlFramebuffer(int width, int height, std::string& error, int samples) {
  const int largest = largestSide();
  if (width < 1 || height < 1 || width > largest || height > largest) {
    error = sizeText(width, height) + " pixels is beyond what this GPU draws in one piece (" +
            std::to_string(largest) + " a side)";
    return;
  }
  // glGetError hands back one recorded error per call, hence the loop; an old GL_OUT_OF_MEMORY
  // left here would be blamed on the allocations below.
  while (glGetError() != GL_NO_ERROR) {
  }  // earlier errors are not this one's
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  // With 0 samples this equals glRenderbufferStorage, so one call serves both kinds.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  // The query is about the bound framebuffer, so it comes before the unbinding.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (glGetError() == GL_OUT_OF_MEMORY) {
    error = "the GPU has no memory for a " + sizeText(width, height) + " pixel frame";
    release();
  } else if (status != GL_FRAMEBUFFER_COMPLETE) {
    error = "the GPU can't draw into a " + sizeText(width, height) + " pixel frame (status " +
            std::to_string(status) + ")";
    release();
  }
}

GlFramebuffer::~GlFramebuffer() { release(); }

// GL ignores the name 0 in these deletes, so this also works when nothing was made, and again in
// the destructor after a failed construction.
void GlFramebuffer::release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteRenderbuffers(1, &color_);
  framebuffer_ = color_ = depth_ = 0;
}

}  // namespace engine
