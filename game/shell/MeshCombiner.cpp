/*
 * Gathers the listed filters' meshes with their world placement, combines them into a new mesh and
 * gives it to this object's own filter, adding that filter if there is none.
 */
#include "game/shell/MeshCombiner.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace game {

void MeshCombiner::Start() {
  std::vector<engine::CombineInstance> parts;
  std::vector<std::shared_ptr<engine::Mesh>> kept;  // alive until merged
  for (const auto& ref : meshFilters) {
    engine::MeshFilter* filter = ref.Get();
    if (filter == nullptr) continue;
    if (const std::shared_ptr<engine::Mesh>& mesh = filter->SharedMesh()) {
      const engine::Transform& at = filter->GetTransform();
      parts.push_back({mesh.get(), at.Position(), at.Rotation(), at.LossyScale()});
      kept.push_back(mesh);
    }
    // Applies to a filter without a mesh too.
    filter->GetGameObject().SetActive(false);
  }
  auto* own = GetGameObject().GetComponent<engine::MeshFilter>();
  if (own == nullptr) own = GetGameObject().AddComponent<engine::MeshFilter>();
  auto merged = std::make_shared<engine::Mesh>();
  merged->CombineMeshes(parts);
  own->SetSharedMesh(merged);
  // The list may contain this object's own filter, in which case the loop has switched this object
  // off.
  GetGameObject().SetActive(true);
}

}  // namespace game
