/*
 * Writes glTF text to a temporary folder, loads it with GltfModel::load and inspects what the
 * model's prefab creates. The first test follows one small car through the change of handedness,
 * which mirrors x and so affects positions, rotations and triangle winding alike. The second feeds
 * in bad files and expects a model that isn't loaded but still gives a prefab with a placeholder
 * box, plus one error line. Each load has a LogCapture of its own, declared beforehand, so the
 * counts cover that load.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/GltfModel.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::GameObject;
using engine::GltfModel;
using testing_support::TempFolder;

// A body with a wheel under it: one triangle (corners at the origin, +x and +y, facing +z), a
// red material, the wheel 1 m along glTF's +x (the model's left) and turned 90 degrees about y.
constexpr const char* kCar = R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0]}],
  "nodes": [
    {"name": "Body", "mesh": 0, "children": [1]},
    {"name": "WheelFrontLeft", "mesh": 0, "translation": [1, 0.5, 2], "rotation": [0, 0.7071068, 0, 0.7071068]}
  ],
  "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2, "material": 0}]}],
  "materials": [{"name": "Paint", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1], "metallicFactor": 0.5, "roughnessFactor": 0.3},
                 "emissiveFactor": [0, 0, 0]}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 2, "componentType": 5123, "count": 3, "type": "SCALAR"}
  ],
  "bufferViews": [
    {"buffer": 0, "byteOffset": 0, "byteLength": 36},
    {"buffer": 0, "byteOffset": 36, "byteLength": 36},
    {"buffer": 0, "byteOffset": 72, "byteLength": 6}
  ],
  "buffers": [{"byteLength": 80, "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAAAIA/AAAAAAAAAAAAAIA/AAAAAAAAAAAAAIA/AAABAAIAAAA="}]
})";

class GltfModelTest : public testing_support::EngineFixture {
 protected:
  // Returns the full path, ready to be passed to GltfModel::load.
  std::filesystem::path write(const std::string& name, const std::string& text) {
    const auto file = folder_.path() / name;
    TempFolder::writeBytes(file, text);
    return file;
  }
  TempFolder folder_;
};

TEST_F(GltfModelTest, AModelBecomesItsNodeHierarchyWithMeshesAndMaterials) {
  // Hides the fixture's log of the same name for the rest of the test.
  testing_support::LogCapture log;
  const auto model = GltfModel::load(write("car.gltf", kCar));
  ASSERT_TRUE(model->loaded());
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
  // The root takes the name given to prefab(); the file's own top node, Body, becomes a child
  // below it.
  GameObject& car = *model->prefab("Car").instantiate();
  EXPECT_EQ(car.name(), "Car");
  engine::Transform* body = car.transform().find("Body");
  ASSERT_NE(body, nullptr);
  engine::Transform* wheel = car.transform().find("Body/WheelFrontLeft");
  ASSERT_NE(wheel, nullptr);

  // glTF's +x is the model's left: mirrored to the engine's -x.
  const engine::Vector3 at = wheel->localPosition();
  EXPECT_NEAR(at.x, -1.0f, 1e-5f);
  EXPECT_NEAR(at.y, 0.5f, 1e-5f);
  EXPECT_NEAR(at.z, 2.0f, 1e-5f);
  // A quarter turn about up that took glTF's +z to its +x takes the engine's +z to -x.
  const engine::Vector3 forward = wheel->localRotation() * engine::Vector3{0, 0, 1};
  // Mirroring the positions but leaving the rotation as it is in the file would give +1 here.
  EXPECT_NEAR(forward.x, -1.0f, 1e-4f);

  const auto& mesh = body->gameObject().getComponent<engine::MeshFilter>()->sharedMesh();
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->vertices().size(), 3u);
  EXPECT_NEAR(mesh->vertices()[1].x, -1.0f, 1e-6f);
  EXPECT_EQ(mesh->triangles(0).size(), 3u);
  // Still facing +z after the mirror: the winding keeps its normal outward.
  const auto& v = mesh->vertices();
  const auto& t = mesh->triangles(0);
  // Mirroring one axis turns a triangle around. With the file's index order the edges would be
  // (-1, 0, 0) and (0, 1, 0), whose cross product points to -z; swapping two indices brings it
  // back to +z.
  const engine::Vector3 n = engine::Vector3::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
  EXPECT_GT(n.z, 0.0f);
  // The stored normal has no x part, so the mirror leaves it alone. It has to agree with the
  // winding checked above.
  EXPECT_NEAR(mesh->normals()[0].z, 1.0f, 1e-6f);

  const auto* renderer = body->gameObject().getComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  const auto material = renderer->sharedMaterial();
  EXPECT_EQ(material->name(), "Paint");
  EXPECT_EQ(material->color(), (engine::Color{1, 0, 0, 1}));
  EXPECT_NEAR(material->floatProperty("_Roughness"), 0.3f, 1e-6f);
  // The file's emissive factor is black, which counts as no emission, so the property isn't set at
  // all.
  EXPECT_FALSE(material->hasProperty("_EmissionColor"));
  // Both nodes share the one mesh and material.
  EXPECT_EQ(wheel->gameObject().getComponent<engine::MeshFilter>()->sharedMesh(), mesh);
}

TEST_F(GltfModelTest, AMissingTruncatedOrDamagedFileGivesOneErrorLineAndAPlaceholderBox) {
  const std::string car(kCar);
  std::string badIndex = car;
  // Searching with "children" included picks the Body node, as the wheel also has "mesh": 0. The 9
  // characters replaced are just "mesh": 0, so the text stays valid JSON and fails solely because
  // mesh 7 doesn't exist.
  badIndex.replace(badIndex.find("\"mesh\": 0, \"children\""), 9, "\"mesh\": 7");
  const struct {
    const char* name;
    std::string text;  // empty: no file
  } cases[] = {
      {"missing.gltf", ""},
      {"truncated.gltf", car.substr(0, car.size() / 2)},
      {"garbage.gltf", "not a model at all"},
      {"bad-mesh.gltf", badIndex},
  };
  for (const auto& c : cases) {
    // An empty text writes nothing, so the path points to a file that isn't there.
    const auto file = c.text.empty() ? folder_.path() / c.name : write(c.name, c.text);
    // A new capture for each case, so the single error belongs to this file.
    testing_support::LogCapture log;
    const auto model = GltfModel::load(file);
    EXPECT_FALSE(model->loaded()) << c.name;
    EXPECT_EQ(log.errorCount(), 1) << c.name;
    EXPECT_EQ(log.countContaining(file.string()), 1) << c.name;
    // The prefab works even though loading failed, so a caller can instantiate it without asking
    // loaded() first.
    GameObject& root = *model->prefab("Car").instantiate();
    const engine::Transform* box = root.transform().find("Placeholder");
    ASSERT_NE(box, nullptr) << c.name;
    // With a renderer the placeholder can be drawn, so a broken model shows up as a box rather
    // than as nothing.
    EXPECT_NE(box->gameObject().getComponent<engine::MeshRenderer>(), nullptr) << c.name;
  }
}

}  // namespace
