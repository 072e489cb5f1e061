#include "game/common/FighterModel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/TransformDeepChildExtension.h"

namespace game {

engine::GameObject* FighterModel::Show(FighterStats& record, engine::GameObject* holder,
                                       engine::Ref<engine::GameObject>& previous, const std::string& controller,
                                       const FighterLook::Options& look, float scale) {
  if (engine::GameObject* old = previous.Get()) engine::Object::Destroy(old);
  previous = nullptr;
  if (holder == nullptr) return nullptr;
  engine::GameObject* model =
      GameContent::CopyTemplate(GameContent::LoadTemplate("PrefabMeshes/" + record.Prefab_MeshName));
  if (model == nullptr) return nullptr;
  engine::Transform& at = holder->GetTransform();
  model->GetTransform().SetPositionAndRotation(at.Position(), at.Rotation());
  previous = model;
  model->GetTransform().SetParent(&at, true);
  model->GetTransform().SetLocalScale({scale, scale, scale});
  engine::Transform* mesh = TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "Mesh");
  if (mesh == nullptr) {
    engine::Log::Warning("Selection: body \"{0}\" has no \"Mesh\"; {1} is shown undressed", record.Prefab_MeshName,
                         record.Name);
  } else {
    FighterLook::ChangeTextures(mesh->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>(), record, model, look);
  }
  engine::Animator* animator = model->GetComponent<engine::Animator>();
  if (animator == nullptr) animator = model->AddComponent<engine::Animator>();
  animator->LoadController(controller);
  animator->SetApplyRootMotion(true);
  animator->SetEnabled(true);
  if (engine::Animator* own = holder->GetComponent<engine::Animator>()) own->Rebind();
  holder->SetActive(false);
  holder->SetActive(true);
  return model;
}

}  // namespace game
