#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
}

namespace game {

class RoundTimer;

// The options component: reads the "Options_*" preferences (0 = unset selects the default)
// and applies them to the fight scene. Labels are kept as the texts the panel shows.
class AI_Options : public engine::Component {
 public:
  // An option's value with a stored 0 (or an absent key) replaced by its default;
  // "Options_CamSettings" takes 1 only when absent.
  static std::int32_t OptionValue(const std::string& key);
  // The default of an option key, 0 for a key without one.
  static std::int32_t DefaultOf(const std::string& key);

  // The render scale by quality and the scenes that use it.
  static constexpr std::int32_t QualityHigh = 1, QualityMedium = 2, QualityLow = 3, QualityUltra = 4;
  static constexpr float UltraRenderScale = 1.0f, HighRenderScale = 0.75f, MediumRenderScale = 0.4f,
                         LowRenderScale = 0.25f;
  static const std::vector<std::string>& ScaledScenes();

  // Start-up hook: a scene-loaded handler that keeps the render scale right on every single
  // scene load, also without an options component.
  static void ApplyRenderScaleOnSceneLoad();
  // Migrates an old quality numbering once and fills in the first-run quality.
  static void EnsureQualitySetting();
  static bool IsLowEndDevice();
  static float RenderScaleFor(std::int32_t quality);
  static bool IsScaledScene(const std::string& sceneName);
  static void SetRenderScale(float scale);
  // The given scale in the scaled scenes, full scale elsewhere.
  static void SetQualityRenderScale(float scale);

  void Start() override;

  void CalcShadows(std::int32_t settingsInt);
  void CalcCrowd(std::int32_t settingsInt);
  void CalcProps(std::int32_t settingsInt);
  void CalcRef(std::int32_t settingsInt);
  void CalcPostFX(std::int32_t settingsInt);
  void CalcAttackInput(std::int32_t settingsInt);
  void CalcCam(std::int32_t camint);
  void CloseUI();
  // The shadow type of the brawling light: its own (hard or soft) when on, none when off.
  void SetBrawlingLightShadows(bool on);
  void OpenUI();
  // After waitTime (at least until the next frame): the referee is hidden with its hint while
  // the director blocks it, else shown exactly when "Options_RefSettings" is set.
  engine::Routine CheckIfRefereeShouldExist(float waitTime);

  engine::Ref<engine::GameObject> UI_Border;
  std::string framesText, QualityText, fpsText, Shadow_Text, CrowdText, PropsText, RefText, postProcessingText,
      attackInputText, postFXText, Music_Text, Sound_Text;
  std::vector<engine::Ref<engine::GameObject>> attackButtons;
  engine::Ref<engine::GameObject> referee;
  engine::Ref<engine::GameObject> refHintBG;
  engine::Ref<engine::GameObject> additionalProps;
  engine::Ref<engine::GameObject> additionalStaff;
  engine::Ref<engine::GameObject> Mainlight;
  engine::Ref<engine::GameObject> NO_ShadowLight;
  engine::Ref<engine::GameObject> brawlingLights;
  engine::Ref<RoundTimer> RoundTimer_S;

  std::int32_t QualityCounter = 0, framesCounter = 0, fpsCounter = 0, ShadowCounter = 0, crowdCounter = 0,
               propsCounter = 0, refCounter = 0, postFXCounter = 0, attackInputCounter = 0, camCounter = 0,
               MusicCounter = 0, SoundCounter = 0;
  engine::Ref<engine::GameObject> currentCrowd;
  engine::Ref<engine::GameObject> currentLowCrowd;
  engine::Ref<engine::GameObject> current2DArenaCrowd;
  engine::Ref<engine::GameObject> arenaProps;
  // Each camera's own post-processing flag, taken the first time the camera is seen.
  std::vector<std::pair<engine::Ref<engine::Camera>, bool>> cameraPostProcessing;
  // The shadow type to restore on the brawling light (0 none, 1 hard, 2 soft).
  std::int32_t brawlingLightShadows = 1;

 private:
  // The fight controller object (the round clock's), set only in the fight scene.
  engine::GameObject* FightController() const;
};

}  // namespace game
