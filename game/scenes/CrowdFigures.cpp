/*
 * Builds low-detail standing figures as meshes, without loading any asset. Box appends to arrays
 * owned by the caller, so two calls with the same arrays join a body and a head into one mesh.
 * Each call of SourceMeshes creates new meshes that the caller shares ownership of.
 */
#include "game/scenes/CrowdFigures.h"

#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

namespace game {

namespace {

using engine::Vector3;

// A box from `low` to `high`: 8 corners, 12 triangles, normals pointing away from its centre.
void Box(Vector3 low, Vector3 high, std::vector<Vector3>& v, std::vector<Vector3>& n, std::vector<engine::Vector2>& uv,
         std::vector<int>& t) {
  // Offset of this box's corners in the shared array. For the head it is 8, so the local triangle
  // {0, 2, 1} is stored as 8, 10, 9.
  const int first = static_cast<int>(v.size());
  const Vector3 centre = (low + high) * 0.5f;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of the index choose high x, y and z: corner 5 is high x, low y, high z. The
    // face table relies on this numbering.
    const Vector3 corner(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z);
    v.push_back(corner);
    n.push_back((corner - centre).Normalized());
    uv.emplace_back(i & 1 ? 1.0f : 0.0f, i & 2 ? 1.0f : 0.0f);
  }
  // The winding is consistent: for each triangle a, b, c the product (b - a) x (c - a) points out
  // of the box. Swapping two indices would turn that face inwards.
  const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                            {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
  for (const auto& face : faces) {
    for (int corner : face) t.push_back(first + corner);
  }
}

}  // namespace

std::vector<std::shared_ptr<engine::Mesh>> CrowdFigures::SourceMeshes() {
  // Height and half-width of each figure's body.
  const float builds[9][2] = {{1.10f, 0.20f}, {1.20f, 0.22f}, {1.00f, 0.18f}, {1.25f, 0.25f}, {1.15f, 0.19f},
                              {1.05f, 0.24f}, {1.30f, 0.21f}, {0.95f, 0.20f}, {1.18f, 0.23f}};
  std::vector<std::shared_ptr<engine::Mesh>> meshes;
  for (int i = 0; i < 9; ++i) {
    const float height = builds[i][0];
    const float half = builds[i][1];
    std::vector<Vector3> v;
    std::vector<Vector3> n;
    std::vector<engine::Vector2> uv;
    std::vector<int> t;
    Box(Vector3(-half, 0.0f, -half * 0.6f), Vector3(half, height, half * 0.6f), v, n, uv, t);
    // The head starts exactly where the body ends, so figure 0 reaches 1.10 + 0.22 = 1.32.
    Box(Vector3(-0.1f, height, -0.1f), Vector3(0.1f, height + 0.22f, 0.1f), v, n, uv, t);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName("Fan " + std::to_string(i));
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUv(0, std::move(uv));
    mesh->SetTriangles(std::move(t));
    meshes.push_back(std::move(mesh));
  }
  return meshes;
}

}  // namespace game
