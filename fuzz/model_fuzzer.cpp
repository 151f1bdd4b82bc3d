// A glTF model file of arbitrary bytes (.glb when it starts with the binary magic, else .gltf),
// read and, when it loads, built into a scene and destroyed again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "ScratchFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/GltfModel.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine engine(engine::EngineConfig{1});
  engine::Log::setEchoToStderr(false);
  const bool binary = size >= 4 && std::memcmp(data, "glTF", 4) == 0;
  const fs::path file = fuzz::scratchFolder() / (binary ? "model.glb" : "model.gltf");
  fuzz::writeInput(file, data, size);
  const auto model = engine::GltfModel::load(file);
  if (model->loaded()) {
    engine::Ref<engine::GameObject> root = model->prefab("Model").instantiate();
    engine.frame(1.0 / 60.0);
    if (root) engine::destroy(*root);
    engine.frame(1.0 / 60.0);
  }
  std::error_code ec;
  fs::remove(file, ec);
  return 0;
}
