/*
 * Builds draw lists from small scenes and checks which items land in which pass, in what order and
 * in which batches. The fixture supplies a camera, place() adds objects and built() makes a fresh
 * list from the scene as it stands. Batches are index ranges into their list's own items and
 * models, so the checks always read a batch together with the list it came from. Tests that loop
 * over cases clear their objects with remove(), since leftovers would turn up in the next case's
 * list.
 */
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/InstancedRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::DrawBatch;
using engine::DrawItem;
using engine::DrawList;
using engine::DrawPass;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::Vector3;

constexpr float kAspect = 16.0f / 9.0f;

// Each call makes a new material, and two materials of equal colour still don't batch together.
// The tests use an alpha of 0.5 to get an item into the transparent pass.
std::shared_ptr<Material> surface(const std::string& name, Color color) {
  auto m = std::make_shared<Material>(name);
  m->setColor(color);
  return m;
}

// Two unit squares side by side, one sub-mesh each.
std::shared_ptr<Mesh> twoSquares() {
  auto mesh = std::make_shared<Mesh>("Two squares");
  // The edge at x = 1 is stored twice, as vertices 2, 3 and 4, 5, so sub-mesh 0 uses vertices 0 to
  // 3 and sub-mesh 1 uses 4 to 7, with none shared.
  mesh->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}});
  mesh->setSubMeshCount(2);
  mesh->setTriangles({0, 1, 2, 2, 1, 3}, 0);
  mesh->setTriangles({4, 5, 6, 6, 5, 7}, 1);
  return mesh;
}

// A camera at the origin looking along +Z, and whatever the test puts in front of it.
class DrawListTest : public testing_support::EngineFixture {
 protected:
  // The callback sets the camera pointer through `this`. The member's nullptr initialiser runs
  // before this body, so it can't wipe the pointer afterwards.
  DrawListTest() {
    loadSceneNow("Draw", [this] { camera = &GameObject::create("Camera").addComponent<engine::Camera>(); });
  }

  // The default mesh is made anew for each call, and cubes from separate cube() calls don't batch
  // together. A test that wants one batch has to pass the same mesh to each object.
  GameObject& place(const std::string& name, Vector3 at, std::vector<std::shared_ptr<Material>> materials,
                    std::shared_ptr<Mesh> mesh = engine::PrimitiveMesh::cube()) {
    GameObject& object = GameObject::create(name);
    object.transform().setPosition(at);
    object.addComponent<engine::MeshFilter>().setSharedMesh(std::move(mesh));
    object.addComponent<engine::MeshRenderer>().setSharedMaterials(std::move(materials));
    return object;
  }

  // Destroys `objects` and ends the frame, so the next case starts with the camera alone.
  void remove(std::initializer_list<GameObject*> objects) {
    for (GameObject* o : objects) engine::destroy(*o);
    runFrames(1);
  }

  DrawList built(bool shadows = true) {
    DrawList list;
    list.build(kAspect, shadows);
    return list;
  }

  // The material names of `pass`'s items in drawing order, one per item.
  static std::vector<std::string> namesOf(const DrawList& list, DrawPass pass, const std::vector<const Material*>& known) {
    std::vector<std::string> names;
    for (const DrawBatch& b : list.batches(pass)) {
      for (std::size_t i = b.first; i < b.first + b.count; ++i) {
        // Items carry a pointer to a surface and no name, so each is matched by address. An item
        // whose material is missing from `known` adds nothing, and the result is then shorter than
        // the pass.
        for (const Material* m : known) {
          if (&m->surface() == list.items()[i].surface) names.push_back(m->name());
        }
      }
    }
    return names;
  }

  engine::Camera* camera = nullptr;
};

TEST_F(DrawListTest, TransparentPanesDrawFarToNearWhateverOrderTheyCameIn) {
  struct Case {
    float redZ, blueZ;
    std::vector<std::string> expected;
  };
  // Red is always placed first, so at 5 against 10 the list must reverse the order of creation,
  // while at 10 against 5 it must keep it.
  for (const Case& c : {Case{5, 10, {"Blue", "Red"}}, Case{10, 5, {"Red", "Blue"}}, Case{12, 30, {"Blue", "Red"}}}) {
    SCOPED_TRACE(testing::Message() << "red at " << c.redZ << ", blue at " << c.blueZ);
    const auto red = surface("Red", {1, 0, 0, 0.5f});
    const auto blue = surface("Blue", {0, 0, 1, 0.5f});
    GameObject& a = place("Red pane", {0, 0, c.redZ}, {red});
    GameObject& b = place("Blue pane", {0.3f, 0.2f, c.blueZ}, {blue});
    const DrawList list = built();
    EXPECT_EQ(namesOf(list, DrawPass::Transparent, {red.get(), blue.get()}), c.expected);
    EXPECT_TRUE(list.batches(DrawPass::Opaque).empty());
    EXPECT_TRUE(list.batches(DrawPass::Shadow).empty()) << "see-through panes cast no shadow";
    remove({&a, &b});
  }
}

TEST_F(DrawListTest, OpaqueDrawsNearToFarAndFlatGroundLastHighestFirst) {
  // The objects are placed in an order unlike the expected one. Paint and ground are cubes too,
  // and at z = 20 nearer than the far box at 60, yet they must draw after it; apart from colour,
  // only casting no shadow and lying lower sets them apart.
  const auto near = surface("Near", Color::red()), far = surface("Far", Color{0, 0, 1, 1});
  const auto paint = surface("Paint", Color::white()), ground = surface("Ground", Color{0, 1, 0, 1});
  place("Far box", {0, 0, 60}, {far});
  place("Ground", {0, -2, 20}, {ground}).getComponent<engine::MeshRenderer>()->setCastsShadows(false);
  place("Paint", {0, -1.9f, 20}, {paint}).getComponent<engine::MeshRenderer>()->setCastsShadows(false);
  place("Near box", {0, 0, 4}, {near});
  const DrawList list = built();
  // Paint at y = -1.9 lies just above the ground at -2, so it comes before it.
  EXPECT_EQ(namesOf(list, DrawPass::Opaque, {near.get(), far.get(), paint.get(), ground.get()}),
            (std::vector<std::string>{"Near", "Far", "Paint", "Ground"}));
}

TEST_F(DrawListTest, OnlyTheSameSubMeshOfTheSameMeshWithTheSameSurfaceBatches) {
  struct Case {
    const char* what;
    bool sameMesh, sameMaterial;
    std::size_t batches;  // in the opaque and in the shadow pass
    std::size_t shadowBatches;
  };
  // Another material splits the opaque pass in two but leaves one shadow batch, as depth needs no
  // surface. Another mesh splits both passes.
  for (const Case& c : {Case{"alike", true, true, 1, 1}, Case{"other material", true, false, 2, 1},
                        Case{"other mesh", false, true, 2, 2}}) {
    SCOPED_TRACE(c.what);
    const auto mesh = engine::PrimitiveMesh::cube();
    const auto first = surface("First", Color::red());
    GameObject& a = place("A", {0, 0, 6}, {first}, mesh);
    // The second material is red as well, so the split comes from its being a different material
    // and not from a different look.
    GameObject& b = place("B", {2, 0, 6}, {c.sameMaterial ? first : surface("Second", Color::red())},
                          c.sameMesh ? mesh : engine::PrimitiveMesh::cube());
    const DrawList list = built();
    EXPECT_EQ(list.batches(DrawPass::Opaque).size(), c.batches);
    EXPECT_EQ(list.batches(DrawPass::Shadow).size(), c.shadowBatches) << "depth batches by geometry alone";
    remove({&a, &b});
  }
}

TEST_F(DrawListTest, SubMeshesSharingOneMaterialDrawAndCastApart) {
  const auto shared = surface("Shared", Color::white());
  // Both objects use one material throughout, so only geometry can keep batches apart. Each
  // twoSquares() call makes its own mesh: 2 meshes with 2 sub-meshes each give 4 batches per pass.
  place("Twin", {0, 0, 6}, {shared, shared}, twoSquares());
  place("Twin again", {0, 3, 6}, {shared, shared}, twoSquares());
  const DrawList list = built();
  for (DrawPass pass : {DrawPass::Opaque, DrawPass::Shadow}) {
    SCOPED_TRACE(static_cast<int>(pass));
    const auto& batches = list.batches(pass);
    ASSERT_EQ(batches.size(), 4u);  // two meshes, two sub-meshes each
    for (const DrawBatch& b : batches) {
      const DrawItem& head = list.items()[b.first];
      for (std::size_t i = b.first; i < b.first + b.count; ++i) {
        EXPECT_EQ(list.items()[i].subMesh, head.subMesh) << "one call draws one sub-mesh";
      }
    }
  }
}

TEST_F(DrawListTest, BatchesPointAtTheirInstancesModels) {
  const auto mesh = engine::PrimitiveMesh::cube();
  const auto m = surface("Box", Color::white());
  for (float x : {-3.0f, 0.0f, 3.0f}) place("Box", {x, 0, 8}, {m}, mesh);
  const DrawList list = built(false);
  ASSERT_EQ(list.batches(DrawPass::Opaque).size(), 1u);
  const DrawBatch& b = list.batches(DrawPass::Opaque).front();
  EXPECT_EQ(b.modelCount, 3u);
  std::vector<float> xs;
  // Column 3 of a glm matrix holds the translation, so [3].x is the instance's x position. Models
  // have their own range, firstModel and modelCount, apart from the batch's range of items.
  for (std::size_t i = b.firstModel; i < b.firstModel + b.modelCount; ++i) xs.push_back(list.models()[i][3].x);
  // Sorted because the three boxes' order within the batch is not part of this check.
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<float>{-3.0f, 0.0f, 3.0f}));
}

TEST_F(DrawListTest, CullingAndShadowCasterSelection) {
  struct Case {
    const char* what;
    Vector3 at;
    int layer;
    bool casts, shadows;
    bool drawn, cast;
  };
  // The last two flags are the expected results for the opaque and the shadow pass. They vary
  // independently: a box just behind the camera is not drawn but still casts, and one at z = 200
  // is drawn but casts nothing.
  for (const Case& c : {
           Case{"in view", {0, 0, 10}, 0, true, true, true, true},
           Case{"behind, near enough to shade the view", {0, 0, -2}, 0, true, true, false, true},
           Case{"behind, far off", {0, 0, -80}, 0, true, true, false, false},
           Case{"in view beyond the shadows' reach", {0, 0, 200}, 0, true, true, true, false},
           Case{"beyond the far clip", {0, 0, 1200}, 0, true, true, false, false},
           Case{"on a layer the camera doesn't see", {0, 0, 10}, 5, true, true, false, false},
           Case{"casting nothing", {0, 0, 10}, 0, false, true, true, false},
           Case{"with shadows off", {0, 0, 10}, 0, true, false, true, false},
       }) {
    SCOPED_TRACE(c.what);
    // Clears bit 5 alone, so the camera skips layer 5 and sees the others; the row on layer 5
    // relies on it.
    camera->setCullingMask(~(1 << 5));
    GameObject& box = place("Box", c.at, {surface("Box", Color::white())});
    box.setLayer(c.layer);
    box.getComponent<engine::MeshRenderer>()->setCastsShadows(c.casts);
    const DrawList list = built(c.shadows);
    EXPECT_EQ(list.batches(DrawPass::Opaque).size(), c.drawn ? 1u : 0u);
    EXPECT_EQ(list.batches(DrawPass::Shadow).size(), c.cast ? 1u : 0u);
    // Tells whether shadows are on for the list, not whether anything casts: it stays true for the
    // rows whose shadow pass is empty.
    EXPECT_EQ(list.shadowed(), c.shadows);
    remove({&box});
  }
}

TEST_F(DrawListTest, SkinnedRenderersDrawTheMeshTheyHold) {
  GameObject& skin = GameObject::create("Skin");
  skin.transform().setPosition({0, 0, 5});
  auto& renderer = skin.addComponent<engine::SkinnedMeshRenderer>();
  renderer.setSharedMaterial(surface("Skin", Color::white()));
  EXPECT_TRUE(built().items().empty()) << "no mesh, nothing drawn";
  // This mesh has two sub-meshes but the renderer holds one material, so one batch is expected and
  // not two.
  renderer.setSharedMesh(twoSquares());
  const DrawList list = built();
  ASSERT_EQ(list.batches(DrawPass::Opaque).size(), 1u) << "one material: the first sub-mesh alone";
  EXPECT_EQ(list.items()[list.batches(DrawPass::Opaque)[0].first].mesh->get(), renderer.sharedMesh().get());
}

TEST_F(DrawListTest, TheFirstLightIsTheSunAndNoCameraMeansNoView) {
  // The scene has no light yet, so this is the list's own default.
  EXPECT_GT(built().sun().toSun.y, 0.5f) << "a default sun from above";
  GameObject& sun = GameObject::create("Sun");
  // A turn of 90 degrees about x takes the forward axis from +Z to straight down; toSun points the
  // opposite way, so its y is 1.
  sun.transform().setEulerAngles({90, 0, 0});  // shining straight down
  auto& light = sun.addComponent<engine::Light>();
  light.setIntensity(2.0f);
  light.setShadows(false);
  const DrawList lit = built();
  EXPECT_NEAR(lit.sun().toSun.y, 1.0f, 1e-5f);
  // The light's colour is left at its default, and the intensity of 2 scales red to 2.
  EXPECT_NEAR(lit.sun().color.r, 2.0f, 1e-5f);
  // built() asks for shadows by default, so this shows that the light's own setting can still turn
  // them off.
  EXPECT_FALSE(lit.shadowed()) << "the sun casts none";
  camera->setEnabled(false);
  EXPECT_FALSE(built().hasView());
  // Back on, so that the aspect of 0 is the only thing left that can take the view away.
  camera->setEnabled(true);
  DrawList flat;
  flat.build(0.0f, true);
  EXPECT_FALSE(flat.hasView()) << "no view without an aspect";
}

}  // namespace

namespace {

TEST_F(DrawListTest, AnInstancedLayerIsOneItemWithAllItsInstancesAndDecalsHaveTheirPass) {
  GameObject& effects = GameObject::create("Effects");
  auto& puffs = effects.addComponent<engine::InstancedRenderer>();
  puffs.mesh = engine::PrimitiveMesh::cube();
  puffs.reach = 0.5f;
  // Layers 0 and 2 keep their default pass, which the checks below expect to be Transparent; only
  // layer 1 is moved to Decal.
  puffs.layers.resize(3);
  // Five instances at x = 0 to 4, so the last model's x of 4 below shows that the whole layer was
  // copied in order.
  for (int i = 0; i < 5; ++i) puffs.layers[0].models.push_back(glm::translate(glm::mat4(1.0f), glm::vec3(i, 0, 10)));
  puffs.layers[1].pass = engine::DrawPass::Decal;
  puffs.layers[1].models.push_back(glm::translate(glm::mat4(1.0f), glm::vec3(0, -1, 8)));
  // Shares its pass with layer 0, so if it were not culled the transparent pass would hold more
  // than the one batch of five models.
  puffs.layers[2].models.push_back(glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -10)));  // behind the camera
  const DrawList list = built();
  ASSERT_EQ(list.batches(DrawPass::Transparent).size(), 1u);
  const DrawBatch& b = list.batches(DrawPass::Transparent).front();
  EXPECT_EQ(b.modelCount, 5u);
  EXPECT_FLOAT_EQ(list.models()[b.firstModel + 4][3].x, 4.0f);
  ASSERT_EQ(list.batches(DrawPass::Decal).size(), 1u);
  EXPECT_EQ(list.items()[list.batches(DrawPass::Decal).front().first].pass, DrawPass::Decal);
  EXPECT_TRUE(list.batches(DrawPass::Shadow).empty());
  // The component and its layers stay; a layer without models must add no item at all.
  puffs.layers[0].models.clear();
  EXPECT_TRUE(built().batches(DrawPass::Transparent).empty());
}

}  // namespace
