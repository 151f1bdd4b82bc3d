#include "platform/render/AssetPreloader.h"

#include <algorithm>
#include <system_error>

#include "platform/core/FileCache.h"
#include "platform/core/Resources.h"
#include "platform/render/GltfModel.h"
#include "platform/render/Texture.h"

namespace engine {
namespace {

// Returns the regular files of `folder` (none when it can't be read), in name order so every
// run decodes in the same order.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

AssetPreloader::AssetPreloader() {
  const std::filesystem::path root = Resources::root();
  for (const auto& file : filesIn(root / "textures")) {
    if (file.extension() == ".png") files_.push_back({Kind::Texture, file});
  }
  for (const auto& file : filesIn(root / "models")) {
    if (file.extension() == ".gltf") files_.push_back({Kind::Model, file});
  }
  for (const auto& file : filesIn(root)) {
    if (Resources::readsExtension(file.extension().string())) files_.push_back({Kind::Sound, file});
  }
}

AssetPreloader AssetPreloader::since(const AssetPreloader& earlier) {
  AssetPreloader later;
  std::erase_if(later.files_, [&earlier](const File& file) {
    return std::any_of(earlier.files_.begin(), earlier.files_.end(),
                       [&file](const File& listed) { return listed.path == file.path; });
  });
  return later;
}

bool AssetPreloader::step() {
  if (done()) return false;
  const File& file = files_[next_];
  switch (file.kind) {
    case Kind::Texture:
      Texture::load(file.path.stem().string());
      break;
    case Kind::Model:
      FileCache<const GltfModel>::get(Resources::root() / "models" / file.path.filename(), GltfModel::load);
      break;
    case Kind::Sound:
      // A long sound (music) takes a slice a step: whole, it would cost several frames in one.
      if (Resources::loadSlice(file.path.stem().string())) return true;
      break;
  }
  ++next_;
  return true;
}

}  // namespace engine
