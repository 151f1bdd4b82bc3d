/*
 * Loads a .gltf or .glb file into shared meshes, materials and a flat table of nodes, then builds
 * game objects from them. load() reads the bytes, lets tinygltf parse them and hands the result to
 * a Reader, which converts materials, then meshes, then nodes, because each step refers to the one
 * before by index. A failure on that path ends in placeholder(), so the caller gets a model either
 * way. prefab() wraps the finished model in a function that walks the roots through the recursive
 * build(), which relies on the indices the Reader has checked.
 */
#include "platform/render/GltfModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <tiny_gltf.h>

#include "platform/core/AssetFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Texture.h"

namespace engine {

// Turns a parsed tinygltf model into the engine's nodes, meshes and materials.
class GltfModel::Reader {
 public:
  // Keeps a reference to `source`, so the parsed model must outlive the reader; load() runs it as
  // a temporary while its own `source` is still in scope.
  Reader(const tinygltf::Model& source, const std::filesystem::path& folder) : source_(source), folder_(folder) {}

  // Returns false with `error` set when an accessor or index is out of range.
  bool read(GltfModel& out, std::string& error) {
    // Materials go first because readMesh() looks them up by index; primitives naming the same
    // material then share one object.
    for (std::size_t m = 0; m < source_.materials.size(); ++m) materials_.push_back(material(source_.materials[m]));
    for (const tinygltf::Mesh& mesh : source_.meshes) {
      MeshData data;
      if (!readMesh(mesh, data, error)) return false;
      // Each source mesh adds an entry, even one without triangles, so the mesh numbers in the
      // nodes stay valid as indices into meshes_.
      out.meshes_.push_back(std::move(data));
    }
    for (const tinygltf::Node& n : source_.nodes) {
      Node node;
      node.name = n.name;
      // tinygltf leaves an absent property as an empty vector, so the size test keeps the Node's
      // default. Negating x is the mirroring: (2, 1, 3) becomes (-2, 1, 3).
      if (n.translation.size() == 3) {
        node.translation = {static_cast<float>(-n.translation[0]), static_cast<float>(n.translation[1]),
                            static_cast<float>(n.translation[2])};
      }
      if (n.rotation.size() == 4) {  // mirrored along X: the y and z parts change sign
        node.rotation = {static_cast<float>(n.rotation[0]), static_cast<float>(-n.rotation[1]),
                         static_cast<float>(-n.rotation[2]), static_cast<float>(n.rotation[3])};
      }
      // Scale acts along the node's own axes, so mirroring along X leaves it as it is.
      if (n.scale.size() == 3) {
        node.scale = {static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]), static_cast<float>(n.scale[2])};
      }
      // Only the upper end is tested: -1 means the node has no mesh, and build() skips negative
      // values.
      if (n.mesh >= static_cast<int>(out.meshes_.size())) return fail(error, "a node names a mesh that isn't there");
      node.mesh = n.mesh;
      for (int child : n.children) {
        // Compared with the source's node count, not out.nodes_, which is still being filled: a
        // child may come later in the array than its parent. build() indexes by these numbers
        // without testing them again.
        if (child < 0 || child >= static_cast<int>(source_.nodes.size())) return fail(error, "a node's child is out of range");
      }
      node.children = n.children;
      out.nodes_.push_back(std::move(node));
    }
    // tinygltf gives -1 when the file names no default scene; the first scene is used then.
    const int scene = source_.defaultScene >= 0 ? source_.defaultScene : 0;
    if (scene < static_cast<int>(source_.scenes.size())) {
      out.roots_ = source_.scenes[static_cast<std::size_t>(scene)].nodes;
    } else {
      for (int i = 0; i < static_cast<int>(out.nodes_.size()); ++i) out.roots_.push_back(i);  // no scene: every node
    }
    // Root numbers come straight from the file, and build() uses them as indices unchecked, so
    // they are tested here once the node table is complete.
    for (int root : out.roots_) {
      if (root < 0 || root >= static_cast<int>(out.nodes_.size())) return fail(error, "a scene's node is out of range");
    }
    return true;
  }

 private:
  static bool fail(std::string& error, const char* why) {
    error = why;
    return false;
  }

  // The factor is linear light; the engine's colours are as authored (sRGB).
  static Color authored(const std::vector<double>& f, float alpha) {
    // A channel the vector lacks counts as 1. A factor of 0.5 becomes 0.5^(1/2.2), about 0.73.
    // Alpha is coverage, not a colour, and so is passed by the caller unconverted.
    auto channel = [&](std::size_t i) { return f.size() > i ? std::pow(static_cast<float>(f[i]), 1.0f / 2.2f) : 1.0f; };
    return {channel(0), channel(1), channel(2), alpha};
  }

  std::shared_ptr<Material> material(const tinygltf::Material& m) {
    auto out = std::make_shared<Material>(m.name.empty() ? "Material" : m.name);
    const auto& pbr = m.pbrMetallicRoughness;
    const float alpha = pbr.baseColorFactor.size() > 3 ? static_cast<float>(pbr.baseColorFactor[3]) : 1.0f;
    // The factor's alpha counts only in BLEND mode: 0.3 stays 0.3 there, while an OPAQUE or MASK
    // material gets 1.
    out->setColor(authored(pbr.baseColorFactor, m.alphaMode == "BLEND" ? alpha : 1.0f));
    // An all-zero factor means no glow, and the property is then left unset.
    if (m.emissiveFactor.size() == 3 && (m.emissiveFactor[0] > 0 || m.emissiveFactor[1] > 0 || m.emissiveFactor[2] > 0)) {
      out->setColorProperty("_EmissionColor", authored(m.emissiveFactor, 1.0f));
    }
    out->setFloatProperty("_Roughness", static_cast<float>(pbr.roughnessFactor));
    // Maps metallic 0 to 0.15, 0.5 to 0.45 and 1 to 0.75, so a non-metal keeps a faint highlight.
    out->setFloatProperty("_Specular", 0.15f + 0.6f * static_cast<float>(pbr.metallicFactor));
    if (auto texture = textureOf(pbr.baseColorTexture.index)) out->setMainTexture(texture);
    return out;
  }

  std::shared_ptr<Texture> textureOf(int index) {
    // Index -1 means the material has no texture; it gives null like any other bad index, and
    // material() then sets no main texture.
    if (index < 0 || index >= static_cast<int>(source_.textures.size())) return nullptr;
    const int image = source_.textures[static_cast<std::size_t>(index)].source;
    if (image < 0 || image >= static_cast<int>(source_.images.size())) return nullptr;
    const tinygltf::Image& img = source_.images[static_cast<std::size_t>(image)];
    if (img.uri.empty() || img.uri.rfind("data:", 0) == 0) return nullptr;  // only side-by-side PNGs
    std::string error;
    // The image's URI is taken relative to the model's folder. A file that can't be read doesn't
    // fail the model; only this texture is replaced.
    auto data = ImageData::readPng(folder_ / img.uri, error);
    if (!data) {
      Log::error(error + "; drawn with the placeholder checks");
      data = ImageData::placeholder();
    }
    return std::make_shared<Texture>(img.uri, std::make_shared<const ImageData>(std::move(*data)));
  }

  // Copies `count` elements of `components` floats each; false when the accessor doesn't fit.
  bool floats(int accessorIndex, int components, std::vector<float>& out) const {
    // A missing attribute arrives as -1 and fails here, which is how readMesh() learns that
    // normals or UVs are absent.
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(source_.accessors.size())) return false;
    const tinygltf::Accessor& a = source_.accessors[static_cast<std::size_t>(accessorIndex)];
    // Only float data of the exact width is taken. UVs stored as normalized integers are thus
    // treated as absent, and positions stored so fail the mesh.
    if (a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || tinygltf::GetNumComponentsInType(a.type) != components) return false;
    const std::uint8_t* base = nullptr;
    std::size_t stride = 0;
    if (!locate(a, static_cast<std::size_t>(components) * 4, base, stride)) return false;
    out.resize(a.count * static_cast<std::size_t>(components));
    // Attributes may be interleaved, so the source moves by stride while the output is packed:
    // with a stride of 32 and 3 components, element 2 is read at byte 64 and lands at out[6].
    for (std::size_t i = 0; i < a.count; ++i) std::memcpy(&out[i * components], base + i * stride, components * 4u);
    return true;
  }

  // Appends to `out`, moving each index from the primitive's own numbering to the mesh's joint
  // vertex array: with 24 vertices before it, index 5 becomes 29.
  bool indices(int accessorIndex, std::size_t vertexCount, int offset, std::vector<int>& out) const {
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(source_.accessors.size())) return false;
    const tinygltf::Accessor& a = source_.accessors[static_cast<std::size_t>(accessorIndex)];
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    if (a.type != TINYGLTF_TYPE_SCALAR || (size != 1 && size != 2 && size != 4)) return false;
    const std::uint8_t* base = nullptr;
    std::size_t stride = 0;
    if (!locate(a, static_cast<std::size_t>(size), base, stride)) return false;
    for (std::size_t i = 0; i < a.count; ++i) {
      const std::uint8_t* p = base + i * stride;
      std::uint32_t v = 0;
      if (size == 1) v = *p;
      // Copied bytewise because the buffer gives no promise of alignment for wider types.
      if (size == 2) { std::uint16_t s; std::memcpy(&s, p, 2); v = s; }
      if (size == 4) std::memcpy(&v, p, 4);
      // Tested before the offset is added; afterwards an index too large for this primitive could
      // pass as a vertex of another.
      if (v >= vertexCount) return false;
      out.push_back(static_cast<int>(v) + offset);
    }
    return true;
  }

  // Finds an accessor's first element and stride, checking the whole range lies in its buffer.
  bool locate(const tinygltf::Accessor& a, std::size_t elementSize, const std::uint8_t*& base, std::size_t& stride) const {
    // An accessor without a buffer view has -1 here and is refused.
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(source_.bufferViews.size())) return false;
    const tinygltf::BufferView& view = source_.bufferViews[static_cast<std::size_t>(a.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(source_.buffers.size())) return false;
    const auto& data = source_.buffers[static_cast<std::size_t>(view.buffer)].data;
    // A stride of 0 means the elements are tightly packed.
    stride = view.byteStride ? view.byteStride : elementSize;
    const std::size_t start = view.byteOffset + a.byteOffset;
    // The last element needs only its own size, not a whole stride: 3 elements of 12 bytes at
    // stride 32 take 2 * 32 + 12 = 76 bytes. Asking for 96 would refuse interleaved attributes
    // that end with the buffer.
    const std::size_t need = a.count == 0 ? 0 : (a.count - 1) * stride + elementSize;
    if (start + need > view.byteOffset + view.byteLength || view.byteOffset + view.byteLength > data.size()) return false;
    base = data.data() + start;
    return true;
  }

  // Joins all triangle primitives into one vertex array, each keeping its own index list as a
  // sub-mesh. Index lists and materials are pushed in pairs, so sub-mesh s is drawn with
  // out.materials[s].
  bool readMesh(const tinygltf::Mesh& source, MeshData& out, std::string& error) {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uv;
    std::vector<std::vector<int>> subMeshes;
    for (const tinygltf::Primitive& p : source.primitives) {
      // A mode of -1 is taken as triangles. Skipped primitives add neither a sub-mesh nor a
      // material, which keeps the two in step.
      if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) continue;
      std::vector<float> pos, nor, tex;
      const auto attribute = [&](const char* name) {
        auto it = p.attributes.find(name);
        return it == p.attributes.end() ? -1 : it->second;
      };
      if (!floats(attribute("POSITION"), 3, pos)) return fail(error, "a primitive's positions can't be read");
      const std::size_t count = pos.size() / 3;
      // Normals or UVs whose count differs from the positions' are treated as absent; the loop
      // below then fills in zeros, so the three arrays stay equally long.
      const bool hasNormals = floats(attribute("NORMAL"), 3, nor) && nor.size() == pos.size();
      const bool hasUv = floats(attribute("TEXCOORD_0"), 2, tex) && tex.size() == count * 2;
      // Taken before this primitive's vertices are appended, so it is the place of its first one.
      const int offset = static_cast<int>(positions.size());
      for (std::size_t i = 0; i < count; ++i) {
        positions.push_back({-pos[3 * i], pos[3 * i + 1], pos[3 * i + 2]});
        normals.push_back(hasNormals ? Vector3{-nor[3 * i], nor[3 * i + 1], nor[3 * i + 2]} : Vector3::zero());
        uv.push_back(hasUv ? Vector2{tex[2 * i], tex[2 * i + 1]} : Vector2{});
      }
      std::vector<int> triangles;
      if (p.indices >= 0) {
        if (!indices(p.indices, count, offset, triangles)) return fail(error, "a primitive's indices can't be read");
      } else {
        // Without an index list, each three consecutive vertices form a triangle.
        for (std::size_t i = 0; i < count; ++i) triangles.push_back(offset + static_cast<int>(i));
      }
      // Drops one or two left-over indices (8 become 6), so that the swap below, which touches t +
      // 1 and t + 2, stays inside the list.
      triangles.resize(triangles.size() / 3 * 3);
      // Mirroring along X turns each triangle's outward side inward; reversing its winding turns
      // it back.
      for (std::size_t t = 0; t < triangles.size(); t += 3) std::swap(triangles[t + 1], triangles[t + 2]);
      subMeshes.push_back(std::move(triangles));
      out.materials.push_back(p.material >= 0 && p.material < static_cast<int>(materials_.size())
                                  ? materials_[static_cast<std::size_t>(p.material)]
                                  : std::make_shared<Material>("Default"));
    }
    out.mesh = std::make_shared<Mesh>(source.name.empty() ? "Mesh" : source.name);
    out.mesh->setVertices(std::move(positions));
    out.mesh->setNormals(std::move(normals));
    out.mesh->setUV(std::move(uv));
    // A mesh without any triangle primitive still gets one, empty, sub-mesh.
    out.mesh->setSubMeshCount(std::max<int>(1, static_cast<int>(subMeshes.size())));
    for (std::size_t s = 0; s < subMeshes.size(); ++s) out.mesh->setTriangles(std::move(subMeshes[s]), static_cast<int>(s));
    return true;
  }

  const tinygltf::Model& source_;
  std::filesystem::path folder_;
  std::vector<std::shared_ptr<Material>> materials_;
};

// Leaves loaded_ false, which is how callers tell this box from a model that was read.
std::shared_ptr<const GltfModel> GltfModel::placeholder() {
  auto model = std::make_shared<GltfModel>();
  auto grey = std::make_shared<Material>("Placeholder");
  grey->setColor({0.8f, 0.2f, 0.8f, 1});  // loud, so a missing model is noticed
  model->meshes_.push_back({PrimitiveMesh::cube(), {grey}});
  Node box;
  box.name = "Placeholder";
  box.mesh = 0;
  model->nodes_.push_back(box);
  model->roots_ = {0};
  return model;
}

namespace {

// Models and their buffers are a few megabytes at most.
constexpr std::size_t kMaxModelBytes = 64u << 20;

// tinygltf's reader of the buffers a model names, through the checked file reader.
bool readModelFile(std::vector<unsigned char>* out, std::string* error, const std::string& file, void*) {
  std::string why;
  auto bytes = AssetFile::read(file, kMaxModelBytes, why);
  if (!bytes) {
    // Appended, not assigned, because the string may already hold earlier messages; tinygltf may
    // also pass none.
    if (error) *error += "'" + file + "' " + why;
    return false;
  }
  *out = std::move(*bytes);
  return true;
}

}  // namespace

std::shared_ptr<const GltfModel> GltfModel::load(const std::filesystem::path& file) {
  tinygltf::TinyGLTF loader;
  // Only the reading callback is replaced, so the buffers a .gltf names go through AssetFile with
  // the same limit as the model itself. It must be set before parsing starts.
  loader.SetFsCallbacks({&tinygltf::FileExists, &tinygltf::ExpandFilePath, &readModelFile, &tinygltf::WriteWholeFile,
                         nullptr});
  tinygltf::Model source;
  std::string error, warning;
  const auto bytes = AssetFile::read(file, kMaxModelBytes, error);
  bool ok = bytes.has_value();
  if (ok) {
    const std::string folder = file.parent_path().string();
    const auto length = static_cast<unsigned int>(bytes->size());
    // The extension, not the content, picks the parser. The folder lets tinygltf resolve the
    // relative names of buffers.
    ok = file.extension() == ".glb"
             ? loader.LoadBinaryFromMemory(&source, &error, &warning, bytes->data(), length, folder)
             : loader.LoadASCIIFromString(&source, &error, &warning, reinterpret_cast<const char*>(bytes->data()),
                                          length, folder);
  }
  // Must be owned by a shared_ptr, since prefab() calls shared_from_this().
  auto model = std::make_shared<GltfModel>();
  // A failed read can leave the model half filled; it is dropped below in favour of the
  // placeholder.
  if (ok) ok = Reader(source, file.parent_path()).read(*model, error);
  if (!ok) {
    // tinygltf's messages may run over lines; one line is kept.
    std::string why = error.empty() ? "not a glTF 2.0 model" : error;
    std::replace(why.begin(), why.end(), '\n', ' ');
    Log::error("Model '" + file.string() + "' can't be read (" + why + "); a placeholder box stands in");
    return placeholder();
  }
  model->loaded_ = true;
  return model;
}

// The captured `self` keeps the model's nodes and meshes alive for as long as the prefab's
// function exists, even after the caller lets go of the model.
Prefab GltfModel::prefab(const std::string& rootName) const {
  std::shared_ptr<const GltfModel> self = shared_from_this();
  return Prefab(rootName, [self, rootName]() -> GameObject& {
    GameObject& root = GameObject::create(rootName);
    for (int node : self->roots_) self->build(node, root.transform(), 0);
    return root;
  });
}

void GltfModel::build(int index, Transform& parent, std::size_t depth) const {
  // In a hierarchy without loops the depth stays below the node count: 3 nodes in a chain use
  // depths 0 to 2.
  if (depth > nodes_.size()) return;  // deeper than the node count: the hierarchy loops
  const Node& node = nodes_[static_cast<std::size_t>(index)];
  GameObject& go = GameObject::create(node.name.empty() ? "Node" : node.name, &parent);
  go.transform().setLocalPosition(node.translation);
  go.transform().setLocalRotation(node.rotation);
  go.transform().setLocalScale(node.scale);
  // A node without a mesh still becomes an object, since its children hang from its transform and
  // code may look it up by name.
  if (node.mesh >= 0) {
    const MeshData& mesh = meshes_[static_cast<std::size_t>(node.mesh)];
    go.addComponent<MeshFilter>().setSharedMesh(mesh.mesh);
    go.addComponent<MeshRenderer>().setSharedMaterials(mesh.materials);
  }
  for (int child : node.children) build(child, go.transform(), depth + 1);
}

}  // namespace engine
