// The memory a GL context costs by itself, the floor under render_memory.sh's figure: the
// offscreen window `--render` opens (1280 x 720, no multisampling), one program sampling one
// mipmapped texture over the whole window, 60 finished frames. With --no-context it returns
// before opening the window, so the peaks of the two runs differ by what the context and the
// driver it loads cost (on llvmpipe: the LLVM compiler its shaders are built with, and the
// window's colour and depth buffers). Prints nothing; the script reads each run's peak.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/render/ImageData.h"
#include "platform/sdl_gl/GlProgram.h"
#include "platform/sdl_gl/GlTexture.h"
#include "platform/sdl_gl/Window.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--no-context") == 0) return 0;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  constexpr int kWidth = 1280;
  constexpr int kHeight = 720;
  const auto window = engine::Window::open("floor", kWidth, kHeight, false, 0);
  if (!window) return 1;
  const engine::GlProgram program(
      "out vec2 vUv; void main() { vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;"
      " gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0); }",
      "in vec2 vUv; uniform sampler2D uMap; out vec4 fragColor;"
      " void main() { fragColor = texture(uMap, vUv); }");
  std::vector<std::uint8_t> pixels(256 * 256 * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 13 % 253);
  const engine::GlTexture texture(engine::ImageData(256, 256, std::move(pixels)), engine::GlTexture::ColorSpace::Srgb,
                                  engine::GlTexture::Wrap::Repeat);
  GLuint vertexArray = 0;
  glGenVertexArrays(1, &vertexArray);
  glEnable(GL_DEPTH_TEST);
  for (int frame = 0; frame < 60; ++frame) {
    glViewport(0, 0, kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program.use();
    texture.bind(0);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glFinish();
  }
  glDeleteVertexArrays(1, &vertexArray);
  return program.valid() ? 0 : 1;
}
