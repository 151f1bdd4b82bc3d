/*
 * Generates vertices, normals, uv and triangle indices for simple solids. Each shape fills its own
 * local MeshBuilder: vertices go in first and come back as indices, triangles refer to those
 * indices, and build() hands the arrays to a new Mesh. Shapes also pass the direction a triangle
 * should face, so their corner order need not be consistent. Corners are repeated where
 * neighbouring faces need different normals.
 */
#include "platform/render/PrimitiveMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <numbers>
#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

// Collects faces and fixes each triangle's winding against the normal it is meant to face, so a
// corner listed in the wrong order can't turn a face inside out.
class MeshBuilder {
 public:
  int vertex(Vector3 p, Vector3 n, Vector2 uv) {
    positions_.push_back(p);
    normals_.push_back(n);
    uv_.push_back(uv);
    return static_cast<int>(positions_.size()) - 1;
  }
  // The cross product shows which side a, b, c wind towards; a negative dot with facing means the
  // wrong one, and swapping b and c reverses it. Only the sign counts, so facing need not be unit
  // length. All three vertices must already be added.
  void triangle(int a, int b, int c, Vector3 facing) {
    Vector3 n = Vector3::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    if (Vector3::dot(n, facing) < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
  }
  // Corners in order round the quad; uv (0,0), (1,0), (1,1), (0,1).
  void quad(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 n) {
    int a = vertex(p0, n, {0, 0}), b = vertex(p1, n, {1, 0});
    int c = vertex(p2, n, {1, 1}), d = vertex(p3, n, {0, 1});
    triangle(a, b, c, n);
    triangle(a, c, d, n);
  }
  // Moves the arrays out, so a builder is good for one mesh.
  std::shared_ptr<Mesh> build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->setVertices(std::move(positions_));
    mesh->setNormals(std::move(normals_));
    mesh->setUV(std::move(uv_));
    mesh->setTriangles(std::move(indices_));
    return mesh;
  }

 private:
  std::vector<Vector3> positions_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<int> indices_;
};

}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh::cube() {
  MeshBuilder b;
  const float h = 0.5f;
  // Each face: its normal and two in-plane axes; corners = n*h +- u*h +- v*h.
  const Vector3 faces[6][3] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& f : faces) {
    Vector3 n = f[0], u = f[1], v = f[2];
    Vector3 c = n * h;
    // For the +X face c is (0.5, 0, 0) and the corners start (0.5, -0.5, -0.5), (0.5, -0.5, 0.5),
    // (0.5, 0.5, 0.5); that winds towards -X, so triangle() swaps two.
    b.quad(c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h, n);
  }
  return b.build("Cube");
}

std::shared_ptr<Mesh> PrimitiveMesh::plane(int subdivisions) {
  if (subdivisions < 1) {
    Log::error("Plane subdivisions must be at least 1 (got " + std::to_string(subdivisions) +
               "); using 1");
    subdivisions = 1;
  }
  MeshBuilder b;
  const float size = 10.0f;
  const int s = subdivisions;
  for (int z = 0; z <= s; ++z) {
    for (int x = 0; x <= s; ++x) {
      float fx = static_cast<float>(x) / s, fz = static_cast<float>(z) / s;
      b.vertex({(fx - 0.5f) * size, 0, (fz - 0.5f) * size}, Vector3::up(), {fx, fz});
    }
  }
  for (int z = 0; z < s; ++z) {
    for (int x = 0; x < s; ++x) {
      // Rows hold s + 1 vertices, one more than their squares. With s = 10, the square at x = 2, z
      // = 1 has i = 13 and corners 13, 14, 24 and 25.
      int i = z * (s + 1) + x;
      b.triangle(i, i + s + 1, i + s + 2, Vector3::up());
      b.triangle(i, i + s + 2, i + 1, Vector3::up());
    }
  }
  return b.build("Plane");
}

std::shared_ptr<Mesh> PrimitiveMesh::cylinder(int segments) {
  if (segments < 3) {
    Log::error("Cylinder segments must be at least 3 (got " + std::to_string(segments) +
               "); using 3");
    segments = 3;
  }
  MeshBuilder b;
  const float r = 0.5f, h = 1.0f;
  const int s = segments;
  auto ring = [&](int i) {
    float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / s;
    return Vector3{std::cos(a), 0, std::sin(a)};
  };
  // Side: a seam column is repeated so uv.x runs 0..1 without wrapping.
  for (int i = 0; i <= s; ++i) {
    Vector3 d = ring(i);
    float u = static_cast<float>(i) / s;
    b.vertex(d * r + Vector3{0, -h, 0}, d, {u, 0});
    b.vertex(d * r + Vector3{0, h, 0}, d, {u, 1});
  }
  for (int i = 0; i < s; ++i) {
    int b0 = 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    // The sum of the two edge directions points out through the middle of the side. With 3 sides
    // they are 120 degrees apart and the sum has length 1; with 2 they would cancel, leaving no
    // direction to test.
    Vector3 out = ring(i) + ring(i + 1);
    b.triangle(b0, t0, t1, out);
    b.triangle(b0, t1, b1, out);
  }
  for (float y : {-h, h}) {
    Vector3 n{0, y > 0 ? 1.0f : -1.0f, 0};
    int centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
    for (int i = 0; i < s; ++i) {
      Vector3 d = ring(i);
      b.vertex(d * r + Vector3{0, y, 0}, n, {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f});
    }
    for (int i = 0; i < s; ++i) {
      // The rim follows centre directly, and the modulo closes it: with s = 24, i = 23 joins
      // centre + 24 to centre + 1.
      b.triangle(centre, centre + 1 + i, centre + 1 + (i + 1) % s, n);
    }
  }
  return b.build("Cylinder");
}

std::shared_ptr<Mesh> PrimitiveMesh::ramp() {
  MeshBuilder b;
  const float h = 0.5f;
  b.quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});  // bottom
  b.quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});       // back
  b.quad({-h, -h, -h}, {h, -h, -h}, {h, h, h}, {-h, h, h},
         Vector3{0, 1, -1}.normalized());  // slope
  for (float x : {-h, h}) {
    Vector3 n{x > 0 ? 1.0f : -1.0f, 0, 0};
    int a = b.vertex({x, -h, -h}, n, {0, 0});
    int c = b.vertex({x, -h, h}, n, {1, 0});
    int d = b.vertex({x, h, h}, n, {1, 1});
    b.triangle(a, c, d, n);
  }
  return b.build("Ramp");
}

}  // namespace engine

namespace engine {

std::shared_ptr<Mesh> PrimitiveMesh::boulder(unsigned seed) {
  // An icosahedron split once (80 faces), its corners pushed in and out by a seeded hash, the
  // underside flattened to sit on the ground; flat-shaded, so each facet catches the sun.
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  std::vector<Vector3> corners{{-1, t, 0}, {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                               {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  for (Vector3& c : corners) c = c.normalized();
  std::vector<std::array<int, 3>> faces{{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                        {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                        {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                        {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  std::map<std::pair<int, int>, int> midpoints;
  // Ordering the pair lets both faces on an edge find one shared midpoint, so 12 corners and 30
  // edges give 42 corners. A second copy would get its own bump and open a crack.
  const auto midpoint = [&corners, &midpoints](int a, int b) {
    const auto key = std::minmax(a, b);
    auto [it, fresh] = midpoints.try_emplace(key, static_cast<int>(corners.size()));
    if (fresh) corners.push_back(((corners[a] + corners[b]) * 0.5f).normalized());
    return it->second;
  };
  std::vector<std::array<int, 3>> split;
  for (const auto& [a, b, c] : faces) {
    const int ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    split.insert(split.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
  }
  unsigned state = seed * 2654435761u + 12345u;
  for (Vector3& c : corners) {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits of state give a fraction from 0 to just under 1; a half makes bump 0.95 and
    // the corner's radius 0.475.
    const float bump = 0.78f + 0.34f * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    c = c * (0.5f * bump);
    c.y = std::max(c.y, -0.3f);  // a flat base a little below the middle
  }
  MeshBuilder b;
  for (const auto& [i, j, k] : split) {
    const Vector3 p0 = corners[i], p1 = corners[j], p2 = corners[k];
    Vector3 n = Vector3::cross(p1 - p0, p2 - p0);
    const Vector3 centre = (p0 + p1 + p2) * (1.0f / 3.0f);
    // The origin lies inside the rock, above the base, so a facet's centre also serves as its
    // outward direction.
    if (Vector3::dot(n, centre) < 0) n = n * -1.0f;
    if (n.magnitude() < 1e-6f) continue;  // flattened to nothing by the base
    n = n.normalized();
    // The three vertex() calls may run in any order; each returns its own corner's index, so the
    // triangle still matches.
    b.triangle(b.vertex(p0, n, {p0.x + 0.5f, p0.y + 0.5f}), b.vertex(p1, n, {p1.x + 0.5f, p1.y + 0.5f}),
               b.vertex(p2, n, {p2.x + 0.5f, p2.y + 0.5f}), n);
  }
  return b.build("Boulder");
}

}  // namespace engine
