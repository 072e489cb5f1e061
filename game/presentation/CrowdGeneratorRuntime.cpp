/*
 * Turns the crowd assets into combined meshes and scene objects in one pass. Generate checks the
 * source meshes, decodes the character sets and then the layout, and leaves through Fault at the
 * first problem with `_generated` still false, so a later call can try again. Only after that does
 * it move its own transform, merge one mesh per character set and create a child object per
 * placement. Placements with the same set index share one mesh, so a block's geometry is stored
 * once however often it is placed.
 */
#include "game/presentation/CrowdGeneratorRuntime.h"

#include <cstddef>

#include "engine/core/BinaryAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/CrowdAssets.h"

namespace game {

namespace {

std::string AssetName(const std::shared_ptr<engine::BinaryAsset>& asset, const std::string& fallback) {
  return asset != nullptr ? asset->Name() : fallback;
}

}  // namespace

void CrowdGeneratorRuntime::Awake() {
  if (_generateOnAwake) Generate();
}

void CrowdGeneratorRuntime::Fault(const std::string& asset, const std::string& fault) const {
  engine::Log::Error("Crowd on \"{0}\": asset \"{1}\": {2}; no crowd is built", GetGameObject().Name(), asset, fault);
}

void CrowdGeneratorRuntime::Generate() {
  // Another run after a successful one would add a second crowd on top of the first.
  if (_generated) return;

  // Everything is read and checked first.
  if (static_cast<int>(_sourceMeshes.size()) < NUM_CHARACTERS) {
    Fault("source meshes", std::to_string(_sourceMeshes.size()) + " source meshes, 9 needed");
    return;
  }
  for (int i = 0; i < NUM_CHARACTERS; ++i) {
    if (_sourceMeshes[static_cast<std::size_t>(i)] == nullptr) {
      Fault("source meshes", "source mesh " + std::to_string(i) + " is missing");
      return;
    }
  }
  std::vector<CrowdCharacterSet> sets(_characterSets.size());
  for (std::size_t k = 0; k < _characterSets.size(); ++k) {
    const std::string name = AssetName(_characterSets[k], "character set " + std::to_string(k));
    // This preset text is what gets logged for a null asset, because the reader that would replace
    // it is then not called.
    std::string fault = "missing";
    if (_characterSets[k] == nullptr || !CrowdAssets::ReadCharacterSet(_characterSets[k]->Bytes(), sets[k], fault)) {
      Fault(name, fault);
      return;
    }
    long vertices = 0;
    for (int i = 0; i < NUM_CHARACTERS; ++i) {
      vertices += static_cast<long>(sets[k].counts[static_cast<std::size_t>(i)]) *
                  _sourceMeshes[static_cast<std::size_t>(i)]->VertexCount();
    }
    // Indices 0 to 65535 address 65536 vertices, so exactly that many still passes. For example,
    // 40 copies of a 1000-vertex mesh and 30 of a 900-vertex one make 67000 and are refused.
    if (vertices > MaxBlockVertices) {
      Fault(name, std::to_string(vertices) + " vertices, past 16-bit indices");
      return;
    }
  }
  CrowdLayout layout;
  std::string fault = "missing";
  const std::string layoutName = AssetName(_sceneLayout, "layout");
  if (_sceneLayout == nullptr || !CrowdAssets::ReadLayout(_sceneLayout->Bytes(), layout, fault)) {
    Fault(layoutName, fault);
    return;
  }
  for (const CrowdPlacement& p : layout.placements) {
    // An upper bound is enough, since a set comes from an unsigned byte or a loop index and is not
    // negative. Leading objects are covered too: with three character sets, a fourth leading
    // object has set 3 and fails.
    if (p.set >= static_cast<int>(sets.size())) {
      Fault(layoutName, "set " + std::to_string(p.set) + " of " + std::to_string(sets.size()) + " character sets");
      return;
    }
  }

  // The generator's object at the world origin with unit scale, under the same parent.
  engine::Transform& self = GetTransform();
  engine::Transform* parent = self.Parent();
  // While detached, local position and scale equal the world ones, so the two resets below act in
  // world space. Setting them under the parent would take on its offset and scale. Rotation is
  // left as it was.
  self.SetParent(nullptr, true);
  self.SetLocalPosition(engine::Vector3::Zero());
  self.SetLocalScale(engine::Vector3::One());
  self.SetParent(parent, true);
  _generated = true;

  std::vector<std::shared_ptr<engine::Mesh>> blocks;
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const CrowdCharacterSet& set = sets[k];
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uvs;
    std::vector<int> indices;
    // This runs on across the source meshes because the offsets form one flat list: with counts 2
    // and 3 first, mesh 1's copies use offsets 2 to 4.
    std::size_t copy = 0;
    for (int i = 0; i < NUM_CHARACTERS; ++i) {
      const engine::Mesh& source = *_sourceMeshes[static_cast<std::size_t>(i)];
      const std::vector<engine::Vector3>& sourceNormals = source.Normals();
      const std::vector<engine::Vector2>& sourceUvs = source.Uv(0);
      for (int c = 0; c < set.counts[static_cast<std::size_t>(i)]; ++c, ++copy) {
        // Triangle indices count from their own mesh's first vertex, so they are shifted by what
        // the block already holds: after one 500-vertex copy, index 7 of the next becomes 507.
        const int first = static_cast<int>(positions.size());
        for (std::size_t v = 0; v < source.Vertices().size(); ++v) {
          positions.push_back(source.Vertices()[v] + set.offsets[copy]);
          // Filler values keep normals and texture coordinates as long as the positions when a
          // source mesh lacks some.
          normals.push_back(v < sourceNormals.size() ? sourceNormals[v] : engine::Vector3::Up());
          uvs.push_back(v < sourceUvs.size() ? sourceUvs[v] : engine::Vector2());
        }
        for (int index : source.Triangles()) indices.push_back(index + first);
      }
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName("Crowd_" + std::to_string(k));
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(0, std::move(uvs));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    blocks.push_back(std::move(mesh));
  }

  for (int i = 0; i < static_cast<int>(layout.placements.size()); ++i) {
    const CrowdPlacement& p = layout.placements[static_cast<std::size_t>(i)];
    const float s = sets[static_cast<std::size_t>(p.set)].scale;
    engine::GameObject* object =
        engine::GameObject::Create((i < layout.leading ? "MESH(CSET)_" : "MESH(INST)_") + std::to_string(i));
    engine::Transform& t = object->GetTransform();
    // The world pose is not kept, so the placement values set next are relative to the generator.
    t.SetParent(&self, false);
    // A negative Z scale mirrors the shared mesh, so a mirrored object needs no mesh of its own.
    t.SetLocalScale(engine::Vector3(s, s, p.mirrored ? -s : s));
    t.SetLocalPosition(p.position);
    t.SetLocalRotation(engine::Quaternion::Euler(0.0f, p.yRotation, 0.0f));
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(blocks[static_cast<std::size_t>(p.set)]);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(_material);
  }
}

}  // namespace game
