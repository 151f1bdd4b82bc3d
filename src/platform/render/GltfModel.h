#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Prefab.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

/// A glTF 2.0 model (.gltf with embedded or side-by-side buffers and PNG textures, or .glb) read
/// once into shared meshes and materials, instantiated as a prefab: one object per node, named as
/// the node (so code finds "WheelFrontLeft"), with a MeshFilter and MeshRenderer where the node
/// has a mesh (one sub-mesh and material per primitive). glTF's right-handed space is mirrored
/// along X into the engine's left-handed one, so a model's front (+Z) stays its front and its
/// right side lands on +X. Node transforms are read as translation, rotation and scale; a node
/// given as a matrix keeps the identity. Materials: base colour factor and texture, emissive
/// factor ("_EmissionColor"), roughness, metallic as the highlight strength ("_Specular").
class GltfModel : public std::enable_shared_from_this<GltfModel> {
 public:
  /// Reads `file`. A missing, truncated or damaged file logs one error line naming it and gives a
  /// model of one placeholder box, so callers go on as if it had loaded.
  static std::shared_ptr<const GltfModel> load(const std::filesystem::path& file);

  /// Returns whether the file was read (false: the placeholder).
  bool loaded() const { return loaded_; }
  /// Returns a prefab that builds the model under one root object named `rootName`.
  Prefab prefab(const std::string& rootName) const;

 private:
  struct Node {
    std::string name;
    Vector3 translation;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    int mesh = -1;
    std::vector<int> children;
  };
  struct MeshData {
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;  // one per sub-mesh
  };
  class Reader;

  static std::shared_ptr<const GltfModel> placeholder();
  // Builds node `node` and its subtree under `parent`; `depth` stops a looping hierarchy.
  void build(int node, Transform& parent, std::size_t depth) const;

  bool loaded_ = false;
  std::vector<Node> nodes_;
  std::vector<int> roots_;
  std::vector<MeshData> meshes_;
};

}  // namespace engine
