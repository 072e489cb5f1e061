/*
 * Turns saved option numbers into what the player sees: each Calc method takes a value, sets the
 * menu's label and switches the matching objects, for the greater part in the fight scene alone.
 * Start fills in missing preferences, reads them into the counters and applies them, finding the
 * arena's parts before the settings that need them. On-off options save 1 for off and 2 for on, so
 * 0 can mean not set; the camera uses 0 and 1 instead. Apart from this, the render scale follows
 * the saved quality in the listed scenes and is 1.0 elsewhere.
 */
#include "game/shell/AI_Options.h"

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/fight/HealthScript.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/TouchScript.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/Ending.h"
#include "game/shell/FirstFight.h"

namespace game {

namespace {

void LogIncorrect() {
  engine::Log::Info("Incorrect intelligence level.");
}

// An empty reference is skipped, so the Calc methods can name objects that the current arena or
// scene does not have.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) {
    go->SetActive(active);
  }
}

// 1 is off and any other number on, so the callers rule out values other than 1 and 2 first.
const char* OnOff(std::int32_t v) {
  return v == 1 ? "OFF" : "ON";
}

}  // namespace

// The value to use where nothing is saved. With 1 the frame setting is 30FPS and the camera BACK;
// with 2 the crowd, props, referee and post-processing are on and the attack input is TOUCH. An
// unknown key gives 0.
std::int32_t AI_Options::DefaultOf(const std::string& key) {
  if (key == "Options_FramesSetting" || key == "Options_ShadowSetting" || key == "Options_FPSSettings" ||
      key == "Options_CamSettings") {
    return 1;
  }
  if (key == "Options_CrowdSettings" || key == "Options_PropsSettings" || key == "Options_RefSettings" ||
      key == "Options_PostProcessing" || key == "Options_AttackInput") {
    return 2;
  }
  return 0;
}

std::int32_t AI_Options::OptionValue(const std::string& key) {
  auto& prefs = Stores::Prefs();
  // For the camera 0 is a real choice, SIDE, so it takes HasKey to tell it from an unset one. For
  // the other keys 0 counts as unset: a stored 0 for the crowd gives 2, while a stored 0 for the
  // camera stays 0.
  if (key == "Options_CamSettings") {
    return prefs.HasKey(key) ? prefs.GetInt(key, 0) : 1;
  }
  const std::int32_t stored = prefs.GetInt(key, 0);
  return stored == 0 ? DefaultOf(key) : stored;
}

bool AI_Options::InFightScene() {
  return engine::SceneManager::ActiveSceneName() == FirstFight::GameScene;
}

// The round timer sits on the fight's controller object, which makes it the way to the fight's
// other components. Null, outside the fight scene or without a timer, tells the callers to leave
// the fight alone.
engine::GameObject* AI_Options::FightController() const {
  RoundTimer* timer = RoundTimer_S.Get();
  return InFightScene() && timer != nullptr ? &timer->GetGameObject() : nullptr;
}

// The order counts. Preferences are filled in before they are read, and shadows, props and crowd
// come last because they act on arena objects found in between; applied earlier, they would meet
// empty references.
void AI_Options::Start() {
  auto& prefs = Stores::Prefs();
  for (const char* key :
       {"Options_FramesSetting", "Options_ShadowSetting", "Options_CrowdSettings", "Options_PropsSettings",
        "Options_RefSettings", "Options_PostProcessing", "Options_AttackInput", "Options_FPSSettings"}) {
    if (prefs.GetInt(key, 0) == 0) {
      prefs.SetInt(key, DefaultOf(key));
    }
  }
  framesCounter = prefs.GetInt("Options_FramesSetting", 1);
  framesText = framesCounter == 2 ? "60FPS" : "30FPS";
  ShadowCounter = prefs.GetInt("Options_ShadowSetting", 1);
  // Kept out of the loop above, which would take a saved 0, SIDE, for unset and turn it into 1,
  // BACK.
  if (!prefs.HasKey("Options_CamSettings")) {
    prefs.SetInt("Options_CamSettings", 1);
  }
  camCounter = prefs.GetInt("Options_CamSettings", 1);
  propsCounter = prefs.GetInt("Options_PropsSettings", 2);
  crowdCounter = prefs.GetInt("Options_CrowdSettings", 2);
  refCounter = prefs.GetInt("Options_RefSettings", 2);
  fpsCounter = prefs.GetInt("Options_FPSSettings", 1);
  postFXCounter = prefs.GetInt("Options_PostProcessing", 2);
  attackInputCounter = prefs.GetInt("Options_AttackInput", 2);

  CalcPostFX(postFXCounter);
  CalcAttackInput(attackInputCounter);
  CalcCam(camCounter);
  CalcRef(refCounter);

  if (engine::GameObject* controller = FightController()) {
    Arena_Script* arena = controller->GetComponent<Arena_Script>();
    if (engine::GameObject* location = arena != nullptr ? arena->currentLocation.Get() : nullptr) {
      auto find = [&](const char* name, engine::Ref<engine::GameObject>& into) {
        if (engine::Transform* t = TransformDeepChildExtension::FindDeepChild(location->GetTransform(), name)) {
          into = &t->GetGameObject();
        }
      };
      find("CROWD", currentCrowd);
      find("LOW_POLY_CROWD", currentLowCrowd);
      find("_PROPS", arenaProps);
      find("2D_ARENA_CROWD", current2DArenaCrowd);
      find("MAIN_ARENA_DIRECTIONAL_LIGHT", brawlingLights);
      if (engine::GameObject* lightObject = brawlingLights.Get()) {
        // Remembers the kind of shadow the light came with, while it still has it. CalcShadows may
        // set the light to None, and the kind is needed to bring the shadow back. A light without
        // shadows leaves the field as it was.
        if (auto* light = lightObject->GetComponent<engine::Light>();
            light != nullptr && light->Shadows() != engine::LightShadows::None) {
          brawlingLightShadows = static_cast<std::int32_t>(light->Shadows());
        }
      }
    }
  }
  CalcShadows(ShadowCounter);
  CalcProps(propsCounter);
  CalcCrowd(crowdCounter);
}

void AI_Options::CalcShadows(std::int32_t v) {
  if (v != 1 && v != 2) {
    LogIncorrect();
    return;
  }
  Shadow_Text = OnOff(v);
  if (Mainlight) {
    SetActive(Mainlight, v == 1);
    SetActive(NO_ShadowLight, v == 2);
  }
  // An arena with its own directional light takes precedence: whatever the block above did, both
  // general lights go off and the setting acts on the arena light's shadows instead.
  if (brawlingLights) {
    SetActive(Mainlight, false);
    SetActive(NO_ShadowLight, false);
    SetActive(brawlingLights, true);
    SetBrawlingLightShadows(v == 2);
  }
}

void AI_Options::SetBrawlingLightShadows(bool on) {
  engine::GameObject* lightObject = brawlingLights.Get();
  auto* light = lightObject != nullptr ? lightObject->GetComponent<engine::Light>() : nullptr;
  if (light != nullptr) {
    light->SetShadows(on ? static_cast<engine::LightShadows>(brawlingLightShadows) : engine::LightShadows::None);
  }
}

void AI_Options::CalcCrowd(std::int32_t v) {
  // 3 is let through without a log and leaves everything as it is, label included.
  if (v == 3) {
    return;
  }
  if (v != 1 && v != 2) {
    LogIncorrect();
    return;
  }
  CrowdText = OnOff(v);
  // The label is set before this check, so it also changes in scenes without a fight.
  if (!InFightScene()) {
    return;
  }
  SetActive(additionalStaff, v == 2);
  SetActive(current2DArenaCrowd, v == 2);
  SetActive(currentCrowd, v == 2);
  // The low-poly crowd is off for both values.
  SetActive(currentLowCrowd, false);
}

void AI_Options::CalcProps(std::int32_t v) {
  if (v != 1 && v != 2) {
    LogIncorrect();
    return;
  }
  PropsText = OnOff(v);
  if (!InFightScene()) {
    return;
  }
  SetActive(additionalProps, v == 2);
  SetActive(arenaProps, v == 2);
}

void AI_Options::CalcRef(std::int32_t v) {
  if (v != 1 && v != 2) {
    LogIncorrect();
    return;
  }
  RefText = OnOff(v);
  if (!InFightScene()) {
    return;
  }
  // Off takes effect at once. On goes through the routine, because the director can rule the
  // referee out.
  if (v == 1) {
    SetActive(referee, false);
  } else {
    StartRoutine(CheckIfRefereeShouldExist(0.0f));
  }
}

engine::Routine AI_Options::CheckIfRefereeShouldExist(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  engine::GameObject* controller = FightController();
  StartScript* director = controller != nullptr ? controller->GetComponent<StartScript>() : nullptr;
  // blockRef outranks the saved option: the referee stays away and refHintBG is shown. The
  // director is looked up after the wait, so the answer fits the scene at that moment.
  if (director != nullptr && director->blockRef) {
    SetActive(referee, false);
    SetActive(refHintBG, true);
    co_return;
  }
  SetActive(referee, Stores::Prefs().GetInt("Options_RefSettings", 0) != 0);
  SetActive(refHintBG, false);
}

void AI_Options::CalcPostFX(std::int32_t v) {
  postProcessingText = v == 1 ? "OFF" : "ON";
  engine::GameObject* fightController = FightController();
  if (fightController == nullptr) {
    return;
  }
  if (Controller* controls = fightController->GetComponent<Controller>()) {
    if (engine::GameObject* allCams = controls->allCamsGO.Get()) {
      if (auto* volume = allCams->GetComponent<engine::PostProcessVolume>()) {
        volume->SetEnabled(v != 1);
      }
    }
  }
  for (engine::Camera* camera : engine::Object::FindObjectsOfType<engine::Camera>(true)) {
    // Each camera's own setting is noted the first time it is met, before it is overwritten.
    // Turning the option on therefore restores that setting and does not force the effect: a
    // camera that began without post-processing stays without it at 2.
    auto known = std::find_if(cameraPostProcessing.begin(), cameraPostProcessing.end(),
                              [camera](const auto& entry) { return entry.first.Get() == camera; });
    if (known == cameraPostProcessing.end()) {
      cameraPostProcessing.emplace_back(camera, camera->PostProcessing());
      known = std::prev(cameraPostProcessing.end());
    }
    camera->SetPostProcessing(v == 1 ? false : known->second);
  }
}

void AI_Options::CalcAttackInput(std::int32_t v) {
  attackInputText = v == 1 ? "BUTTONS" : "TOUCH";
  engine::GameObject* controller = FightController();
  if (controller == nullptr) {
    return;
  }
  if (TouchScript* touch = controller->GetComponent<TouchScript>()) {
    touch->No_Tutorial_Punches = v == 1;
  }
  for (const auto& button : attackButtons) {
    SetActive(button, v == 1);
  }
}

void AI_Options::CalcCam(std::int32_t v) {
  if (v != 0 && v != 1) {
    LogIncorrect();
    return;
  }
  // postFXText holds the camera's label; the one for post-processing is postProcessingText.
  postFXText = v == 0 ? "SIDE" : "BACK";
  engine::GameObject* controller = FightController();
  if (controller == nullptr) {
    return;
  }
  Controller* controls = controller->GetComponent<Controller>();
  StartScript* director = controller->GetComponent<StartScript>();
  Ending* ending = controller->GetComponent<Ending>();
  if (controls == nullptr) {
    return;
  }
  engine::Ref<engine::GameObject> cam = v == 0 ? controls->sideCam : controls->backCam;
  if (director != nullptr) {
    // The old camera goes off while MainCamera still refers to it; after the assignment below
    // there would be no hold on it and two cameras could be on. Without matchCam just the
    // references change and no camera is switched.
    if (director->matchCam) {
      SetActive(director->MainCamera, false);
    }
    director->MainCamera = cam;
  }
  if (ending != nullptr) {
    ending->MainCamGO = cam;
  }
  if (director != nullptr && director->matchCam && cam) {
    if (CameraScript* camScript = cam->GetComponent<CameraScript>()) {
      camScript->SetEnabled(true);
    }
    cam->SetActive(true);
  }
  if (director != nullptr) {
    // The fighters' health scripts and the ending keep camera references of their own, so each has
    // to be given the new one.
    for (const auto& fighter : {director->Player1, director->Player2}) {
      if (engine::GameObject* go = fighter.Get()) {
        if (HealthScript* health = go->GetComponent<HealthScript>()) {
          health->MainCamGO = cam;
        }
      }
    }
  }
}

void AI_Options::OpenUI() {
  SetActive(UI_Border, true);
  engine::GameObject* controller = FightController();
  SpawnScript* setUp = controller != nullptr ? controller->GetComponent<SpawnScript>() : nullptr;
  // Freezes the game while the menu is open, except in multiplayer, where time runs on. Without a
  // fight controller there is no spawn script to ask, and time stops as well.
  engine::Time::SetTimeScale(setUp != nullptr && setUp->MultiplayerBool ? 1.0f : 0.0f);
}

void AI_Options::CloseUI() {
  engine::Time::SetTimeScale(1.0f);
  SetActive(UI_Border, false);
}

const std::vector<std::string>& AI_Options::ScaledScenes() {
  static const std::vector<std::string> scenes{"MMA_GameScene",
                                               "Tutorial",
                                               "CelebrationScene",
                                               "Celebration BRAWLING",
                                               "Celebration WAR ZONE",
                                               "Celebration PRISON",
                                               "CelebrationScene_Multiplayer",
                                               "GRAND FINAL CELEBRATION"};
  return scenes;
}

void AI_Options::ApplyRenderScaleOnSceneLoad() {
  engine::SceneManager::AddSceneLoadedListener([](const engine::Scene& scene, engine::LoadSceneMode mode) {
    // An additive load leaves the scale alone, and so does a load before the stores are ready,
    // when the quality cannot be read yet. A scene off the list goes back to 1.0, or it would keep
    // the last fight's scale.
    if (mode != engine::LoadSceneMode::Single || !Stores::Ready()) return;
    EnsureQualitySetting();
    SetRenderScale(IsScaledScene(scene.name) ? RenderScaleFor(Stores::Prefs().GetInt("Options_QualitySetting")) : 1.0f);
  });
}

void AI_Options::EnsureQualitySetting() {
  auto& prefs = Stores::Prefs();
  if (prefs.GetInt("Options_QualityVersion") <= 1) {
    // Shifts values saved under version 1 or lower down by one: 3 becomes 2 and 2 becomes 1. Both
    // tests use the number read here, so a 3 is not shifted twice. Saving version 2 keeps this
    // from running again.
    const std::int32_t quality = prefs.GetInt("Options_QualitySetting");
    if (quality == 3) prefs.SetInt("Options_QualitySetting", 2);
    if (quality == 2) prefs.SetInt("Options_QualitySetting", 1);
    prefs.SetInt("Options_QualityVersion", 2);
  }
  if (prefs.GetInt("Options_QualitySetting") == 0) {
    prefs.SetInt("Options_QualitySetting", IsLowEndDevice() ? QualityMedium : QualityHigh);
  }
}

bool AI_Options::IsLowEndDevice() {
  const engine::DeviceInfo& device = engine::Services::Device();
  // Either sign is enough. Exactly 4096 MB still counts as low-end; 6144 MB does so just with a
  // PowerVR chip.
  return device.systemMemorySizeMb <= 4096 || device.graphicsDeviceName.find("PowerVR") != std::string::npos;
}

float AI_Options::RenderScaleFor(std::int32_t quality) {
  switch (quality) {
    case QualityMedium:
      return MediumRenderScale;
    case QualityLow:
      return LowRenderScale;
    case QualityUltra:
      return UltraRenderScale;
    // QualityHigh lands here, and so does any number that is not a known quality.
    default:
      return HighRenderScale;
  }
}

bool AI_Options::IsScaledScene(const std::string& sceneName) {
  const auto& scenes = ScaledScenes();
  return std::find(scenes.begin(), scenes.end(), sceneName) != scenes.end();
}

void AI_Options::SetRenderScale(float scale) {
  engine::RenderSettings::SetRenderScale(scale);
}

// The scale asked for counts in a listed scene; elsewhere the picture stays at 1.0.
void AI_Options::SetQualityRenderScale(float scale) {
  SetRenderScale(IsScaledScene(engine::SceneManager::ActiveSceneName()) ? scale : 1.0f);
}

}  // namespace game
