/*
 * Replaces the fighter body displayed at a holder object. The preset functions only fill an
 * Options value, and Show does all the work: it destroys the old body, copies and places the new
 * one, dresses it, starts its animator, parents it, and then restarts the holder's own animation.
 * The steps depend on each other, because the scale and the rebind both rely on when parenting
 * happens. The caller keeps `previous` between calls, and Show uses it to find the body to remove.
 */
#include "game/common/FighterModel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/TransformDeepChildExtension.h"

namespace game {

FighterModel::Options FighterModel::Selection(const std::string& controller) {
  Options o;
  o.controller = controller;
  o.modelRootMotion = true;
  o.holderOffOn = true;
  return o;
}

FighterModel::Options FighterModel::Selection(const std::string& controller, const FighterLook::Options& look,
                                              float scale) {
  Options o = Selection(controller);
  o.look = look;
  o.modelScale = scale;
  return o;
}

FighterModel::Options FighterModel::Store(const std::string& controller, float scale) {
  Options o;
  o.controller = controller;
  o.modelScale = scale;
  o.modelRootMotion = true;
  return o;
}

FighterModel::Options FighterModel::Preview(const std::string& controller) {
  Options o;
  o.controller = controller;
  return o;
}

namespace {

// A holder stretched to the fighter's height and a model at a world scale that follows the
// screen's shape.
FighterModel::Options Stretched(const std::string& controller, float side, float height, float modelScale) {
  FighterModel::Options o;
  o.controller = controller;
  o.holderScale = engine::Vector3{side, height, side};
  o.modelScale = modelScale;
  o.worldScale = true;
  return o;
}

}  // namespace

FighterModel::Options FighterModel::Multiplayer(const std::string& controller, std::int32_t height, float aspect) {
  // On a 1920 x 1080 screen the holder becomes (17, 130.2, 17) and the model scale is 1.7778 x
  // 9.5625 = 17, so at 16:9 the model's scale equals the holder's side.
  Options o = Stretched(controller, 17.0f, static_cast<float>(height) * 0.12054794f, aspect * 9.5625f);
  o.modelRootMotion = true;
  o.holderRootMotion = true;
  return o;
}

FighterModel::Options FighterModel::YourFighter(const std::string& controller, std::int32_t height, float aspect) {
  // At 1920 x 1080 this gives a holder of (30, 177.5, 30) and a model scale of 1.7778 x 16.875 =
  // 30.
  Options o = Stretched(controller, 30.0f, static_cast<float>(height) * 0.16438356f, aspect * 16.875f);
  o.holderOffOn = true;
  return o;
}

FighterModel::Options FighterModel::Versus(const std::string& controller) {
  Options o;
  o.controller = controller;
  o.holderOffOn = true;
  return o;
}

FighterModel::Options FighterModel::Celebration(const std::string& controller) {
  Options o;
  o.controller = controller;
  // With no parenting and worldScale left false, Show reaches neither of its scale assignments, so
  // the template's own scale stands and modelScale has no effect.
  o.parent = false;
  o.rebindHolder = false;
  return o;
}

float FighterModel::ScreenAspect() {
  const int height = engine::Screen::Height();
  // Both sides are cast before dividing, since 1920 / 1080 in integers would give 1 rather than
  // 1.78.
  return height > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(height) : 1.0f;
}

engine::GameObject* FighterModel::Show(FighterStats& record, engine::GameObject* holder,
                                       engine::Ref<engine::GameObject>& previous, const Options& options) {
  // Runs before any check that can return early, and the reference is cleared so that a failed
  // call does not leave it naming a destroyed body.
  if (engine::GameObject* old = previous.Get()) engine::Object::Destroy(old);
  previous = nullptr;
  if (holder == nullptr) return nullptr;
  engine::Transform& at = holder->GetTransform();
  if (options.holderScale) at.SetLocalScale(*options.holderScale);
  engine::GameObject* model =
      GameContent::CopyTemplate(GameContent::LoadTemplate("PrefabMeshes/" + record.Prefab_MeshName));
  if (model == nullptr) {
    engine::Log::Warning("No body model \"{0}\" to show {1}", record.Prefab_MeshName, record.Name);
    return nullptr;
  }
  engine::Transform& body = model->GetTransform();
  body.SetPositionAndRotation(at.Position(), at.Rotation());
  previous = model;
  const float s = options.modelScale;
  // Must precede SetParent, whose `true` keeps the world scale set here even under a stretched
  // holder.
  if (options.worldScale) body.SetLocalScale({s, s, s});
  engine::Transform* mesh = TransformDeepChildExtension::FindDeepChild(body, "Mesh");
  if (mesh == nullptr) {
    engine::Log::Warning("Body \"{0}\" has no \"Mesh\"; {1} is shown undressed", record.Prefab_MeshName, record.Name);
  } else {
    FighterLook::ChangeTextures(mesh->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>(), record, model,
                                options.look);
  }
  engine::Animator* animator = model->GetComponent<engine::Animator>();
  if (animator == nullptr) animator = model->AddComponent<engine::Animator>();
  animator->LoadController(options.controller);
  if (options.modelRootMotion) animator->SetApplyRootMotion(true);
  animator->SetEnabled(true);
  if (options.parent) {
    body.SetParent(&at, true);
    // Comes after SetParent because keeping the world pose recalculates the local scale, which
    // would overwrite an earlier value.
    if (!options.worldScale) body.SetLocalScale({s, s, s});
  }
  engine::Animator* own = holder->GetComponent<engine::Animator>();
  if (own != nullptr && options.holderRootMotion) own->SetApplyRootMotion(true);
  // Follows parenting, so the rebind happens with the new body already beneath the holder.
  if (own != nullptr && options.rebindHolder) own->Rebind();
  if (options.holderOffOn) {
    // The holder ends up active even if it was inactive when passed in.
    holder->SetActive(false);
    holder->SetActive(true);
  }
  return model;
}

}  // namespace game
