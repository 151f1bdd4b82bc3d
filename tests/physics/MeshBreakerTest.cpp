/*
 * Shatters a crate with MeshBreaker and checks the loose pieces, one per triangle, that take its
 * place. The tests give the crate a mesh, start the SplitMesh routine through shatter and step the
 * engine, because the routine does its work over several frames and seconds. Pieces are not handed
 * back by the breaker, so pieces() finds them by searching the whole engine for their name prefix.
 * Material names carry the sub-mesh number, which lets a test tell where a piece came from.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "physics/MeshBreaker.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Mesh;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Away from the origin, so that a piece left at a default position fails the position check.
constexpr Vector3 kCratePosition{1.0f, 2.0f, 3.0f};

// Returns a mesh of `perSubMesh` triangle counts, each triangle its own three vertices.
std::shared_ptr<Mesh> splitQuads(const std::vector<int>& perSubMesh) {
  auto mesh = std::make_shared<Mesh>();
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<std::vector<int>> lists;
  for (int count : perSubMesh) {
    // Added before the triangles are counted out, so a count of 0 still yields a sub-mesh with an
    // empty list and the later ones keep their index.
    lists.emplace_back();
    for (int t = 0; t < count; ++t) {
      // Read before the three corners are added, so triangles start at x = 0, 3, 6 and so on; each
      // is one unit wide and none overlap.
      const float x = static_cast<float>(vertices.size());
      for (Vector3 corner : {Vector3{x, 0, 0}, Vector3{x, 1, 0}, Vector3{x + 1, 0, 0}}) {
        // The index is taken before the vertex is pushed and so names the vertex about to be
        // added. For {2, 2} the first list holds 0 to 5 and the second 6 to 11.
        lists.back().push_back(static_cast<int>(vertices.size()));
        vertices.push_back(corner);
        normals.push_back({0, 0, -1});
        uv.push_back({corner.x, corner.y});
      }
    }
  }
  mesh->setVertices(vertices);
  mesh->setNormals(normals);
  mesh->setUV(uv);
  // The count is set first because the lists are then assigned by sub-mesh index.
  mesh->setSubMeshCount(static_cast<int>(lists.size()));
  for (std::size_t s = 0; s < lists.size(); ++s) mesh->setTriangles(lists[s], static_cast<int>(s));
  return mesh;
}

// Fixture whose crate has a turned, doubled and shifted transform, so that tests can tell which
// parts of it a piece takes over. The crate starts with a MeshBreaker but no mesh; a test adds one
// through dress or by hand before calling shatter.
class MeshBreakerTest : public PhysicsFixture {
 protected:
  MeshBreakerTest() {
    crate.transform().setPosition(kCratePosition);
    crate.transform().setRotation(Quaternion::euler(0.0f, 30.0f, 0.0f));
    crate.transform().setLocalScale({2.0f, 2.0f, 2.0f});
  }
  // Gives the crate a filter and renderer with `mesh` and one material per sub-mesh.
  void dress(std::shared_ptr<Mesh> mesh) {
    crate.addComponent<engine::MeshFilter>().setSharedMesh(mesh);
    auto& renderer = crate.addComponent<engine::MeshRenderer>();
    std::vector<std::shared_ptr<engine::Material>> list;
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      // The name holds the sub-mesh index, so "Paint 1" on a piece means it was cut from sub-mesh
      // 1.
      list.push_back(std::make_shared<engine::Material>("Paint " + std::to_string(s)));
    }
    renderer.setSharedMaterials(list);
    crate.addComponent<engine::BoxCollider>();
  }
  // The routine runs on the breaker, a component of the crate, so the crate's own state affects
  // it: deactivating the crate keeps the later removal from happening.
  void shatter(bool destroy) { breaker.startRoutine(breaker.SplitMesh(destroy)); }
  std::vector<GameObject*> pieces() {
    std::vector<GameObject*> out;
    // The search covers the whole engine because pieces have no parent. The pointers last only as
    // long as the pieces do, so tests call this again after running time.
    engine().forEachObject([&](GameObject& go) {
      // rfind with position 0 can match only at the start of the name, which makes this a prefix
      // test.
      if (go.name().rfind("Triangle ", 0) == 0) out.push_back(&go);
    });
    return out;
  }
  std::vector<std::string> pieceNames() {
    std::vector<std::string> names;
    for (GameObject* p : pieces()) names.push_back(p->name());
    return names;
  }
  // The piece must have a MeshRenderer with a material, as neither pointer is checked.
  static const std::string& materialName(const GameObject& piece) {
    return piece.getComponent<engine::MeshRenderer>()->sharedMaterial()->name();
  }

  // Declared before breaker because members are initialised in declaration order and breaker's
  // initialiser adds its component to the crate. Both exist by the time the constructor body sets
  // the transform.
  GameObject& crate = GameObject::create("Crate");
  MeshBreaker& breaker = crate.addComponent<MeshBreaker>();
};

TEST_F(MeshBreakerTest, CubeShattersIntoTwelvePiecesThatAreGoneWithinTenSeconds) {
  const std::shared_ptr<Mesh> cube = engine::PrimitiveMesh::cube();
  dress(cube);
  // Tells whether the crate still exists after its removal, which the plain reference cannot.
  const engine::Ref<GameObject> crateRef(crate);
  shatter(true);
  EXPECT_TRUE(pieces().empty()) << "the routine waits one frame first";
  runFrames(1);

  const std::vector<GameObject*> made = pieces();
  // Six faces of two triangles each.
  ASSERT_EQ(made.size(), 12u);
  for (std::size_t i = 0; i < made.size(); ++i) {
    const GameObject& piece = *made[i];
    SCOPED_TRACE(piece.name());
    // The loop index doubles as the triangle number, so the search has to yield the pieces in
    // number order.
    EXPECT_EQ(piece.name(), "Triangle " + std::to_string(i));
    EXPECT_EQ(piece.transform().parent(), nullptr);
    EXPECT_EQ(piece.layer(), engine::Layers::kParticles);
    EXPECT_EQ(piece.transform().position(), kCratePosition);
    EXPECT_LT(Quaternion::angle(piece.transform().rotation(), crate.transform().rotation()), 1e-3f);
    EXPECT_EQ(piece.transform().localScale(), Vector3::one()) << "the crate's scale is not copied";
    EXPECT_EQ(materialName(piece), "Paint 0");
    const Mesh& mesh = *piece.getComponent<engine::MeshFilter>()->sharedMesh();
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 2, 1, 0})) << "drawn from both sides";
    for (int k = 0; k < 3; ++k) {
      // Corner k of triangle i sits at 3 * i + k in the index list: corner 1 of piece 2 is entry
      // 7. That entry is itself an index into the cube's vertices, normals and uv.
      const int source = cube->triangles()[3 * i + k];
      EXPECT_EQ(mesh.vertices()[k], cube->vertices()[source]);
      EXPECT_EQ(mesh.normals()[k], cube->normals()[source]);
      EXPECT_EQ(mesh.uv()[k], cube->uv()[source]);
    }
    EXPECT_NE(piece.getComponent<engine::BoxCollider>(), nullptr);
    EXPECT_NE(piece.getComponent<engine::Rigidbody>(), nullptr);
  }
  EXPECT_FALSE(crate.getComponent<engine::MeshRenderer>()->enabled()) << "hidden at once";
  EXPECT_FALSE(crate.getComponent<engine::BoxCollider>()->enabled());

  runSeconds(0.5);
  for (GameObject* piece : pieces()) {
    EXPECT_GT(Vector3::distance(piece->transform().position(), kCratePosition), 0.5f)
        << piece->name() << " was not blown outwards";
  }
  // Brings the total to 1.1 s, just past the removal. The crate reference must not be used from
  // here on.
  runSeconds(0.6);
  EXPECT_FALSE(crateRef) << "removed 1 s after the shattering";
  runSeconds(3.8);  // 4.9 s after the shattering frame
  EXPECT_EQ(pieces().size(), 12u);
  // Brings the total to 10.1 s, just past the ten seconds within which the pieces must go.
  runSeconds(5.2);
  EXPECT_TRUE(pieces().empty());
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(MeshBreakerTest, WithoutDestroyTheSourceStaysHiddenAndWithoutCollision) {
  dress(engine::PrimitiveMesh::cube());
  shatter(false);
  // Twice the one second after which a source shattered with destroy set is gone.
  runSeconds(2.0);
  EXPECT_FALSE(crate.destroyPending());
  EXPECT_TRUE(crate.activeSelf());
  EXPECT_FALSE(crate.getComponent<engine::MeshRenderer>()->enabled());
  EXPECT_FALSE(crate.getComponent<engine::BoxCollider>()->enabled());
}

TEST_F(MeshBreakerTest, NumbersPiecesPerSubMeshWithThatSubMeshMaterial) {
  dress(splitQuads({2, 2}));
  shatter(true);
  runFrames(1);
  EXPECT_EQ(pieceNames(),
            (std::vector<std::string>{"Triangle 0", "Triangle 1", "Triangle 0", "Triangle 1"}));
  const std::vector<GameObject*> made = pieces();
  ASSERT_EQ(made.size(), 4u);
  // Pieces 1 and 2 lie on either side of the sub-mesh boundary, so a material chosen by piece
  // number or always taken from the first slot would fail.
  EXPECT_EQ(materialName(*made[1]), "Paint 0");
  EXPECT_EQ(materialName(*made[2]), "Paint 1");
}

TEST_F(MeshBreakerTest, EmptySubMeshMakesNoPiecesAndTheSourceIsStillHidden) {
  dress(splitQuads({0, 1}));
  shatter(true);
  runFrames(1);
  const std::vector<GameObject*> made = pieces();
  ASSERT_EQ(made.size(), 1u);
  // The only piece comes from the second sub-mesh, so the empty first one must not shift the
  // material index.
  EXPECT_EQ(materialName(*made[0]), "Paint 1");
  EXPECT_FALSE(crate.getComponent<engine::MeshRenderer>()->enabled());
}

TEST_F(MeshBreakerTest, FilterWithSkinnedRendererShattersInTheStartingCall) {
  dress(engine::PrimitiveMesh::cube());
  crate.addComponent<engine::SkinnedMeshRenderer>();
  shatter(true);
  // No frame is run between the start and this check, unlike with a filter or a skinned renderer
  // alone. Twelve also shows that the mesh is not split once per renderer.
  EXPECT_EQ(pieces().size(), 12u);
}

TEST_F(MeshBreakerTest, SkinnedOnlySourceUsesTheSkinnedMeshAndMaterials) {
  auto& skinned = crate.addComponent<engine::SkinnedMeshRenderer>();
  skinned.setSharedMesh(splitQuads({3}));
  skinned.setSharedMaterial(std::make_shared<engine::Material>("Skin"));
  shatter(true);
  runFrames(1);
  const std::vector<GameObject*> made = pieces();
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(materialName(*made[0]), "Skin");
  EXPECT_FALSE(skinned.enabled());
}

TEST_F(MeshBreakerTest, SourceLackingNormalsAndMaterialsLogsOneErrorAndStillShatters) {
  auto mesh = std::make_shared<Mesh>();
  mesh->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  mesh->setTriangles({0, 1, 2});
  crate.addComponent<engine::MeshFilter>().setSharedMesh(mesh);
  crate.addComponent<engine::MeshRenderer>();
  shatter(true);
  runFrames(1);
  const std::vector<GameObject*> made = pieces();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(made[0]->getComponent<engine::MeshFilter>()->sharedMesh()->normals().empty());
  // Normals and materials are both missing, yet one line in total is expected.
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_EQ(log.countContaining("MeshBreaker on Crate"), 1);
}

TEST_F(MeshBreakerTest, DeactivatedSourceIsNotRemovedButItsPiecesLiveOn) {
  dress(engine::PrimitiveMesh::cube());
  const engine::Ref<GameObject> crateRef(crate);
  shatter(true);
  runFrames(1);
  crate.setActive(false);
  runSeconds(2.0);
  EXPECT_TRUE(crateRef);
  EXPECT_EQ(pieces().size(), 12u);
  // Brings the total to 11 s: the pieces run out their time although the crate that made them is
  // inactive.
  runSeconds(9.0);
  EXPECT_TRUE(pieces().empty());
}

}  // namespace
}  // namespace physics_test
