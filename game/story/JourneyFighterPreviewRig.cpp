/*
 * Shows one character at a time in front of its own camera and three lights, and draws it into a
 * texture for the user interface. Create reserves a place in the world and builds the rig;
 * SetTargetSize sizes the texture, and Show loads a model, prepares it under an inactive holder
 * and swaps it in. A load token, raised by each Show and on teardown, lets a late load notice that
 * it is out of date. Listeners learn of a new texture through TextureChanged and of a finished or
 * failed character through CharacterReady.
 */
#include "game/story/JourneyFighterPreviewRig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "game/common/FighterStats.h"
#include "game/story/JourneyFighterRenderProfile.h"

namespace game {

namespace {

using Setup = JourneyFighterRenderProfile::LightSetup;

// The places of this engine's rigs: the creation count and which places live rigs hold.
struct RigSlots {
  int nextSlot = 0;
  // Counts rather than flags, because rigs have to share places once all are taken.
  std::array<int, JourneyFighterPreviewRig::Slots> held{};
};

const engine::Vector3 kUp = engine::Vector3::Up();
const engine::Vector3 kForward = engine::Vector3::Forward();

engine::Quaternion Turn(float degrees) {
  return engine::Quaternion::AngleAxis(degrees, kUp);
}

// To the nearest whole number, halves to the even neighbour.
int RoundEven(float value) {
  const float down = std::floor(value);
  const float rest = value - down;
  int n = static_cast<int>(down);
  // 2.5 stays 2 and 3.5 becomes 4. The test is against 0 and not 1 because an odd negative number
  // leaves -1: -2.5 starts from -3 and becomes -2.
  if (rest > 0.5f || (rest == 0.5f && n % 2 != 0)) ++n;
  return n;
}

template <class T>
void DestroyAll(engine::GameObject& root) {
  for (T* component : root.GetComponentsInChildren<T>(true)) engine::Object::DestroyImmediate(component);
}

}  // namespace

JourneyFighterPreviewRig* JourneyFighterPreviewRig::Create(const std::string& label, Profile profile) {
  return Create(label, std::move(profile), DefaultOrigin);
}

JourneyFighterPreviewRig* JourneyFighterPreviewRig::Create(const std::string& label, Profile profile,
                                                           engine::Vector3 origin) {
  engine::GameObject* object = engine::GameObject::Create("JRNY_PreviewRig (" + label + ")");
  RigSlots& slots = engine::Engine::CurrentService<RigSlots>();
  int slot = slots.nextSlot % Slots;
  slots.nextSlot += 1;
  // The remainder of a negative count is negative in C++, which would index in front of the array.
  if (slot < 0) slot += Slots;
  // A place a live rig holds is skipped, so two rigs never draw into each other's picture.
  for (int tries = 0; tries < Slots && slots.held[static_cast<std::size_t>(slot)] > 0; ++tries) {
    slot = (slot + 1) % Slots;
  }
  // Places form a grid four wide, centred on the origin by the 1.5 below. Slot 6 is column 2, row
  // 1, so it lies at +0.5 spacing in x and -0.5 in z.
  const int column = slot % 4;
  const int row = slot / 4;
  object->GetTransform().SetPosition(origin + engine::Vector3((static_cast<float>(column) - 1.5f) * SlotSpacing, 0,
                                                              (static_cast<float>(row) - 1.5f) * SlotSpacing));
  auto* rig = object->AddComponent<JourneyFighterPreviewRig>();
  rig->slot_ = slot;
  // Recorded together with slot_, which OnDestroy uses to give the place back.
  slots.held[static_cast<std::size_t>(slot)] += 1;
  rig->Build(std::move(profile));
  return rig;
}

void JourneyFighterPreviewRig::Build(Profile value) {
  // Both start as the same profile. profile_ changes with the character shown, while
  // defaultProfile_ is what characters without a profile of their own return to.
  profile_ = value;
  defaultProfile_ = std::move(value);
  engine::GameObject* pivot = engine::GameObject::Create("Pivot");
  pivot->GetTransform().SetParent(&GetTransform(), false);
  pivot_ = &pivot->GetTransform();
  engine::GameObject* camObject = engine::GameObject::Create("PreviewCamera");
  camObject->GetTransform().SetParent(&GetTransform(), false);
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
  cam->SetNearClipPlane(0.1f);
  cam->SetAllowHdr(false);
  cam->SetAllowMsaa(true);
  cam->SetUseOcclusionCulling(false);
  cam->SetDepth(-100);
  cam->SetPostProcessing(false);
  cam->SetRenderShadows(false);
  cam->SetDepthTexture(engine::CameraDepthTexture::Off);
  cam_ = cam;
  keyLight_ = MakeLight("KeyLight");
  fillLight_ = MakeLight("FillLight");
  rimLight_ = MakeLight("RimLight");
  // Needs the pivot and camera set above, as it returns at once without them.
  ApplyProfile();
  // There is no texture to draw into yet; EnsureTexture switches the camera on once there is.
  cam->SetEnabled(false);
}

engine::Light* JourneyFighterPreviewRig::MakeLight(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->GetTransform().SetParent(&GetTransform(), false);
  auto* light = object->AddComponent<engine::Light>();
  light->SetType(engine::LightType::Spot);
  light->SetShadows(engine::LightShadows::None);
  light->SetRenderMode(engine::LightRenderMode::ForcePixel);
  return light;
}

// Safe to repeat: positions, scale and lights are computed from the profile and the pivot each
// time, so nothing adds up over several calls.
void JourneyFighterPreviewRig::ApplyProfile() {
  engine::Camera* cam = cam_.Get();
  if (!profile_ || cam == nullptr || !pivot_) return;
  const JourneyFighterRenderProfile& p = *profile_;
  const float h = characterHeightScale_;
  const engine::Vector3 pivot = pivot_->Position();
  const engine::Quaternion orbit = Turn(p.cameraOrbit);
  engine::Transform& camera = cam->GetTransform();
  const engine::Vector3 target = pivot + kUp * (h * p.lookAtHeight);
  // The camera stands on the pivot's forward side, turned by the orbit. Its height and the point
  // it looks at grow with the character's height factor, so tall and short fighters are framed
  // alike.
  camera.SetPosition(pivot + orbit * (kForward * p.cameraDistance) + kUp * (h * p.cameraHeight));
  camera.LookAt(target, kUp);
  // The shift comes after LookAt because it runs along the camera's own right and up axes. It
  // moves the picture without turning the camera, and the lights keep aiming at the unshifted
  // target.
  camera.SetPosition(camera.Position() + camera.Right() * p.framingShift.x + camera.Up() * p.framingShift.y);
  cam->SetFieldOfView(p.fieldOfView);
  // The far plane follows the distance: a camera 3 units away sees up to 9.
  cam->SetFarClipPlane(p.cameraDistance + 6.0f);
  cam->SetBackgroundColor(p.clearColor);
  PlaceLight(keyLight_.Get(), &p.keyLight, target, p.cameraOrbit);
  PlaceLight(fillLight_.Get(), &p.fillLight, target, p.cameraOrbit);
  PlaceLight(rimLight_.Get(), &p.rimLight, target, p.cameraOrbit);
  if (engine::GameObject* character = characterInstance_.Get()) {
    engine::Transform& t = character->GetTransform();
    t.SetLocalPosition(p.fighterOffset);
    t.SetLocalRotation(Turn(p.fighterYaw));
    // A model scale of 1 with a height factor of 1.1 gives 1.1 on all three axes.
    const float s = p.modelScale * h;
    t.SetLocalScale({s, s, s});
  }
  if (engine::Animator* animator = characterAnimator_.Get()) animator->SetSpeed(p.animationSpeed);
}

void JourneyFighterPreviewRig::PlaceLight(engine::Light* light, const Setup* setup, engine::Vector3 target,
                                          float orbit) {
  if (light == nullptr || setup == nullptr) return;
  // An intensity of zero or less switches the light off even when the setup enables it.
  light->SetEnabled(setup->enabled && setup->intensity > 0);
  light->SetColor(setup->color);
  light->SetIntensity(setup->intensity);
  light->SetSpotAngle(setup->spotAngle);
  // The range reaches well past the target: a light 4 units away gets a range of 10.
  light->SetRange(setup->distance * 2.5f);
  const float yaw = setup->yaw * engine::Mathf::Deg2Rad;
  const float pitch = setup->pitch * engine::Mathf::Deg2Rad;
  const engine::Vector3 left = Turn(90.0f) * kForward;
  const engine::Vector3 flat = kForward * std::cos(yaw) + left * std::sin(yaw);
  // Angles are relative to the camera's orbit, so the lighting turns with the camera. Yaw 0 and
  // pitch 0 put the light on the camera's side of the target, yaw 90 a quarter turn round, and
  // pitch 90 straight above.
  const engine::Vector3 direction = Turn(orbit) * (flat * std::cos(pitch) + kUp * std::sin(pitch));
  light->GetTransform().SetPosition(target + direction * setup->distance);
  light->GetTransform().LookAt(target, kUp);
}

void JourneyFighterPreviewRig::SetTargetSize(int width, int height) {
  const float scale = profile_ ? profile_->resolutionScale : 1.0f;
  const int limit = profile_ ? profile_->maxTextureSize : 1280;
  int w = std::max(RoundEven(scale * static_cast<float>(width)), 16);
  int h = std::max(RoundEven(scale * static_cast<float>(height)), 16);
  const int larger = std::max(w, h);
  if (larger > limit) {
    // Both sides shrink by one factor to keep the proportions: at scale 1 and a limit of 1280,
    // 2560 x 1440 gives k = 0.5 and 1280 x 720. The floor of 16 is applied again, so a very thin
    // picture can lose its proportions.
    const float k = static_cast<float>(limit) / static_cast<float>(larger);
    w = std::max(RoundEven(k * static_cast<float>(w)), 16);
    h = std::max(RoundEven(k * static_cast<float>(h)), 16);
  }
  requestedWidth_ = w;
  requestedHeight_ = h;
  EnsureTexture();
}

void JourneyFighterPreviewRig::EnsureTexture() {
  const int samples = profile_ ? profile_->SafeMsaa() : 1;
  if (texture_) {
    // Small size changes keep the texture, which saves rebuilding it while a layout settles: a
    // width of 512 serves requests up to 520, and 521 makes a new one. A different sample count
    // always rebuilds.
    if (std::abs(texture_->Width() - requestedWidth_) <= 8 && std::abs(texture_->Height() - requestedHeight_) <= 8 &&
        texture_->AntiAliasing() == samples) {
      return;
    }
    ReleaseTexture();
  }
  auto texture = std::make_shared<engine::RenderTexture>(requestedWidth_, requestedHeight_, 16,
                                                         engine::RenderTextureFormat::ARGB32);
  texture->SetName("JRNY_PreviewRT_" + GetGameObject().Name());
  texture->SetAntiAliasing(samples);
  // Depth (and the multisample buffer) need no memory of their own.
  texture->SetMemoryless(true);
  texture->Create();
  texture_ = texture;
  if (engine::Camera* cam = cam_.Get()) {
    cam->SetTargetTexture(texture);
    cam->SetAspect(static_cast<float>(requestedWidth_) / static_cast<float>(requestedHeight_));
    cam->SetEnabled(IsActiveAndEnabled());
  }
  // Raised last, when the camera already draws into the new texture. Listeners must replace the
  // old one, which has been released by now.
  TextureChanged.Invoke(texture);
}

void JourneyFighterPreviewRig::ReleaseTexture() {
  if (!texture_) return;
  // The camera lets go of the texture first, so it is not left aimed at a released one.
  if (engine::Camera* cam = cam_.Get()) cam->SetTargetTexture(nullptr);
  texture_->Release();
  texture_.reset();
}

void JourneyFighterPreviewRig::Show(const JourneyCharacterRef* character) {
  lastError_.reset();
  lastWarning_.reset();
  if (!texture_) EnsureTexture();
  // From here on, a load started by an earlier Show carries an older number and is dropped when it
  // arrives.
  const int token = ++loadToken_;
  StopLoading();
  if (character == nullptr || !character->HasModel()) {
    ClearCharacter();
    lastError_ = "No 3D model assigned.";
    RaiseReady(false);
    return;
  }
  // While the new model loads, the previous character stays visible; SpawnNow replaces it. A
  // disabled rig loads and spawns within this call instead of starting a routine.
  if (IsActiveAndEnabled()) {
    loading_ = StartRoutine(LoadRoutine(*character, token));
  } else {
    SpawnNow(*character, LoadModelPrefabSync(*character), token);
  }
}

engine::GameObject* JourneyFighterPreviewRig::LoadModelPrefabSync(const JourneyCharacterRef& character) const {
  if (character.source == JourneyCharacterSource::Fighter) {
    return engine::Resources::Load<engine::GameObject>(
        JourneyFighterAppearance::MeshResourcesPath(character.fighter.Get()));
  }
  return character.modelPrefab.Get();
}

// The character is taken by value because the routine goes on after Show has returned, when the
// caller's object may be gone.
engine::Routine JourneyFighterPreviewRig::LoadRoutine(JourneyCharacterRef character, int token) {
  engine::GameObject* templ = nullptr;
  if (character.source == JourneyCharacterSource::Fighter) {
    auto request = engine::Resources::LoadAsync<engine::GameObject>(
        JourneyFighterAppearance::MeshResourcesPath(character.fighter.Get()));
    co_await request;
    templ = request->Asset();
  } else {
    templ = character.modelPrefab.Get();
  }
  // Cleared before spawning, because a CharacterReady listener may call Show again, and
  // StopLoading would then stop the very routine that is running.
  loading_ = {};
  if (token == loadToken_) SpawnNow(character, templ, token);
}

void JourneyFighterPreviewRig::StopLoading() {
  if (loading_) StopRoutine(loading_);
  loading_ = {};
}

void JourneyFighterPreviewRig::SpawnNow(const JourneyCharacterRef& character, engine::GameObject* templ, int token) {
  if (token != loadToken_) return;
  const bool fighter = character.source == JourneyCharacterSource::Fighter;
  // A missing model empties the rig, whereas an exception further down leaves the previous
  // character in place.
  if (templ == nullptr) {
    ClearCharacter();
    lastError_ = fighter ? "Model 'Resources/" + JourneyFighterAppearance::MeshResourcesPath(character.fighter.Get()) +
                               "' not found."
                         : std::string("Model prefab missing.");
    RaiseReady(false);
    return;
  }
  engine::GameObject* holder = engine::GameObject::Create("JRNY_Staging");
  // The instance is created below an inactive parent, so it stays inactive until its gameplay
  // components are gone and its look is set.
  holder->SetActive(false);
  holder->GetTransform().SetParent(&GetTransform(), false);
  // Kept local until the build succeeds; ClearCharacter empties ownedMaterials_ and would drop
  // these along with the old ones.
  JourneyFighterAppearance::Materials copies;
  engine::GameObject* instance = nullptr;
  engine::Animator* animator = nullptr;
  try {
    instance = engine::Object::Instantiate(templ, &holder->GetTransform());
    instance->SetName("JRNY_Character (" + templ->Name() + ")");
    StripGameplayComponents(*instance);
    if (fighter) {
      std::optional<std::string> warning;
      // A failed look is only a warning: the character still appears, with its default materials.
      JourneyFighterAppearance::Apply(instance, character.fighter.Get(), copies, warning);
      lastWarning_ = warning;
    }
    instance->SetActive(true);
    // An animator on the root wins over one further down.
    animator = instance->GetComponent<engine::Animator>();
    if (animator == nullptr) animator = instance->GetComponentInChildren<engine::Animator>(true);
    if (animator != nullptr) {
      animator->SetFireEvents(false);
      // The character's own controller comes first, then the profile's idle controller if it is
      // named and loads, then the default one. The load attempt is part of the condition.
      if (character.animatorOverride) {
        animator->SetController(character.animatorOverride);
      } else if (!(profile_ && !profile_->idleController.empty() &&
                   animator->LoadController(profile_->idleController))) {
        animator->LoadController(DefaultIdleControllerPath);
      }
      animator->SetApplyRootMotion(false);
      animator->SetCullingMode(engine::Animator::CullingMode::AlwaysAnimate);
      animator->SetUpdateMode(engine::Animator::UpdateMode::Normal);
    }
  } catch (const std::exception& e) {
    copies.clear();
    // The instance is still a child of the holder and goes with it.
    engine::Object::DestroyImmediate(holder);
    lastError_ = std::string("Could not build the preview: ") + e.what();
    RaiseReady(false);
    return;
  }
  ClearCharacter();
  ownedMaterials_ = std::move(copies);
  characterHeightScale_ = 1.0f;
  if (const FighterStats* stats = fighter ? character.fighter.Get() : nullptr;
      stats != nullptr && (!profile_ || profile_->applyFighterHeight)) {
    // 182.5 is the height shown at factor 1. A height of 200 gives about 1.1, while 140 gives 0.77
    // and is raised to 0.8.
    characterHeightScale_ = std::clamp(static_cast<float>(stats->Height) / 182.5f, 0.8f, 1.2f);
  }
  // Without a profile of its own the character gets the default back, so the previous character's
  // profile does not linger.
  UseProfile(character.renderProfile ? character.renderProfile : defaultProfile_);
  // The instance must leave the holder before the holder is destroyed, or it would be destroyed
  // with it.
  instance->GetTransform().SetParent(pivot_.Get(), false);
  characterInstance_ = instance;
  characterAnimator_ = animator;
  JourneyFighterAppearance::DestroySafe(holder);
  // Needed even after UseProfile, which returns early for an unchanged profile and otherwise ran
  // before the new instance was set.
  ApplyProfile();
  if (animator != nullptr && animator->IsActiveAndEnabled() && profile_ && profile_->randomStartTime) {
    // A random step of 0 to 2 into the idle animation, so rigs shown side by side need not move in
    // step.
    animator->Advance(engine::Random::Range(0.0f, 2.0f));
  }
  RaiseReady(true);
}

void JourneyFighterPreviewRig::StripGameplayComponents(engine::GameObject& instance) {
  // A script that another one on the same object requires cannot go first. Going backwards often
  // removes the dependent one earlier; where it does not, the required script is refused and goes
  // in the next pass. After four passes any that remain are left in place.
  for (int pass = 0; pass < 4; ++pass) {
    std::vector<engine::Component*> scripts;
    for (engine::Component* c : instance.GetComponentsInChildren<engine::Component>(true)) {
      if (!c->Type().engineDefined) scripts.push_back(c);
    }
    if (scripts.empty()) break;
    for (auto it = scripts.rbegin(); it != scripts.rend(); ++it) {
      if (CanRemove(**it)) engine::Object::DestroyImmediate(*it);
    }
  }
  // Joints go before the rigidbodies they are attached to.
  DestroyAll<engine::Joint>(instance);
  DestroyAll<engine::Rigidbody>(instance);
  DestroyAll<engine::Collider>(instance);
  DestroyAll<engine::AudioSource>(instance);
}

bool JourneyFighterPreviewRig::CanRemove(const engine::Component& component) {
  for (const engine::Component* other : component.GetGameObject().GetComponents<engine::Component>()) {
    if (other != &component && other->Type().Requires(component)) return false;
  }
  return true;
}

void JourneyFighterPreviewRig::ClearCharacter() {
  if (engine::GameObject* instance = characterInstance_.Get()) {
    // Destruction waits for the end of the frame, so the old character is hidden now and does not
    // overlap the new one.
    instance->SetActive(false);
    JourneyFighterAppearance::DestroySafe(instance);
  }
  characterInstance_ = nullptr;
  characterAnimator_ = nullptr;
  ownedMaterials_.clear();
}

void JourneyFighterPreviewRig::RaiseReady(bool ok) {
  CharacterReady.Invoke(ok);
}

void JourneyFighterPreviewRig::UseProfile(Profile value) {
  // Profiles are compared by pointer, so passing the same object again after editing it applies
  // nothing.
  if (!value || value == profile_) return;
  profile_ = std::move(value);
  ApplyProfile();
  // The new profile may ask for another sample count. The requested size is kept as it is until
  // the next SetTargetSize.
  if (texture_) EnsureTexture();
}

void JourneyFighterPreviewRig::SetDefaultProfile(Profile value) {
  if (!value) return;
  // This must run while defaultProfile_ still holds the old default, as the comparison tells
  // whether the rig is using it. A rig showing a character's own profile keeps that one.
  if (profile_ == defaultProfile_) UseProfile(value);
  defaultProfile_ = std::move(value);
}

void JourneyFighterPreviewRig::Dispose() {
  // Makes any load still on its way out of date. The place in the grid is given back later, in
  // OnDestroy.
  ++loadToken_;
  StopLoading();
  ClearCharacter();
  ReleaseTexture();
  JourneyFighterAppearance::DestroySafe(&GetGameObject());
}

void JourneyFighterPreviewRig::LateUpdate() {
  engine::Camera* cam = cam_.Get();
  if (cam == nullptr || !profile_ || !texture_) return;
  const int n = profile_->renderEveryNthFrame;
  // With n = 3 the camera draws on frames 0, 3, 6 and so on, and the texture keeps its last
  // picture in between. At 1 or less it draws every frame.
  cam->SetEnabled(n <= 1 || engine::Time::FrameCount() % n == 0);
}

void JourneyFighterPreviewRig::OnEnable() {
  // A rig without a texture keeps its camera off.
  if (engine::Camera* cam = cam_.Get()) cam->SetEnabled(texture_ != nullptr);
}

void JourneyFighterPreviewRig::OnDisable() {
  // A load stopped here raises no CharacterReady, and enabling the rig does not resume it; that
  // takes another Show.
  StopLoading();
  if (engine::Camera* cam = cam_.Get()) cam->SetEnabled(false);
}

void JourneyFighterPreviewRig::OnDestroy() {
  // Repeats the clean-up for rigs destroyed without Dispose. After Dispose it finds nothing left,
  // since both calls below accept an empty rig.
  ++loadToken_;
  ClearCharacter();
  ReleaseTexture();
  // Lowers the count by one, so a place shared by two rigs stays taken until both are gone.
  if (slot_ >= 0) {
    int& held = engine::Engine::CurrentService<RigSlots>().held[static_cast<std::size_t>(slot_)];
    held = std::max(held - 1, 0);
  }
}

}  // namespace game
