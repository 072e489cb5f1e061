#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Vector3.h"
#include "engine/ui/UiEvent.h"
#include "game/story/JourneyCharacterRef.h"
#include "game/story/JourneyFighterAppearance.h"
#include "game/story/JourneyFighterRenderProfile.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace engine {
class RenderTexture;
class Transform;
}  // namespace engine

namespace game {

// The off-screen studio of the story screens: a pivot for one character model, a camera, three
// spot lights and the render texture the camera draws into, far below the scene. It loads the
// character's model, strips what could play, collide or sound, dresses a fighter in its look,
// poses it with an idle animation and frames it by a render profile; a newer request always wins
// over an older one still loading.
class JourneyFighterPreviewRig : public engine::Component {
 public:
  using Profile = std::shared_ptr<JourneyFighterRenderProfile>;
  static constexpr const char* DefaultIdleControllerPath = "Animators/SelectionAnimP1";
  static constexpr float SlotSpacing = 25.0f;
  static constexpr engine::Vector3 DefaultOrigin{0, -40, 0};
  static constexpr int Slots = 16;

  engine::UiEvent<std::shared_ptr<engine::RenderTexture>> TextureChanged;
  engine::UiEvent<bool> CharacterReady;

  static JourneyFighterPreviewRig* Create(const std::string& label, Profile profile);
  static JourneyFighterPreviewRig* Create(const std::string& label, Profile profile, engine::Vector3 origin);

  void SetTargetSize(int width, int height);
  void Show(const JourneyCharacterRef* character);
  void UseProfile(Profile value);
  void SetDefaultProfile(Profile value);
  void Dispose();

  const std::shared_ptr<engine::RenderTexture>& Texture() const { return texture_; }
  bool HasCharacter() const { return characterInstance_.Get() != nullptr; }
  bool IsLoading() const { return static_cast<bool>(loading_); }
  const std::optional<std::string>& LastError() const { return lastError_; }
  const std::optional<std::string>& LastWarning() const { return lastWarning_; }
  const Profile& CurrentProfile() const { return profile_; }
  engine::Camera* PreviewCamera() const { return cam_.Get(); }
  engine::GameObject* CharacterInstance() const { return characterInstance_.Get(); }
  engine::Animator* CharacterAnimator() const { return characterAnimator_.Get(); }
  float CharacterHeightScale() const { return characterHeightScale_; }
  int Slot() const { return slot_; }
  int RequestedWidth() const { return requestedWidth_; }
  int RequestedHeight() const { return requestedHeight_; }
  const JourneyFighterAppearance::Materials& OwnedMaterials() const { return ownedMaterials_; }

  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Script components go first, a required one after those that require it, then joints,
  // bodies, colliders and audio sources.
  static void StripGameplayComponents(engine::GameObject& instance);
  static bool CanRemove(const engine::Component& component);

 private:
  void Build(Profile value);
  engine::Light* MakeLight(const std::string& name);
  void ApplyProfile();
  void PlaceLight(engine::Light* light, const JourneyFighterRenderProfile::LightSetup* setup, engine::Vector3 target,
                  float orbit);
  void EnsureTexture();
  void ReleaseTexture();
  void ClearCharacter();
  void RaiseReady(bool ok);
  engine::GameObject* LoadModelPrefabSync(const JourneyCharacterRef& character) const;
  engine::Routine LoadRoutine(JourneyCharacterRef character, int token);
  void SpawnNow(const JourneyCharacterRef& character, engine::GameObject* templ, int token);
  void StopLoading();

  Profile profile_;
  Profile defaultProfile_;
  engine::Ref<engine::Camera> cam_;
  engine::Ref<engine::Light> keyLight_;
  engine::Ref<engine::Light> fillLight_;
  engine::Ref<engine::Light> rimLight_;
  engine::Ref<engine::Transform> pivot_;
  engine::Ref<engine::GameObject> characterInstance_;
  engine::Ref<engine::Animator> characterAnimator_;
  float characterHeightScale_ = 1.0f;
  JourneyFighterAppearance::Materials ownedMaterials_;
  std::shared_ptr<engine::RenderTexture> texture_;
  int requestedWidth_ = 512;
  int requestedHeight_ = 1024;
  engine::RoutineHandle loading_;
  int loadToken_ = 0;
  std::optional<std::string> lastError_;
  std::optional<std::string> lastWarning_;
  int slot_ = -1;
};

}  // namespace game
