/*
 * Swaps a texture on a preview model, whichever of the two renderer kinds it carries.
 */
#include "game/customization/StorePreview.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/common/GameContent.h"

namespace game {

// The skinned renderer is tried first, then the plain one. A slot past the end is ignored: a model
// with one material accepts just slot 0. The slot must not be negative, as only the upper bound is
// checked.
void SetMaterialTexture(engine::GameObject* model, int slot, const std::string& property, const std::string& path) {
  if (model == nullptr) return;
  engine::Renderer* renderer = model->GetComponent<engine::SkinnedMeshRenderer>();
  if (renderer == nullptr) renderer = model->GetComponent<engine::MeshRenderer>();
  if (renderer == nullptr || slot >= renderer->MaterialCount()) return;
  renderer->GetMaterial(slot)->SetTexture(property, GameContent::LoadTexture(path));
}

}  // namespace game
