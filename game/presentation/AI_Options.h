#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace game {

class RoundTimer;

// The options component: reads the "Options_*" preferences (0 = unset selects the default),
// applies them (the fight scene's objects only in the fight scene; frame rate, counter display,
// music and sound everywhere) and shows each option's value on the options panel's labels.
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
  // The quality button's order: LOW, MEDIUM, HIGH, ULTRA.
  static const std::vector<std::int32_t>& QualityOrder();
  // The name of the kept music loop object.
  static constexpr const char* MusicLoopName = "LoopSound(Clone)";
  // "render scale 0.75, volume 1, music on": what a scene came up with.
  static std::string SceneSettingsLine();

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

  static void RegisterMethods(engine::MethodTable& table);
  void Start() override;

  // Apply operations, one per option; each sets its label.
  void CalcSettings(std::int32_t quality);
  void CalcFrames(std::int32_t settingsInt);
  void CalcFPS(std::int32_t settingsInt);
  void CalcShadows(std::int32_t settingsInt);
  void CalcCrowd(std::int32_t settingsInt);
  void CalcProps(std::int32_t settingsInt);
  void CalcRef(std::int32_t settingsInt);
  void CalcPostFX(std::int32_t settingsInt);
  void CalcAttackInput(std::int32_t settingsInt);
  void CalcCam(std::int32_t camint);
  void CalcMusic(std::int32_t settingsInt);
  void CalcSound(std::int32_t settingsInt);
  // The sound option on the listener: 0 -> volume 1, 1 -> volume 0; false (logged) for others.
  static bool ApplySoundSetting(std::int32_t settingsInt);

  // The named settings the apply operations select.
  void HIGH();
  void Medium();
  void Low();
  void Ultra();
  void FPS_30();
  void FPS_60();
  void RefON();
  void RefOFF();
  void FPS_ON();
  void FPS_OFF();
  void HIGH_Props();
  void Low_Props();
  void HIGH_Crowd();
  void Low_Crowd();
  // The crowd's "LOW": the low-poly and flat crowds instead of the full one.
  void Medium_Crowd();

  // Panel buttons: each steps its option, stores it and applies it.
  void SetQuality();
  void FramesBtn();
  void FPSBtn();
  void ShadowBtn();
  void CrowdBtn();
  void RefBtn();
  void PropsBtn();
  void PostFXBtn();
  void ButtonLayoutBtn();
  void MusicBtn();
  void CamBtn();
  void Sound_Btn();
  // The running round's clock at 300 times speed (a development button).
  void EndRound();

  // Opens the panel; in a fight it pauses unless the fight is a multiplayer one. Without a
  // fight set-up the time scale is left alone.
  void OpenUI();
  void CloseUI();
  // The shadow type of the brawling light: its own (hard or soft) when on, none when off.
  void SetBrawlingLightShadows(bool on);
  // After waitTime (at least until the next frame): the referee is hidden with its hint while
  // the director blocks it, else shown exactly when "Options_RefSettings" is set.
  engine::Routine CheckIfRefereeShouldExist(float waitTime);

  engine::Ref<engine::GameObject> UI_Border;
  engine::Ref<engine::Text> framesText, QualityText, fpsText, Shadow_Text, CrowdText, PropsText, RefText,
      postProcessingText, attackInputText, postFXText, Music_Text, Sound_Text;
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
  // The frames-per-second display of the kept counter object, when there is one.
  engine::Ref<engine::GameObject> fpsLog;
  // The music loop, found by name when the music option is applied.
  engine::Ref<engine::GameObject> Music_SceneGO;
  // Each camera's own post-processing flag, taken the first time the camera is seen.
  std::vector<std::pair<engine::Ref<engine::Camera>, bool>> cameraPostProcessing;
  // The shadow type to restore on the brawling light (0 none, 1 hard, 2 soft).
  std::int32_t brawlingLightShadows = 1;

 private:
  // The fight controller object (the round clock's), set only in the fight scene.
  // The active scene is the fight scene "MMA_GameScene".
  static bool InFightScene();
  engine::GameObject* FightController() const;
  // Stores a stepped value and applies it; the transcript shows the label it left.
  void Step(std::int32_t& counter, const char* key, std::int32_t value, void (AI_Options::*apply)(std::int32_t),
            const engine::Ref<engine::Text>& label, const char* option);
};

}  // namespace game
