/*
 * Turns stored option values into engine settings and scene changes, and steps those values from
 * panel buttons. On start it migrates and fills in the preferences, copies them into counters and
 * runs the apply method of each option. A button press steps one value, stores and applies it, and
 * logs the label that results. Fight components are reached through the object that carries the
 * round clock, which counts as absent outside the fight scene. The render scale also has a second
 * path, a scene-load listener that works without an instance.
 */
#include "game/presentation/AI_Options.h"

#include <algorithm>
#include <iterator>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberFormat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/services/Services.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/FirstFight.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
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
#include "game/shell/FPSCounterKeeper.h"

namespace game {

namespace {

void LogIncorrect() {
  engine::Log::Info("Incorrect intelligence level.");
}

// An object that does not resolve is skipped, so the same apply method serves scenes that hold
// only some of the objects.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) {
    go->SetActive(active);
  }
}

const char* OnOff(std::int32_t v) {
  return v == 1 ? "OFF" : "ON";
}

void SetLabel(const engine::Ref<engine::Text>& label, const char* text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

// "Options: music OFF", as the panel shows it after a press.
void Announce(const char* option, const engine::Ref<engine::Text>& label) {
  // The text is read after the option was applied, so it shows what the apply method left: a
  // rejected value repeats the old text, and a missing label gives "?".
  const engine::Text* t = label.Get();
  Transcript::Current().Add(std::string("Options: ") + option + " " + (t != nullptr ? t->GetText() : "?"));
}

// The panel's step rules: 1 -> 2 -> 1 (0 and anything past 2 give 1), and 0 -> 1 -> 0.
std::int32_t Cycle12(std::int32_t current) {
  // For example 1 gives 2, while 2 gives 3, which is past the end and wraps to 1.
  const std::int32_t next = current + 1;
  return next > 2 ? 1 : next;
}

std::int32_t Cycle01(std::int32_t current) {
  const std::int32_t next = current + 1;
  return next > 1 ? 0 : next;
}

}  // namespace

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
  // The camera option uses 0 for the side view, so a stored 0 must survive and only an absent key
  // selects 1. For other keys a stored 0 is replaced by DefaultOf: an unset crowd option reads as
  // 2.
  if (key == "Options_CamSettings") {
    return prefs.HasKey(key) ? prefs.GetInt(key, 0) : 1;
  }
  const std::int32_t stored = prefs.GetInt(key, 0);
  return stored == 0 ? DefaultOf(key) : stored;
}

bool AI_Options::InFightScene() {
  return engine::SceneManager::ActiveSceneName() == FirstFight::GameScene;
}

// RoundTimer_S only serves to find the object; callers then look up StartScript, Controller,
// Arena_Script and others on it. The scene check makes the result null outside the fight scene
// even when the reference is set, so callers must test it.
engine::GameObject* AI_Options::FightController() const {
  RoundTimer* timer = RoundTimer_S.Get();
  return InFightScene() && timer != nullptr ? &timer->GetGameObject() : nullptr;
}

void AI_Options::RegisterMethods(engine::MethodTable& table) {
  // Added on its own because it takes a value: its pointer type differs from the argumentless
  // handlers in the list below.
  table.Add("CalcPostFX", &AI_Options::CalcPostFX);
  for (const auto& [name, handler] : std::initializer_list<std::pair<const char*, void (AI_Options::*)()>>{
           {"SetQuality", &AI_Options::SetQuality},
           {"FramesBtn", &AI_Options::FramesBtn},
           {"FPSBtn", &AI_Options::FPSBtn},
           {"ShadowBtn", &AI_Options::ShadowBtn},
           {"CrowdBtn", &AI_Options::CrowdBtn},
           {"RefBtn", &AI_Options::RefBtn},
           {"PropsBtn", &AI_Options::PropsBtn},
           {"PostFXBtn", &AI_Options::PostFXBtn},
           {"ButtonLayoutBtn", &AI_Options::ButtonLayoutBtn},
           {"MusicBtn", &AI_Options::MusicBtn},
           {"CamBtn", &AI_Options::CamBtn},
           {"Sound_Btn", &AI_Options::Sound_Btn},
           {"Medium_Crowd", &AI_Options::Medium_Crowd},
           {"OpenUI", &AI_Options::OpenUI},
           {"CloseUI", &AI_Options::CloseUI},
           {"EndRound", &AI_Options::EndRound}}) {
    table.Add(name, handler);
  }
}

// The order matters: preferences are migrated and defaulted before the counters read them, the
// counter display is found before CalcFPS toggles it, and the location's objects are found before
// shadows, props and crowd are applied to them.
void AI_Options::Start() {
  auto& prefs = Stores::Prefs();
  // 1. The screen size, once.
  if (prefs.GetInt("StartResultionX") == 0) prefs.SetInt("StartResultionX", engine::Screen::Width());
  // A zero counts as not yet recorded, so later starts keep the size seen first, even if the
  // screen has changed since.
  if (prefs.GetInt("StartResultionY") == 0) prefs.SetInt("StartResultionY", engine::Screen::Height());
  // 2. The quality key.
  EnsureQualitySetting();
  QualityCounter = prefs.GetInt("Options_QualitySetting");
  // 3. The kept frames-per-second display.
  if (engine::GameObject* counter = engine::GameObject::Find("FPS_CounterGO")) {
    if (auto* keeper = counter->GetComponent<FPSCounterKeeper>()) fpsLog = keeper->fpsHUD;
  }
  // 4.
  CalcSettings(QualityCounter);
  // 5. Stored zeros become the defaults.
  for (const char* key :
       {"Options_FramesSetting", "Options_ShadowSetting", "Options_CrowdSettings", "Options_PropsSettings",
        "Options_RefSettings", "Options_PostProcessing", "Options_AttackInput", "Options_FPSSettings"}) {
    // The camera, music and sound keys are left out of this list because 0 is a valid choice for
    // them.
    if (prefs.GetInt(key, 0) == 0) {
      prefs.SetInt(key, DefaultOf(key));
    }
    // string_view compares the characters; a plain == between two C strings would compare
    // addresses. The frame rate is applied here, once its own default is in place.
    if (std::string_view(key) == "Options_FramesSetting") {
      framesCounter = prefs.GetInt(key);
      CalcFrames(framesCounter);
    }
  }
  // 6.
  ShadowCounter = prefs.GetInt("Options_ShadowSetting", 1);
  if (!prefs.HasKey("Options_CamSettings")) {
    prefs.SetInt("Options_CamSettings", 1);
  }
  camCounter = prefs.GetInt("Options_CamSettings", 1);
  // 7.
  MusicCounter = prefs.GetInt("Options_MusicSetting");
  SoundCounter = prefs.GetInt("Options_SoundSetting");
  CalcMusic(MusicCounter);
  CalcSound(SoundCounter);
  // 8.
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
  CalcFPS(fpsCounter);

  // 9. The current location's crowd, props and light.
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
        // The light's own shadow type is remembered before CalcShadows can set it to none. A light
        // that starts without shadows leaves the field at its initial 1, so switching shadows on
        // gives it type 1.
        if (auto* light = lightObject->GetComponent<engine::Light>();
            light != nullptr && light->Shadows() != engine::LightShadows::None) {
          brawlingLightShadows = static_cast<std::int32_t>(light->Shadows());
        }
      }
    }
  }
  // 10.
  CalcShadows(ShadowCounter);
  CalcProps(propsCounter);
  CalcCrowd(crowdCounter);
}

// The numbers do not follow the quality order: 1 is high, 2 medium, 3 low, 4 ultra. Any other
// value is logged and keeps the present scale, whereas RenderScaleFor answers high for it.
void AI_Options::CalcSettings(std::int32_t quality) {
  switch (quality) {
    case QualityHigh:
      HIGH();
      break;
    case QualityMedium:
      Medium();
      break;
    case QualityLow:
      Low();
      break;
    case QualityUltra:
      Ultra();
      break;
    default:
      LogIncorrect();
  }
}

// The quality methods go through SetQualityRenderScale, so in a scene outside ScaledScenes the
// label changes while the scale is 1. The fight scene gets 0.75 here.
void AI_Options::HIGH() {
  SetQualityRenderScale(HighRenderScale);
  SetLabel(QualityText, "HIGH");
}

void AI_Options::Medium() {
  SetQualityRenderScale(MediumRenderScale);
  SetLabel(QualityText, "MEDIUM");
}

void AI_Options::Low() {
  SetQualityRenderScale(LowRenderScale);
  SetLabel(QualityText, "LOW");
}

void AI_Options::Ultra() {
  SetQualityRenderScale(UltraRenderScale);
  SetLabel(QualityText, "ULTRA");
}

void AI_Options::CalcFrames(std::int32_t v) {
  if (v == 2) {
    FPS_60();
  } else {
    FPS_30();
  }
}

void AI_Options::FPS_30() {
  engine::Application::SetTargetFrameRate(30);
  SetLabel(framesText, "30FPS");
}

void AI_Options::FPS_60() {
  engine::Application::SetTargetFrameRate(60);
  SetLabel(framesText, "60FPS");
}

void AI_Options::CalcFPS(std::int32_t v) {
  if (v == 1) {
    FPS_OFF();
  } else if (v == 2) {
    FPS_ON();
  } else {
    LogIncorrect();
  }
}

void AI_Options::FPS_ON() {
  SetActive(fpsLog, true);
  SetLabel(fpsText, "ON");
}

void AI_Options::FPS_OFF() {
  SetActive(fpsLog, false);
  SetLabel(fpsText, "OFF");
}

// Here 0 is on and 1 is off. The loop object is searched by name on each call, so one created
// since the last call is picked up; when there is none the label still changes.
void AI_Options::CalcMusic(std::int32_t v) {
  if (v != 0 && v != 1) {
    LogIncorrect();
    return;
  }
  Music_SceneGO = engine::GameObject::Find(MusicLoopName);
  if (engine::GameObject* loop = Music_SceneGO.Get()) {
    if (auto* source = loop->GetComponent<engine::AudioSource>()) source->SetMute(v == 1);
  }
  SetLabel(Music_Text, v == 0 ? "ON" : "OFF");
}

// Static and free of labels, so it can be used without a panel; the result tells CalcSound whether
// to update its text. It acts on the shared listener, not on a single source.
bool AI_Options::ApplySoundSetting(std::int32_t v) {
  if (v != 0 && v != 1) {
    LogIncorrect();
    return false;
  }
  engine::AudioListener::SetVolume(v == 0 ? 1.0f : 0.0f);
  return true;
}

void AI_Options::CalcSound(std::int32_t v) {
  if (ApplySoundSetting(v)) SetLabel(Sound_Text, v == 0 ? "ON" : "OFF");
}

// A location that brings its own brawling light replaces the two scene lights: both are switched
// off whatever the first block did, and the option then acts on that light's shadow type, 2 for
// its own type and 1 for none. The second block must therefore come last.
void AI_Options::CalcShadows(std::int32_t v) {
  if (v != 1 && v != 2) {
    LogIncorrect();
    return;
  }
  SetLabel(Shadow_Text, OnOff(v));
  if (Mainlight) {
    SetActive(Mainlight, v == 1);
    SetActive(NO_ShadowLight, v == 2);
  }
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
  // A 3 is accepted silently and leaves objects and label untouched, so it does not reach the
  // error log below.
  if (v == 3) {
    return;
  }
  if (v == 1) {
    Low_Crowd();
  } else if (v == 2) {
    HIGH_Crowd();
  } else {
    LogIncorrect();
  }
}

// The label is set before the scene check, so the panel shows the choice in other scenes too. In
// the fight the full and flat crowds are shown and the low-poly one is hidden.
void AI_Options::HIGH_Crowd() {
  SetLabel(CrowdText, "ON");
  if (!InFightScene()) return;
  SetActive(additionalStaff, true);
  SetActive(current2DArenaCrowd, true);
  SetActive(currentCrowd, true);
  SetActive(currentLowCrowd, false);
}

void AI_Options::Low_Crowd() {
  SetLabel(CrowdText, "OFF");
  if (!InFightScene()) return;
  SetActive(additionalStaff, false);
  SetActive(current2DArenaCrowd, false);
  SetActive(currentCrowd, false);
  SetActive(currentLowCrowd, false);
}

// Reached by its registered name; CalcCrowd never selects it. It changes neither crowdCounter nor
// the preference, so the next CrowdBtn press steps from the old value.
void AI_Options::Medium_Crowd() {
  SetLabel(CrowdText, "LOW");
  if (!InFightScene()) return;
  SetActive(additionalStaff, false);
  SetActive(currentCrowd, false);
  SetActive(current2DArenaCrowd, true);
  SetActive(currentLowCrowd, true);
}

void AI_Options::CalcProps(std::int32_t v) {
  if (v == 1) {
    Low_Props();
  } else if (v == 2) {
    HIGH_Props();
  } else {
    LogIncorrect();
  }
}

void AI_Options::HIGH_Props() {
  SetLabel(PropsText, "ON");
  if (!InFightScene()) return;
  SetActive(additionalProps, true);
  SetActive(arenaProps, true);
}

void AI_Options::Low_Props() {
  SetLabel(PropsText, "OFF");
  if (!InFightScene()) return;
  SetActive(additionalProps, false);
  SetActive(arenaProps, false);
}

void AI_Options::CalcRef(std::int32_t v) {
  if (v == 1) {
    RefOFF();
  } else if (v == 2) {
    RefON();
  } else {
    LogIncorrect();
  }
}

void AI_Options::RefON() {
  SetLabel(RefText, "ON");
  if (InFightScene()) StartRoutine(CheckIfRefereeShouldExist(0.0f));
}

void AI_Options::RefOFF() {
  SetLabel(RefText, "OFF");
  if (InFightScene()) SetActive(referee, false);
}

engine::Routine AI_Options::CheckIfRefereeShouldExist(float waitTime) {
  // The controller is looked up after the wait, so the routine sees the scene and the director's
  // flag as they are then, not as they were when the option was applied.
  co_await engine::WaitForSeconds(waitTime);
  engine::GameObject* controller = FightController();
  StartScript* director = controller != nullptr ? controller->GetComponent<StartScript>() : nullptr;
  // The director's block wins over the stored option: the hint is shown in the referee's place and
  // the routine ends before the preference is read.
  if (director != nullptr && director->blockRef) {
    SetActive(referee, false);
    SetActive(refHintBG, true);
    co_return;
  }
  SetActive(referee, Stores::Prefs().GetInt("Options_RefSettings", 0) != 0);
  SetActive(refHintBG, false);
}

void AI_Options::CalcPostFX(std::int32_t v) {
  SetLabel(postProcessingText, v == 1 ? "OFF" : "ON");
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
    // Cameras are matched by identity so that each has its flag recorded once, before the first
    // change. Recording it again after an off would store false, and the camera could not be
    // switched back on.
    auto known = std::find_if(cameraPostProcessing.begin(), cameraPostProcessing.end(),
                              [camera](const auto& entry) { return entry.first.Get() == camera; });
    if (known == cameraPostProcessing.end()) {
      cameraPostProcessing.emplace_back(camera, camera->PostProcessing());
      // emplace_back may move the vector's storage, so the old iterator is no longer valid and is
      // taken anew from the end.
      known = std::prev(cameraPostProcessing.end());
    }
    // On restores the recorded flag and not simply true, so a camera that began without
    // post-processing stays without it: recorded false, value 2, result false.
    camera->SetPostProcessing(v == 1 ? false : known->second);
  }
}

void AI_Options::CalcAttackInput(std::int32_t v) {
  SetLabel(attackInputText, v == 1 ? "BUTTONS" : "TOUCH");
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

// Value 0 is the side camera and 1 the back one. The choice goes to the director, the ending and
// both fighters' health scripts, which would otherwise keep pointing at the earlier camera.
void AI_Options::CalcCam(std::int32_t v) {
  if (v != 0 && v != 1) {
    LogIncorrect();
    return;
  }
  SetLabel(postFXText, v == 0 ? "SIDE" : "BACK");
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
    // The old camera is switched off before the reference is replaced, and the new one is switched
    // on further down, so choosing the camera already in use turns it off and back on. Until
    // matchCam is set nothing is toggled and only the references change.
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
    for (const auto& fighter : {director->Player1, director->Player2}) {
      if (engine::GameObject* go = fighter.Get()) {
        if (HealthScript* health = go->GetComponent<HealthScript>()) {
          // The blows' shakes and the knock-down look follow the shown camera.
          health->MainCamGO = cam;
          health->camScript = cam ? cam->GetComponent<CameraScript>() : nullptr;
        }
      }
    }
  }
}

// The panel's step handlers.

void AI_Options::Step(std::int32_t& counter, const char* key, std::int32_t value,
                      void (AI_Options::*apply)(std::int32_t), const engine::Ref<engine::Text>& label,
                      const char* option) {
  // Counter and preference are written before the apply method runs, so anything it starts that
  // reads the preference sees the new value. Announce comes last because it reports the label just
  // set. For example a crowd of 2 arrives here as 1, is stored, hides the crowds in a fight and
  // logs "Options: crowd OFF".
  counter = value;
  Stores::Prefs().SetInt(key, value);
  (this->*apply)(value);
  Announce(option, label);
}

void AI_Options::SetQuality() {
  const auto& order = QualityOrder();
  auto at = std::find(order.begin(), order.end(), QualityCounter);
  // Steps by position in QualityOrder (3, 2, 1, 4), not by number: high (1) leads to ultra (4),
  // and ultra, the last entry, wraps to low (3). A value not in the list also starts at low; that
  // test must come first, since advancing the end iterator is undefined.
  const std::int32_t next = at == order.end() || std::next(at) == order.end() ? order.front() : *std::next(at);
  QualityCounter = next;
  // Applied before it is stored.
  CalcSettings(next);
  Stores::Prefs().SetInt("Options_QualitySetting", next);
  Announce("quality", QualityText);
}

// Steps from the stored value, as the music, camera and sound buttons do; the other handlers go by
// their counter, which Start loads and each press keeps equal to the preference.
void AI_Options::FramesBtn() {
  Step(framesCounter, "Options_FramesSetting", Cycle12(Stores::Prefs().GetInt("Options_FramesSetting")),
       &AI_Options::CalcFrames, framesText, "frame rate");
}

void AI_Options::FPSBtn() {
  Step(fpsCounter, "Options_FPSSettings", Cycle12(fpsCounter), &AI_Options::CalcFPS, fpsText, "FPS counter");
}

void AI_Options::ShadowBtn() {
  Step(ShadowCounter, "Options_ShadowSetting", Cycle12(ShadowCounter), &AI_Options::CalcShadows, Shadow_Text,
       "shadows");
}

void AI_Options::CrowdBtn() {
  Step(crowdCounter, "Options_CrowdSettings", Cycle12(crowdCounter), &AI_Options::CalcCrowd, CrowdText, "crowd");
}

void AI_Options::RefBtn() {
  Step(refCounter, "Options_RefSettings", Cycle12(refCounter), &AI_Options::CalcRef, RefText, "referee");
}

void AI_Options::PropsBtn() {
  Step(propsCounter, "Options_PropsSettings", Cycle12(propsCounter), &AI_Options::CalcProps, PropsText, "props");
}

void AI_Options::PostFXBtn() {
  Step(postFXCounter, "Options_PostProcessing", Cycle12(postFXCounter), &AI_Options::CalcPostFX, postProcessingText,
       "post-processing");
}

void AI_Options::ButtonLayoutBtn() {
  Step(attackInputCounter, "Options_AttackInput", Cycle12(attackInputCounter), &AI_Options::CalcAttackInput,
       attackInputText, "attack input");
}

void AI_Options::MusicBtn() {
  Step(MusicCounter, "Options_MusicSetting", Cycle01(Stores::Prefs().GetInt("Options_MusicSetting")),
       &AI_Options::CalcMusic, Music_Text, "music");
}

// CalcCam writes SIDE or BACK to postFXText; the post-processing option has postProcessingText for
// its own label.
void AI_Options::CamBtn() {
  Step(camCounter, "Options_CamSettings", Cycle01(Stores::Prefs().GetInt("Options_CamSettings")), &AI_Options::CalcCam,
       postFXText, "camera");
}

void AI_Options::Sound_Btn() {
  Step(SoundCounter, "Options_SoundSetting", Cycle01(Stores::Prefs().GetInt("Options_SoundSetting")),
       &AI_Options::CalcSound, Sound_Text, "sound");
}

void AI_Options::EndRound() {
  if (RoundTimer* timer = RoundTimer_S.Get()) timer->SpeedTime = 300.0f;
}

void AI_Options::OpenUI() {
  SetActive(UI_Border, true);
  engine::GameObject* controller = FightController();
  SpawnScript* setUp = controller != nullptr ? controller->GetComponent<SpawnScript>() : nullptr;
  if (setUp != nullptr) {
    engine::Time::SetTimeScale(setUp->MultiplayerBool ? 1.0f : 0.0f);
  }
}

// The scale returns to 1 whatever it was when the panel opened, so another slow-motion effect does
// not survive closing the panel.
void AI_Options::CloseUI() {
  engine::Time::SetTimeScale(1.0f);
  SetActive(UI_Border, false);
}

const std::vector<std::int32_t>& AI_Options::QualityOrder() {
  static const std::vector<std::int32_t> order{QualityLow, QualityMedium, QualityHigh, QualityUltra};
  return order;
}

std::string AI_Options::SceneSettingsLine() {
  std::string music = "no music";
  if (engine::GameObject* loop = engine::GameObject::Find(MusicLoopName)) {
    auto* source = loop->GetComponent<engine::AudioSource>();
    music = source != nullptr && source->Mute() ? "music muted" : "music on";
  }
  return "render scale " + engine::NumberFormat::FormatInvariant(engine::RenderSettings::RenderScale(), "0.00") +
         ", volume " + engine::NumberFormat::GeneralInvariant(engine::AudioListener::Volume()) + ", " + music;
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
  // Once per engine, however often the hook runs.
  struct Registered {
    bool done = false;
  };
  Registered& registered = engine::Engine::CurrentService<Registered>();
  if (registered.done) return;
  // Set so that later calls return early; a second listener would apply the scale and write the
  // transcript line twice for each load.
  registered.done = true;
  engine::SceneManager::AddSceneLoadedListener([](const engine::Scene& scene, engine::LoadSceneMode mode) {
    // An additive load keeps the current scene in place, so its scale must stay; without the
    // stores there is no quality to read.
    if (mode != engine::LoadSceneMode::Single || !Stores::Ready()) return;
    EnsureQualitySetting();
    SetRenderScale(IsScaledScene(scene.name) ? RenderScaleFor(Stores::Prefs().GetInt("Options_QualitySetting")) : 1.0f);
    Transcript::Current().Add("Options: " + SceneSettingsLine());
  });
}

void AI_Options::EnsureQualitySetting() {
  auto& prefs = Stores::Prefs();
  // An absent version reads as 0 and is migrated too. The old value is read once into a local, so
  // an old 3 becomes 2 and is not turned into 1 by the second test; an old 1 stays 1. Writing
  // version 2 keeps the step from running again, which would shift the new numbers.
  if (prefs.GetInt("Options_QualityVersion") <= 1) {
    const std::int32_t quality = prefs.GetInt("Options_QualitySetting");
    if (quality == 3) prefs.SetInt("Options_QualitySetting", 2);
    if (quality == 2) prefs.SetInt("Options_QualitySetting", 1);
    prefs.SetInt("Options_QualityVersion", 2);
  }
  // Runs after the migration and covers a first run: with nothing stored, a low-end device gets
  // medium and any other gets high.
  if (prefs.GetInt("Options_QualitySetting") == 0) {
    prefs.SetInt("Options_QualitySetting", IsLowEndDevice() ? QualityMedium : QualityHigh);
  }
}

// Either test is enough. The memory limit is inclusive: 4096 MB counts as low-end, and more does
// so only with a PowerVR graphics name.
bool AI_Options::IsLowEndDevice() {
  const engine::DeviceInfo& device = engine::Services::Device();
  return device.systemMemorySizeMb <= 4096 || device.graphicsDeviceName.find("PowerVR") != std::string::npos;
}

// An unknown number gives the high scale, so the load listener always has a factor to apply.
float AI_Options::RenderScaleFor(std::int32_t quality) {
  switch (quality) {
    case QualityMedium:
      return MediumRenderScale;
    case QualityLow:
      return LowRenderScale;
    case QualityUltra:
      return UltraRenderScale;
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

void AI_Options::SetQualityRenderScale(float scale) {
  SetRenderScale(IsScaledScene(engine::SceneManager::ActiveSceneName()) ? scale : 1.0f);
}

}  // namespace game
