#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace engine {
class Engine;
class GameObject;
class Material;
class Mesh;
}  // namespace engine

namespace bench {

/// What a scene builder made, read back from a built scene, and the same objects, meshes and
/// bodies made again by raw calls: the files decoded by their decoders, then GameObject::create,
/// Transform setters and the drawing and physics components' setters, object by object. Game
/// behaviours, UI, sounds played, joints and effects are not copied: only what is drawn and
/// simulated.
class SceneCopy {
 public:
  /// Reads the objects of the loaded scenes that were not in `before`, and the files the run
  /// has decoded (textures, models, assets), from engine `e`.
  static SceneCopy take(engine::Engine& e, const std::set<const engine::GameObject*>& before);

  /// Makes the copy in the scene being built: decodes every file again, then creates the objects;
  /// returns the seconds the decoding took.
  double build() const;

  /// Returns the number of objects copied.
  std::size_t objectCount() const { return objects_.size(); }
  /// Returns the number of files decoded by build().
  std::size_t fileCount() const { return textures_.size() + models_.size() + assets_.size(); }

 private:
  struct Collider {
    enum class Kind { Box, Sphere, Capsule, Mesh } kind = Kind::Box;
    engine::Vector3 center, size;
    float radius = 0, height = 0;
    engine::CapsuleCollider::Direction direction = engine::CapsuleCollider::Direction::Y;
    int mesh = -1;
    bool convex = false, trigger = false, enabled = true;
  };
  struct Body {
    float mass, drag, angularDrag, friction;
    bool useGravity, kinematic, enabled;
    engine::RigidbodyConstraints constraints;
    engine::Vector3 centerOfMass;
  };
  struct Object {
    int parent = -1;  // index into objects_, made before this one
    std::string name, tag;
    int layer = 0;
    bool active = true;
    engine::Vector3 position, scale;
    engine::Quaternion rotation;
    int mesh = -1;                 // MeshFilter's, index into meshes_
    std::vector<int> materials;    // MeshRenderer's, indices into materials_ (-1: none); empty: no renderer
    bool rendererEnabled = true, castsShadows = true;
    std::vector<Collider> colliders;
    std::optional<Body> body;
  };

  int meshIndex(const std::shared_ptr<engine::Mesh>& mesh);
  int materialIndex(const std::shared_ptr<engine::Material>& material);
  void read(const engine::GameObject& go, int parent, const std::set<const engine::GameObject*>& before);

  std::vector<Object> objects_;
  std::vector<std::shared_ptr<engine::Mesh>> meshes_;          // read from, never drawn
  std::vector<std::shared_ptr<engine::Material>> materials_;  // read from, never drawn
  std::vector<std::filesystem::path> textures_, models_;
  std::vector<std::string> assets_;
};

}  // namespace bench
