/*
 * Turns the league player's dressed 3D fighter into a transparent icon sprite. BakePlayerIcon
 * instantiates a studio rig with its own camera and lights, puts a copy of the fighter in it on a
 * separate layer, waits a frame, then captures it and hands the sprite to the icon image.
 * CaptureStudioIcon renders the same pose on black and on white, and RecoverAlpha works out each
 * pixel's colour and opacity from the pair. Scene lights lose the studio layer while the rig
 * exists, so their masks are saved first and must be restored on every exit. RegisterStudio has to
 * run before a bake that has no studio object assigned.
 */
#include "game/league/LeagueIconBake.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/common/GameContent.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/league/League.h"

namespace game {

namespace {

using Bake = LeagueIconBake;

// Runs its action once: when asked, or when it goes, however the scope is left (an error, or
// the routine dropped with its scene).
template <class F>
class CleanUp {
 public:
  explicit CleanUp(F action) : action_(std::move(action)) {}
  // A copy would carry its own done_ flag and run the action a second time.
  CleanUp(const CleanUp&) = delete;
  CleanUp& operator=(const CleanUp&) = delete;
  ~CleanUp() { Now(); }
  void Now() {
    if (done_) return;
    // Set before the action runs, so a nested call to Now, or the destructor after an explicit
    // Now, does nothing.
    done_ = true;
    action_();
  }

 private:
  F action_;
  bool done_ = false;
};

engine::GameObject* Child(engine::GameObject& parent, const char* name, engine::Vector3 position) {
  engine::GameObject* child = engine::GameObject::Create(name);
  // With false the child keeps its local values under the new parent, so position is read relative
  // to that parent.
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  child->GetTransform().SetLocalPosition(position);
  return child;
}

}  // namespace

// A pixel of colour c and opacity a renders as c*a on black and c*a + (1 - a) on white, so a =
// black + 1 - white. Only red is compared, since both backgrounds are grey and the gap is the same
// in each channel. Red 0.3 on black and 0.7 on white gives a = 0.6 and a true red of 0.3 / 0.6 =
// 0.5. Inputs of unequal length are cut to the shorter.
std::vector<engine::Color> LeagueIconBake::RecoverAlpha(std::span<const engine::Color> onBlack,
                                                        std::span<const engine::Color> onWhite) {
  const std::size_t n = std::min(onBlack.size(), onWhite.size());
  std::vector<engine::Color> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const engine::Color& b = onBlack[i];
    const float a = b.r + 1.0f - onWhite[i].r;
    // Nearly transparent pixels become clear black, which also keeps the divisions below away from
    // zero.
    if (a <= 0.001f) {
      out[i] = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
      continue;
    }
    // Rounding in the two renders can push a quotient slightly past 1, hence the clamp.
    auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    out[i] = engine::Color(unit(b.r / a), unit(b.g / a), unit(b.b / a), unit(a));
  }
  return out;
}

void LeagueIconBake::RegisterStudio() {
  engine::Resources::RegisterTemplate(StudioTemplate, [](engine::GameObject& root) {
    Child(root, AnchorName, engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::GameObject* camera = Child(root, CameraName, engine::Vector3(0.0f, 1.6f, 1.2f));
    camera->GetTransform().SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->SetClearFlags(engine::CameraClearFlags::SolidColor);
    lens->SetFieldOfView(30.0f);
    // The camera stays off so that it draws nothing by itself; RenderStudioPass enables it just
    // for its own render.
    lens->SetEnabled(false);
    const struct {
      const char* name;
      engine::Vector3 position;
      float intensity;
    } lights[] = {{"Key Light", {0.8f, 2.2f, 1.5f}, 1.2f}, {"Fill Light", {-1.0f, 1.4f, 1.2f}, 0.5f}};
    // No culling mask is set here because the layer is only resolved during a bake, which then
    // assigns it to the rig's lights.
    for (const auto& l : lights) {
      auto* light = Child(root, l.name, l.position)->AddComponent<engine::Light>();
      light->SetType(engine::LightType::Directional);
      light->SetIntensity(l.intensity);
    }
  });
}

void League::SetLayerRecursively(engine::GameObject* target, std::int32_t layer) {
  if (target == nullptr) return;
  target->SetLayer(layer);
  for (engine::Transform* child : target->GetTransform().Children())
    SetLayerRecursively(&child->GetGameObject(), layer);
}

// The two lists are parallel: mask i belongs to light i. A light destroyed since the masks were
// saved yields null and is skipped.
void League::RestoreSceneLightMasks(const std::vector<engine::Ref<engine::Light>>& sceneLights,
                                    const std::vector<std::int32_t>& previousMasks) {
  for (std::size_t i = 0; i < sceneLights.size() && i < previousMasks.size(); ++i) {
    if (engine::Light* light = sceneLights[i].Get()) light->SetCullingMask(previousMasks[i]);
  }
}

std::shared_ptr<engine::Texture2D> League::RenderStudioPass(engine::Camera& iconCamera,
                                                            const std::shared_ptr<engine::RenderTexture>& target,
                                                            engine::Color background) {
  iconCamera.SetBackgroundColor(background);
  // A single render of this camera into target; the camera's own state comes back afterwards.
  const bool wasEnabled = iconCamera.Enabled();
  std::shared_ptr<engine::RenderTexture> previousTarget = iconCamera.TargetTexture();
  std::shared_ptr<engine::RenderTexture> previousActive = engine::RenderTexture::Active();
  // Runs after the pixels have been read, because it is destroyed when the function returns.
  CleanUp restore([&] {
    iconCamera.SetTargetTexture(previousTarget);
    iconCamera.SetEnabled(wasEnabled);
    engine::RenderTexture::SetActive(previousActive);
  });
  iconCamera.SetEnabled(true);
  iconCamera.SetTargetTexture(target);
  iconCamera.Render();
  // ReadPixels copies from the active render texture, so target has to be active before the read.
  engine::RenderTexture::SetActive(target);
  auto texture =
      std::make_shared<engine::Texture2D>(target->Width(), target->Height(), engine::TextureFormat::ARGB32, false);
  texture->ReadPixels(
      engine::Rect(0.0f, 0.0f, static_cast<float>(target->Width()), static_cast<float>(target->Height())), 0, 0);
  texture->Apply();
  return texture;
}

// Both passes share one target, which works because each reads its pixels back before the next
// render overwrites them. No frame passes between them, so the pose is identical and the pixels
// line up. The white texture is reused to hold the result.
std::shared_ptr<engine::Texture2D> League::CaptureStudioIcon(engine::Camera& iconCamera,
                                                             const std::shared_ptr<engine::RenderTexture>& target) {
  std::shared_ptr<engine::Texture2D> onBlack = RenderStudioPass(iconCamera, target, engine::Color(0, 0, 0, 1));
  std::shared_ptr<engine::Texture2D> onWhite = RenderStudioPass(iconCamera, target, engine::Color(1, 1, 1, 1));
  const std::vector<engine::Color> black = onBlack->GetPixels();
  const std::vector<engine::Color> white = onWhite->GetPixels();
  onWhite->SetPixels(Bake::RecoverAlpha(black, white));
  onWhite->Apply();
  return onWhite;
}

engine::Routine League::BakePlayerIcon() {
  if (!playerIcon) {
    if (engine::GameObject* named = engine::GameObject::Find(Bake::IconObject)) {
      playerIcon = named->GetComponent<engine::Image>();
    }
  }
  engine::GameObject* fighter = playerFighter.Get();
  // Leaves before anything in the scene has been changed, so there is nothing to undo.
  if (!playerIcon || fighter == nullptr) co_return;

  std::int32_t layer = engine::LayerMask::NameToLayer(Bake::StudioLayerName);
  // A negative index means the project has no layer of that name; shifting by it below would be
  // undefined.
  if (layer < 0) layer = Bake::StudioLayerFallback;
  const std::int32_t mask = 1 << layer;

  std::vector<engine::Ref<engine::Light>> sceneLights;
  std::vector<std::int32_t> previousMasks;
  // Collected before the rig is instantiated, so the rig's own lights are not in the list.
  // Clearing one bit leaves the others alone: with layer 5 the mask is 32, and a light mask of 255
  // becomes 223.
  for (engine::Light* light : engine::Object::FindObjectsOfType<engine::Light>()) {
    sceneLights.emplace_back(light);
    previousMasks.push_back(light->CullingMask());
    light->SetCullingMask(light->CullingMask() & ~mask);
  }

  engine::GameObject* studio = playerIconStudio.Get();
  if (studio == nullptr && engine::Resources::TemplateExists(Bake::StudioTemplate)) {
    studio = GameContent::LoadTemplate(Bake::StudioTemplate);
  }
  if (studio == nullptr) {
    // The clean-up guard does not exist yet at this point, so the masks are restored by hand.
    RestoreSceneLightMasks(sceneLights, previousMasks);
    engine::Log::Error("League icon: the studio template \"{0}\" is missing", Bake::StudioTemplate);
    co_return;
  }

  engine::Ref<engine::GameObject> rig =
      engine::Object::Instantiate(studio, engine::Vector3(0.0f, Bake::RigHeight, 0.0f), engine::Quaternion::Identity());
  rig->SetName(Bake::RigName);
  auto target =
      std::make_shared<engine::RenderTexture>(Bake::IconSize, Bake::IconSize, 24, engine::RenderTextureFormat::ARGB32);
  // From here on every way out puts the scene back: the lights, the rig, the render texture.
  CleanUp cleanUp([&sceneLights, &previousMasks, rig, target] {
    RestoreSceneLightMasks(sceneLights, previousMasks);
    if (engine::GameObject* made = rig.Get()) engine::Object::Destroy(made);
    target->Release();
  });

  engine::Transform* anchor = rig->GetTransform().Find(Bake::AnchorName);
  // Parented under the rig, so destroying the rig removes the copy too. The fighter on screen is
  // never altered.
  engine::GameObject* copy =
      engine::Object::Instantiate(fighter, anchor != nullptr ? anchor : &rig->GetTransform(), false);
  copy->SetName(Bake::CopyName);
  // Drops the placement the fighter had on the screen, so the framing depends only on the studio.
  copy->GetTransform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  copy->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  copy->GetTransform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  // Camera and studio lights are limited to this layer, so a descendant left on another one would
  // be missing from the icon.
  SetLayerRecursively(copy, layer);
  engine::Ref<engine::Animator> pose = copy->GetComponent<engine::Animator>();
  if (engine::Animator* animator = pose.Get()) {
    // Root motion could carry the copy away from the anchor during the waited frame.
    animator->SetApplyRootMotion(false);
    animator->SetCullingMode(engine::Animator::CullingMode::AlwaysAnimate);
    animator->LoadController(Bake::PoseController);  // kept as it is when there is none
  }
  if (engine::Transform* body = TransformDeepChildExtension::FindDeepChild(copy->GetTransform(), Bake::BodyChild)) {
    if (auto* animator = body->GetGameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
    if (auto* skin = body->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>()) {
      // The index check skips meshes without this blend shape; weight 0 keeps the eyes open in the
      // icon.
      if (skin->GetBlendShapeIndex(Bake::EyesClosedShape) >= 0) skin->SetBlendShapeWeight(Bake::EyesClosedShape, 0.0f);
    }
  }

  engine::Ref<engine::Camera> iconCamera = rig->GetComponentInChildren<engine::Camera>(true);
  if (!iconCamera) {
    engine::Log::Error("League icon: the studio \"{0}\" has no camera", Bake::StudioTemplate);
    // The guard's destructor undoes the masks, the rig and the target here.
    co_return;
  }
  iconCamera->SetCullingMask(mask);
  iconCamera->SetEnabled(false);
  for (engine::Light* light : rig->GetComponentsInChildren<engine::Light>(true)) light->SetCullingMask(mask);

  // Objects can be destroyed while the routine is suspended, so the animator, camera and icon are
  // reached through Refs and checked again afterwards.
  co_await engine::NextFrame();

  if (engine::Animator* animator = pose.Get()) {
    // Starts the pose state at its beginning, and the zero-length advance applies it at once, so
    // the capture does not depend on how far the animation ran during the wait.
    animator->Play(Bake::PoseState, 0, 0.0f);
    animator->Advance(0.0f);
  }
  std::shared_ptr<engine::Texture2D> texture;
  if (engine::Camera* camera = iconCamera.Get()) texture = CaptureStudioIcon(*camera, target);
  // Done before the icon is assigned, so the scene is restored even if the image has gone. The
  // texture holds its own pixels and does not need the released target.
  cleanUp.Now();
  engine::Image* icon = playerIcon.Get();
  if (texture == nullptr || icon == nullptr) co_return;
  const float side = static_cast<float>(texture->Width());
  icon->SetSprite(engine::Sprite::Create(texture, engine::Rect(0.0f, 0.0f, side, static_cast<float>(texture->Height())),
                                         engine::Vector2(0.5f, 0.5f), Bake::PixelsPerUnit));
}

}  // namespace game
