#include "game/fight/StartScript.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/FirstFight.h"
#include "game/common/GameModeFile.h"
#include "game/common/HintsScript.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/fight/FightModeTraits.h"
#include "game/fight/FightValues.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/MidPosition.h"
#include "game/fight/RoundPoints.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/ComboBarsScript.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/JoyStickShow.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/presentation/AI_Options.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/Ending.h"
#include "game/presentation/MyBannerAds.h"
#include "game/presentation/SkipScript.h"
#include "game/presentation/Sounds.h"

namespace game {

namespace {

constexpr const char* kFighterController = "NewBoxerAC 1";
constexpr float kShininessFight = 0.03900001f;
constexpr float kStartDelay = 2.75f;
constexpr float kWalkInStopDistance = 3.25f;

// The fight-wide between-rounds flag, one per engine.
struct BetweenRounds {
  bool value = false;
};

void Show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& o : objects) Show(o, active);
}

template <class T>
T* On(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
void Enable(T* component, bool enabled) {
  if (component != nullptr) component->SetEnabled(enabled);
}

void SetLayer5(engine::Animator* animator) {
  if (animator != nullptr && animator->LayerCount() > 5) animator->SetLayerWeight(5, 0.0f);
}

void SetShininess(const engine::Ref<engine::MeshRenderer>& ring, float value) {
  if (engine::MeshRenderer* renderer = ring.Get()) {
    if (auto material = renderer->GetMaterial(0)) material->SetFloat("_Shininess", value);
  }
}

void PlaceAt(const engine::Ref<engine::GameObject>& object, const engine::Ref<engine::GameObject>& mark) {
  if (object && mark) {
    object->GetTransform().SetPositionAndRotation(mark->GetTransform().Position(), mark->GetTransform().Rotation());
  }
}

Sounds* SoundsOn(const engine::Ref<engine::GameObject>& object) {
  return On<Sounds>(object);
}

float WeightClassSpeed(const FighterStats* record) {
  return record != nullptr ? FightValues::WeightClassSpeed(record->WeightClassString) : 1.0f;
}

}  // namespace

bool StartScript::BetweenTheRoundBool() {
  return engine::Engine::CurrentService<BetweenRounds>().value;
}

void StartScript::SetBetweenTheRoundBool(bool value) {
  engine::Engine::CurrentService<BetweenRounds>().value = value;
}

void StartScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("FirstStartFight", &StartScript::FirstStartFight);
  table.Add("GreetScene", &StartScript::GreetScene);
  table.Add("StartFight", &StartScript::StartFight);
  table.Add("RedCornerIntro", &StartScript::RedCornerIntro);
  table.Add("BlueCornerIntro", &StartScript::BlueCornerIntro);
  table.Add("StartRedCornerOn", &StartScript::StartRedCornerOn);
  table.Add("StartBlueCornerOn", &StartScript::StartBlueCornerOn);
  table.Add("RedCornerOn", &StartScript::RedCornerOn);
  table.Add("BlueCornerOn", &StartScript::BlueCornerOn);
  table.Add("SkipDelay", &StartScript::SkipDelay);
  table.Add("SkipDelayOther", &StartScript::SkipDelayOther);
  table.Add("EnableALL", &StartScript::EnableALL);
  table.Add("NextFight", &StartScript::NextFight);
  table.Add("DisableAnimations", &StartScript::DisableAnimations);
  table.Add("DisableAnimationPlayer1", &StartScript::DisableAnimationPlayer1);
  table.Add("DisableAnimationPlayer2", &StartScript::DisableAnimationPlayer2);
  table.Add("DisableCommentatorAndCrowd", &StartScript::DisableCommentatorAndCrowd);
  table.Add("ResetMiddle", &StartScript::ResetMiddle);
  table.Add("ResetIt", &StartScript::ResetIt);
  table.Add("UnloadUnusedAssetsLater", &StartScript::UnloadUnusedAssetsLater);
  table.Add("FirstTimeOptions", &StartScript::FirstTimeOptions);
  table.Add("RampageDamage", &StartScript::RampageDamage);
  table.Add("NextRound", &StartScript::NextRound);
  table.Add("ResetBetweenRound", &StartScript::ResetBetweenRound);
  table.Add("StopFight", &StartScript::StopFight);
  table.Add("NextRound1", &StartScript::NextRound1);
  table.Add("CoachBetweenRound", &StartScript::CoachBetweenRound);
  table.Add("CoachBetweenRoundReset", &StartScript::CoachBetweenRoundReset);
  table.Add("ShowNextRoundQuipment", &StartScript::ShowNextRoundQuipment);
  table.Add("ShowCommercial", &StartScript::ShowCommercial);
  table.Add("OutsideViewNextRound", &StartScript::OutsideViewNextRound);
  table.Add("RedConerView", &StartScript::RedConerView);
  table.Add("BackToOldCam", &StartScript::BackToOldCam);
  table.Add("DisableInputScript", &StartScript::DisableInputScript);
  table.Add("PlayersOnStartPos", &StartScript::PlayersOnStartPos);
  table.Add("EndFight", &StartScript::EndFight);
  table.Add("ReturnTime", &StartScript::ReturnTime);
}

// ---- Start-up ----

void StartScript::Start() {
  SetBetweenTheRoundBool(false);
  ClassifyMode();
  if (TutorialBool) {
    return;
  }
  SetUpPlace();
  ChooseRoute();
  if (Crowd3D) {
    Show(Crowd3D, true);
    Show(Crowd2D, false);
  }
}

void StartScript::ClassifyMode() {
  if (Controller* controls = Controller_Script.Get()) {
    controls->StartRoutine(controls->GetAllCams(0.05f));
  }
  mode_.clear();
  if (GameModeFile::Exists()) {
    mode_ = GameModeFile::Read();
    const std::string map = Stores::Prefs().GetString("Map", "");
    if (FightModeTraits::Of(mode_).directorBrawling) isBrawling = true;
    isSurvival = mode_ == "Survival";
    if (isSurvival) DisableCommentatorAndCrowd();
    isWarZone = mode_ == "Rumble_Challenge";
    if (isWarZone) {
      isBrawling = true;
      DisableCommentatorAndCrowd();
    }
    if (mode_ == "QuickBrawl" && map == "WarZone") {
      isBrawling = true;
      isWarZone = true;
      DisableCommentatorAndCrowd();
    } else if (mode_ == "QuickBrawl" && map == "XMAS") {
      isBrawling = true;
      Show(Ref_AI_Brawling, false);
      Ref_AI_Brawling = Ref_AI_Xmas;
      Show(Ref_AI_Xmas, true);
    }
    if (mode_ == "Prison_Challenge") isBrawling = true;
  }
  if (engine::GameObject* p1 = Player1.Get()) {
    Player1_Animator = p1->GetComponent<engine::Animator>();
    Player1_rigidbody = p1->GetComponent<engine::Rigidbody>();
    player1Inputscript = p1->GetComponent<InputScript>();
    Player1_HealthScript = p1->GetComponent<HealthScript>();
  }
  if (engine::GameObject* p2 = Player2.Get()) {
    Player2_Animator = p2->GetComponent<engine::Animator>();
    Player2_rigidbody = p2->GetComponent<engine::Rigidbody>();
    player2Inputscript = p2->GetComponent<InputScript>();
    Player2_HealthScript = p2->GetComponent<HealthScript>();
  }
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  if (engine::Animator* a = Player1_Animator.Get()) {
    a->SetSpeed(1.0f);
    a->SetSpeed(WeightClassSpeed(setUp != nullptr ? setUp->Script_Prefab_Player1.Get() : nullptr));
  }
  if (engine::Animator* a = Player2_Animator.Get()) {
    a->SetSpeed(1.0f);
    a->SetSpeed(WeightClassSpeed(setUp != nullptr ? setUp->Script_Prefab_Player2.Get() : nullptr));
  }
  if (TutorialBool) {
    SetEnabled(false);
  }
  if (VolumetricFogGO) {
    Show(VolumetricFogGO, false);
    Show(VolumetricFogGO, true);
  }
}

void StartScript::SetUpPlace() {
  Show(Ref_AI, false);
  Show(Ref_AI_Brawling, false);
  blockRef = true;
  Ending* ending = GetGameObject().GetComponent<Ending>();
  AI_Options* options = ending != nullptr ? ending->optionsScript.Get() : nullptr;
  if (options != nullptr && options->currentCrowd) {
    if (engine::Transform* hd =
            TransformDeepChildExtension::FindDeepChild(options->currentCrowd->GetTransform(), "HDCrowd")) {
      hd->GetGameObject().SetActive(false);
    }
  }
  SetShininess(Ring_Mesh, 0.164f);
  if (Player1_Animator) Player1_Animator->Play("StartAnimation");
  if (Player2_Animator) Player2_Animator->Play("WarmingUp2");
  const std::string map = Stores::Prefs().GetString("Map", "");
  RoundTimer* clock = GetGameObject().GetComponent<RoundTimer>();
  auto brawlingRingSetUp = [&] {
    Show(regularBoxingRing, false);
    Show(brawlingBoxingRing, true);
    if (options != nullptr) {
      Show(options->Mainlight, false);
      Show(options->NO_ShadowLight, false);
    }
    Show(roundPanel, false);
    Enable(clock, false);
  };
  if (isBrawling) {
    brawlingRingSetUp();
    if (map == "XMAS") {
      Ref = santaRef;
      Show(brawlingBoxingRing, false);
    } else {
      Ref = bruskRef;
      if (map == "SubwayJourney") Show(brawlingBoxingRing, false);
    }
    Show(startStaff, false);
    auto& prefs = Stores::Prefs();
    if (prefs.GetInt("FirstTimeBrawlInfo", 0) == 0) {
      Show(brawlingPanel, true);
      prefs.SetInt("FirstTimeBrawlInfo", 1);
    }
  } else {
    if (Sounds* sounds = SoundsOn(SoundsGO)) sounds->StartingSoundFunc();
    Show(regularBoxingRing, true);
    Show(brawlingBoxingRing, false);
    Ref = regularRef;
  }
  if (isSurvival || isWarZone) {
    brawlingRingSetUp();
    Show(brawlingBoxingRing, false);
    Ref = bruskRef;
    Show(startStaff, false);
  }
  if (isWarZone) {
    Show(Ref, false);
  } else {
    Show(Ref, true);
  }
  if (mode_ == "Prison_Challenge") {
    Show(regularBoxingRing, false);
    Show(brawlingBoxingRing, false);
  }
  if (Player1) {
    StartPosPlayer1 = Player1->GetTransform().Position();
    StartRotationPlayer1 = Player1->GetTransform().EulerAngles();
  }
  if (Player2) {
    StartPosPlayer2 = Player2->GetTransform().Position();
    StartRotationPlayer2 = Player2->GetTransform().EulerAngles();
  }
  Show(BigPlayerBorderGO, false);
  StartRoutine(ResetMiddle());
  Show(FirstStartCam, true);
}

void StartScript::ChooseRoute() {
  Arena_Script* arena = GetGameObject().GetComponent<Arena_Script>();
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  const bool big = arena != nullptr && arena->bigArena;
  const bool multiplayer = setUp != nullptr && setUp->MultiplayerBool;
  if (mode_ == "Survival") {
    StartRoutine(StartFight(10.0f));
  } else if (multiplayer) {
    StartRoutine(GreetScene(5));
  } else if (big) {
    StartRoutine(SkipDelay(3.0f));
    ShowAll(BLUEStaff, false);
    ShowAll(REDStaff, false);
    if (FightModeTraits::Of(mode_).bigArenaIntro) {
      ShowAll(Staff, false);
      Show(Player1, false);
      Show(Player2, false);
      if (!SkipToRedIntro) StartRoutine(RedCornerIntro(9));
      if (mode_ != "QuickFight") {
        const std::string player = Stores::Prefs().GetString("Player1", "");
        if (Stores::ValidSaveName(FighterSaveFile::FileOf(player))) {
          Stores::Saves().Save(FighterSaveFile::Address(player, "isFinalStageMatch"), std::int32_t{0});
        }
      }
      if (mode_ == "Prison_Challenge") Show(startStaff, false);
    }
  } else if (mode_ == "Training") {
    TrainingSetUp();
    StartRoutine(StartFight(9.0f));
  } else {
    if (mode_ == "Prison_Challenge") {
      ShowAll(Staff, false);
      Show(startStaff, false);
    }
    StartRoutine(SkipDelayOther(3.0f));
    StartRoutine(StartRedCornerOn(5.0f));
  }
}

void StartScript::TrainingSetUp() {
  if (SkipScript* skip = GetGameObject().GetComponent<SkipScript>()) Show(skip->BtnGO, false);
  for (HealthScript* health : {Player1_HealthScript.Get(), Player2_HealthScript.Get()}) {
    if (health == nullptr) continue;
    health->StartLife = 100000.0f;
    health->life = 100000.0f;
    health->MaxStepsCounter = 500;
  }
  Show(cheeringAudioP1, false);
  Show(cheeringAudioP2, false);
  for (InputScript* input : {player1Inputscript.Get(), player2Inputscript.Get()}) {
    if (input != nullptr) std::fill(input->AttackListDmg2.begin(), input->AttackListDmg2.end(), -1.0f);
  }
  if (RoundTimer* clock = GetGameObject().GetComponent<RoundTimer>()) {
    if (clock->RoundTimerText) clock->RoundTimerText->GetGameObject().SetActive(false);
    if (clock->RoundsText) clock->RoundsText->GetGameObject().SetActive(false);
    clock->SetEnabled(false);
  }
  ShowAll(Staff, false);
  ShowAll(BLUEStaff, false);
  ShowAll(REDStaff, false);
}

// ---- Intro steps ----

engine::Routine StartScript::RedCornerIntro(int waitTime) {
  co_await engine::WaitForSeconds(static_cast<float>(waitTime));
  if (SkipToRedIntro) co_return;
  ShowAll(REDStaff, true);
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  engine::GameObject* model = setUp != nullptr ? setUp->secondaryModelAI.Get() : nullptr;
  if (model != nullptr) {
    model->SetActive(true);
    PlaceAt(model, introPosPlayer);
    if (auto* animator = model->GetComponent<engine::Animator>()) {
      animator->LoadController(walkingAnim);
      animator->SetApplyRootMotion(true);
    }
  }
  Show(FirstStartCam, false);
  if (SkipScript* skip = GetGameObject().GetComponent<SkipScript>()) {
    if (skip->skipBtns.size() > 1) {
      Show(skip->skipBtns[0], false);
      Show(skip->skipBtns[1], true);
    }
  }
  engine::Log::Info("RedIntro");
  Show(introCameraRED, true);
  Show(introCameraBLUE, false);
  SkipToRedIntro = true;
  StartRoutine(BlueCornerIntro(5));
}

engine::Routine StartScript::BlueCornerIntro(int waitTime) {
  co_await engine::WaitForSeconds(static_cast<float>(waitTime));
  if (SkipToBlueIntro) co_return;
  ShowAll(Staff, true);
  ShowAll(REDStaff, false);
  ShowAll(BLUEStaff, true);
  SkipToBlueIntro = true;
  SkipScript* skip = GetGameObject().GetComponent<SkipScript>();
  if (skip != nullptr && skip->skipBtns.size() > 2) {
    Show(skip->skipBtns[1], false);
    Show(skip->skipBtns[2], true);
  }
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  if (setUp != nullptr) {
    if (engine::GameObject* model = setUp->secondaryModel.Get()) {
      model->SetActive(true);
      PlaceAt(model, introPosPlayer);
      if (auto* animator = model->GetComponent<engine::Animator>()) {
        animator->LoadController(walkingAnim);
        animator->SetApplyRootMotion(true);
      }
    }
    Show(setUp->secondaryModelAI, false);
  }
  Show(FirstStartCam, false);
  engine::Log::Info("BlueIntro");
  Show(introCameraRED, false);
  Show(introCameraBLUE, true);
  const bool buttonOneExists = skip != nullptr && skip->skipBtns.size() > 1 && skip->skipBtns[1];
  if (buttonOneExists && !SkipToNajava) {
    StartRoutine(StartRedCornerOn(6.0f));
  }
}

engine::Routine StartScript::StartRedCornerOn(float waitTime) {
  if (SkipStartBool) co_return;
  co_await engine::WaitForSeconds(waitTime - 0.25f);
  if (SkipStartBool || SkipToRedCorner) co_return;
  Show(RedCornerStart, true);
  co_await engine::WaitForSeconds(0.25f);
  if (SkipStartBool || SkipToRedCorner) co_return;
  RedCornerOn();
}

void StartScript::PlayTauntOrWarmUp(engine::Animator* animator, const std::string& warmUp, bool player1) {
  if (animator == nullptr) return;
  if (!warmUp.empty()) {
    animator->Play(warmUp);
    return;
  }
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  Fighting_Styles* style =
      setUp != nullptr ? (player1 ? setUp->player1Style.Get() : setUp->player2Style.Get()) : nullptr;
  if (style != nullptr && !style->Taunts.empty()) {
    animator->Play(
        style->Taunts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(style->Taunts.size())))]);
  }
}

void StartScript::RedCornerOn() {
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  if (setUp != nullptr && setUp->MultiplayerBool) {
    if (SkipScript* skip = GetGameObject().GetComponent<SkipScript>()) skip->SkipIntro();
  }
  if (SkipStartBool) return;
  SkipToRedCorner = true;
  SetShininess(Ring_Mesh, kShininessFight);
  Show(GroundLightsGO, false);
  Enable(On<engine::Camera>(RedCornerStart), true);
  Show(FirstStartCam, false);
  ShowAll(Staff, true);
  Show(introCameraRED, false);
  Show(introCameraBLUE, false);
  if (setUp != nullptr) {
    Show(setUp->secondaryModel, false);
    Show(setUp->secondaryModelAI, false);
  }
  Show(Player1, true);
  Show(Player2, true);
  if (SkipScript* skip = GetGameObject().GetComponent<SkipScript>()) ShowAll(skip->skipBtns, false);
  ShowAll(BLUEStaff, false);
  ShowAll(spotlightBlicevi, false);
  if (Player2_Animator) Player2_Animator->SetBool("ExitBool", true);
  PlayTauntOrWarmUp(Player2_Animator.Get(), Player2AnimationWarmUpString, false);
  StartRoutine(StartBlueCornerOn(4.0f));
}

engine::Routine StartScript::StartBlueCornerOn(float waitTime) {
  if (SkipStartBool) co_return;
  co_await engine::WaitForSeconds(waitTime - 0.25f);
  if (SkipStartBool || SkipToBlueCorner) co_return;
  Show(BlueCornerStart, true);
  co_await engine::WaitForSeconds(0.25f);
  if (SkipStartBool || SkipToBlueCorner) co_return;
  BlueCornerOn();
}

void StartScript::BlueCornerOn() {
  if (SkipStartBool) return;
  Show(SkipBtn, false);
  Enable(On<engine::Camera>(BlueCornerStart), true);
  SkipToBlueCorner = true;
  Show(RedCornerStart, false);
  if (mode_ == "Prison_Challenge") {
    StartRoutine(StartFight(5.0f));
  } else {
    StartRoutine(GreetScene(4));
  }
  if (Player1_Animator) Player1_Animator->SetBool("ExitBool", true);
  PlayTauntOrWarmUp(Player1_Animator.Get(), Player1AnimationWarmUpString, true);
}

engine::Routine StartScript::GreetScene(int waitTime) {
  co_await engine::WaitForSeconds(static_cast<float>(waitTime));
  if (SkipToFightBool) co_return;
  Show(Ref_AI, false);
  Show(Ref_AI_Brawling, false);
  if (Stores::Prefs().GetInt("Options_RefSettings", 0) == 1) Show(Ref_AI_Xmas, false);
  if (isSurvival) {
    Show(Ref_AI, false);
    Show(Ref_AI_Brawling, false);
  }
  Show(greetScene, true);
  Show(startStaff, false);
  Show(Player1, false);
  Show(Player2, false);
  Show(refGreetSound, true);
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  if (setUp != nullptr) {
    Show(setUp->secondaryModel, true);
    Show(setUp->secondaryModelAI, true);
  }
  Show(FirstStartCam, false);
  Show(BlueCornerStart, false);
  for (const char* pending : {"StartBlueCornerOn", "BlueCornerOn", "StartRedCornerOn", "RedCornerOn"}) {
    StopRoutine(pending);
    CancelInvoke(pending);
  }
  if (!isSurvival) Show(Ref, true);
  if (setUp != nullptr && greetPos.size() >= 3) {
    const engine::Ref<engine::GameObject> models[] = {setUp->secondaryModel, setUp->secondaryModelAI, Ref};
    for (std::size_t i = 0; i < 3; ++i) {
      PlaceAt(models[i], greetPos[i]);
      if (auto* animator = On<engine::Animator>(models[i])) {
        animator->LoadController(i < 2 ? greetAnimator : refGreetAnimator);
        animator->SetApplyRootMotion(true);
      }
    }
  }
  engine::Log::Info("GreetScene");
  Show(greetCam, true);
  co_await engine::WaitForSeconds(7.0f);
  if (SkipToFightBool) co_return;
  FirstStartFight();
}

engine::Routine StartScript::StartFight(float waitTime) {
  if (SkipStartBool) co_return;
  co_await engine::WaitForSeconds(waitTime);
  FirstStartFight();
}

engine::Routine StartScript::SkipDelay(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (SkipStartBool) co_return;
  SkipScript* skip = GetGameObject().GetComponent<SkipScript>();
  if (skip == nullptr) co_return;
  if (!skip->skipBtns.empty()) Show(skip->skipBtns[0], true);
  Show(skip->SkipToFightBtn, true);
}

engine::Routine StartScript::SkipDelayOther(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (SkipStartBool) co_return;
  SkipScript* skip = GetGameObject().GetComponent<SkipScript>();
  if (skip == nullptr) co_return;
  if (skip->skipBtns.size() > 2) Show(skip->skipBtns[2], true);
  Show(skip->SkipToFightBtn, true);
}

void StartScript::ShowWalkingReferee() {
  if (Stores::Prefs().GetInt("Options_RefSettings", 0) == 1) {
    Show(Ref_AI, false);
    Show(Ref_AI_Brawling, false);
  } else {
    const engine::Ref<engine::GameObject> shown = isBrawling ? Ref_AI_Brawling : Ref_AI;
    Show(isBrawling ? Ref_AI : Ref_AI_Brawling, false);
    Show(shown, true);
    if (shown && greetPos.size() >= 3 && greetPos[2]) {
      shown->GetTransform().SetPosition(greetPos[2]->GetTransform().Position());
    }
  }
  if (isSurvival) {
    Show(Ref_AI, false);
    Show(Ref_AI_Brawling, false);
  }
}

void StartScript::PlaceAtStart() {
  if (Player1) {
    Player1->GetTransform().SetPosition(StartPosPlayer1);
    Player1->GetTransform().SetEulerAngles(StartRotationPlayer1);
  }
  if (Player2) {
    Player2->GetTransform().SetPosition(StartPosPlayer2);
    Player2->GetTransform().SetEulerAngles(StartRotationPlayer2);
  }
}

void StartScript::FirstStartFight() {
  Show(Player1, true);
  Show(Player2, true);
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  if (setUp != nullptr) {
    Show(setUp->secondaryModel, false);
    Show(setUp->secondaryModelAI, false);
  }
  Show(startStaff, false);
  Show(Ref, false);
  blockRef = false;
  if (setUp != nullptr) {
    if (setUp->player1Style && Player1_Animator) {
      Player1_Animator->SetFloat("IdleFloat", static_cast<float>(setUp->player1Style->idleStyle));
    }
    if (setUp->player2Style && Player2_Animator) {
      Player2_Animator->SetFloat("IdleFloat", static_cast<float>(setUp->player2Style->idleStyle));
    }
  }
  matchCam = true;
  RoundTimer* clock = GetGameObject().GetComponent<RoundTimer>();
  if (clock != nullptr && clock->RoundsInt1 == 1) {
    if (Sounds* sounds = SoundsOn(SoundsGO)) sounds->IntroComFunc();
  }
  Arena_Script* arena = GetGameObject().GetComponent<Arena_Script>();
  if (isBrawling && !isSurvival) {
    brawlingTimerStart = true;
    engine::GameObject* location = arena != nullptr ? arena->currentLocation.Get() : nullptr;
    if (location != nullptr && location->Name() == "Brawling_WorldTour") {
      for (const char* name : {"Torch Stick", "Torch Stick (1)", "Torch Stick (3)", "Torch Stick (2)",
                               "FlamesParticleEffect (3)", "FlamesParticleEffect (2)", "FlamesParticleEffect (1)"}) {
        if (engine::Transform* t = TransformDeepChildExtension::FindDeepChild(location->GetTransform(), name)) {
          t->GetGameObject().SetActive(false);
        }
      }
    }
  }
  ShowWalkingReferee();
  Show(greetCam, false);
  if (VolumetricFogGO) {
    Show(VolumetricFogGO, false);
    Show(Normal_Fog, true);
  }
  Show(greetScene, false);
  for (const auto& fighter : {Player1, Player2}) {
    if (!fighter) continue;
    if (engine::Transform* shirt = TransformDeepChildExtension::FindDeepChild(fighter->GetTransform(), "RippedShirt")) {
      engine::Object::Destroy(&shirt->GetGameObject());
    }
  }
  Show(LogoTransitionGO, true);
  if (auto* logo = On<engine::Animator>(LogoTransitionGO)) logo->Play("BoxingLogoAnim");
  if (!isBrawling && arena != nullptr) {
    arena->SetNotInGameCrowd(false);
    arena->DisableDuringFight(false);
  }
  if (Crowd3D) {
    Show(Crowd2D, true);
    Show(Crowd3D, false);
  }
  StartDelaybool = true;
  StartGameBool = true;
  SetShininess(Ring_Mesh, kShininessFight);
  DisableAnimations();
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a == nullptr) continue;
    a->SetBool("StartFight", false);
    a->SetBool("PlayerAhead", false);
  }
  DisableAnimations();
  Show(MainCamera, true);
  Enable(On<CameraScript>(MainCamera), true);
  Show(BlueCornerStart, false);
  PlaceAtStart();
  RestartRoundAnimators();
  Show(SkipBtn, false);
  if (SkipScript* skip = GetGameObject().GetComponent<SkipScript>()) Show(skip->SkipToFightBtn, false);
  Show(ScoreGO, false);
  Enable(On<LookAtScript>(Player1), true);
  Enable(On<LookAtScript>(Player2), true);
  StartRoutine(UnloadUnusedAssetsLater(0.5f));
  StartRoutine(FirstTimeOptions(1.5f));
  MoveBool = true;
  ShowAll(BLUEStaff, false);
  ShowAll(REDStaff, false);
}

// Both bodies movable, both fighters walking in ("StartFight"), the entry layer off.
void StartScript::RestartRoundAnimators() {
  for (engine::Rigidbody* body : {Player1_rigidbody.Get(), Player2_rigidbody.Get()}) {
    if (body != nullptr) body->SetIsKinematic(false);
  }
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a == nullptr) continue;
    a->SetBool("StartFight", true);
    SetLayer5(a);
  }
}

void StartScript::SetPlaying(bool playing) {
  if (JoyStickShow* show = OptionsS.Get()) show->Playing_Bool = playing;
  if (JoyStickShow* show = JoystickShowS.Get()) show->Playing_Bool = playing;
}

void StartScript::EnableALL() {
  SetBetweenTheRoundBool(false);
  Show(LaserLightsGO, false);
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  AICombat* ai = On<AICombat>(Player2);
  if (ai != nullptr) ai->NoEventBool = false;
  if (player1Inputscript) player1Inputscript->NoEventBool = false;
  Show(AI_Paths, true);
  for (InputScript* input : {player1Inputscript.Get(), player2Inputscript.Get()}) {
    if (input != nullptr) input->NotBetweenTheRounds = false;
  }
  Enable(Player1_HealthScript.Get(), true);
  Enable(Player2_HealthScript.Get(), true);
  Enable(On<Tackle>(Player1), true);
  Enable(On<Tackle>(Player2), true);
  Show(GroundBtns1, false);
  Show(GroundBtns2, false);
  Show(AllGround_PassivGO, false);
  Show(AttackBtns, true);
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a == nullptr) continue;
    if (a->LayerCount() > 3) a->SetLayerWeight(3, 1.0f);
    a->SetBool("StartFight", false);
  }
  if (!isBrawling) Enable(GetGameObject().GetComponent<RoundTimer>(), true);
  Enable(Controller_Script.Get(), true);
  Enable(ai, true);
  Enable(On<AIMovement>(Player2), true);
  Enable(player1Inputscript.Get(), true);
  Enable(player2Inputscript.Get(), true);
  Show(SkipBtn, false);
  Show(ScoreGO, false);
  Enable(GetGameObject().GetComponent<TouchScript>(), true);
  Show(JoyStickGO, true);
  SetPlaying(true);
  if (AttackBtns) {
    if (ComboBarsScript* combos = AttackBtns->GetComponent<ComboBarsScript>()) combos->ShowComboBtns();
  }
  Show(BigPlayerBorderGO, true);
  if (isBrawling && !firstTimeBrawlingBuff) {
    firstTimeBrawlingBuff = true;
    for (InputScript* input : {player1Inputscript.Get(), player2Inputscript.Get()}) {
      if (input == nullptr) continue;
      for (float& damage : input->AttackListDmg2) damage *= 1.5f;
    }
  }
  (void)setUp;
}

// ---- Animator resets ----

void StartScript::DisableAnimatorValues(engine::GameObject* PlayerGOs) {
  if (PlayerGOs != nullptr) {
    if (auto* animator = PlayerGOs->GetComponent<engine::Animator>()) animator->Rebind();
  }
  RestoreAnimatorValues();
}

void StartScript::RestoreAnimatorValues() {
  if (engine::Animator* a = Player1_Animator.Get()) {
    a->SetFloat("IdleFloat", Player1_IdleFloat);
    a->SetFloat("IdleFloat2", Player1_IdleFloat);
    a->SetFloat("Speed", Player1SpeedF);
    a->SetFloat("MovementSpeed", Player1SpeedF);
  }
  if (engine::Animator* a = Player2_Animator.Get()) {
    a->SetFloat("IdleFloat", Player2_IdleFloat);
    a->SetFloat("IdleFloat2", Player2_IdleFloat);
    a->SetFloat("Speed", Player2SpeedF);
    a->SetFloat("MovementSpeed", Player2SpeedF);
  }
}

void StartScript::DisableAnimations() {
  DisableAnimatorValues(Player1.Get());
  DisableAnimatorValues(Player2.Get());
  if (Player1_Animator) Player1_Animator->LoadController(kFighterController);
  if (Player2_Animator && !isSurvival) Player2_Animator->LoadController(kFighterController);
  if (Player1_Animator) Player1_Animator->Rebind();
  if (Player2_Animator) Player2_Animator->Rebind();
  RestoreAnimatorValues();
  engine::Time::SetTimeScale(1.0f);
}

void StartScript::DisableAnimationPlayer1() {
  engine::Log::Info("NO ANIMATOR PLAYER 1");
  if (Player1_Animator) Player1_Animator->LoadController(kFighterController);
}

void StartScript::DisableAnimationPlayer2() {
  engine::Log::Info("NO ANIMATOR PLAYER 2");
  if (Player2_Animator && !isSurvival) Player2_Animator->LoadController(kFighterController);
}

// ---- Small operations ----

void StartScript::DisableCommentatorAndCrowd() {
  if (Sounds* sounds = SoundsOn(SoundsGO)) Show(sounds->comSource, false);
  Show(cheeringAudioP1, false);
  Show(cheeringAudioP2, false);
  Show(ambientSound, false);
  Enable(On<engine::AudioSource>(fenceCrowdSound), false);
  for (const auto& cam : replayCams) Enable(On<engine::AudioSource>(cam), false);
}

engine::Routine StartScript::ResetMiddle() {
  for (;;) {
    co_await engine::WaitForSeconds(1.0f);
    ResetIt();
  }
}

void StartScript::ResetIt() {
  MidPosition* middle = PlayerMId_Script.Get();
  if (middle == nullptr) return;
  engine::GameObject& zone = middle->GetGameObject();
  zone.SetActive(false);
  middle->PlayersInTheRing = 0;
  zone.SetActive(true);
}

engine::Routine StartScript::UnloadUnusedAssetsLater(float delay) {
  co_await engine::WaitForSecondsRealtime(delay);
  engine::Resources::UnloadUnusedAssets();
}

engine::Routine StartScript::FirstTimeOptions(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  auto& prefs = Stores::Prefs();
  if (prefs.GetInt("OptionsFirstTime", 0) == 0) {
    Show(optionsPanel, true);
    Show(optionsPanelFirstTime, true);
    engine::Time::SetTimeScale(0.0f);
    prefs.SetInt("OptionsFirstTime", 1);
  }
}

engine::Routine StartScript::RampageDamage(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (isRampage) co_return;
  isRampage = true;
  for (InputScript* input : {player1Inputscript.Get(), player2Inputscript.Get()}) {
    if (input == nullptr) continue;
    for (float& damage : input->AttackListDmg2) damage *= 3.0f;
  }
}

void StartScript::NextFight() {
  if (Crowd3D) {
    Show(Crowd3D, true);
    Show(Crowd2D, false);
  }
  if (Player1_Animator) Player1_Animator->Play("WarmingUpP1");
  if (Player2_Animator) Player2_Animator->Play("WarmingUpP2");
  if (!isBrawling) {
    if (Sounds* sounds = SoundsOn(SoundsGO)) sounds->StartingSoundFunc();
  }
  Show(BigPlayerBorderGO, false);
  Show(FirstStartCam, true);
  StartRoutine(StartRedCornerOn(4.0f));
}

// ---- Per frame ----

void StartScript::Update() {
  const float dt = engine::Time::DeltaTime();
  if (brawlingTimerStart) {
    brawlingTimer += dt;
    if (brawlingTimer > 60.0f && brawlingTimer < 65.0f) {
      if (AICombat* ai = On<AICombat>(Player2)) ai->MoreAgressivF = 50.0f;
      Show(rampageMode, true);
      StartRoutine(RampageDamage(1.0f));
    }
  }
  if (!SkipCornerBool) {
    auto tick = [dt](bool& running, float& timer, float limit) {
      if (!running) return false;
      timer += dt;
      if (timer <= limit) return false;
      timer = 0.0f;
      running = false;
      return true;
    };
    if (tick(StartOutViewTimerBool, OutViewTimer, 6.0f)) OutsideViewNextRound(0);
    if (tick(RedViewTimerBool, RedViewTimer, 9.0f)) RedConerView(0);
    if (tick(StartNewRoundTimerBool, StartNewRoundTimer, 3.0f)) BackToOldCam(0);
  }
  if (!StartGameBool) return;
  if (StartDelaybool) {
    StartDelayTimer += dt;
    if (StartDelayTimer > kStartDelay) {
      EnableALL();
      StartDelaybool = false;
      StartDelayTimer = 0.0f;
      if (Sounds* sounds = SoundsOn(SoundGo)) sounds->BoxingBell2();
      Show(AttackBtnsGO, true);
      StartGameBool = false;
    }
  }
  if (!StopBool && Player1 && Player2) {
    const engine::Vector3 d = Player1->GetTransform().Position() - Player2->GetTransform().Position();
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < kWalkInStopDistance) {
      StopBool = true;
      for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
        if (a != nullptr) a->SetBool("StartFight", false);
      }
    }
  }
}

// ---- Rounds and breaks ----

void StartScript::EndBlockAndDodge() {
  Controller* controls = Controller_Script.Get();
  if (controls == nullptr) return;
  controls->ResetBlock();
  controls->ResetDodge();
  controls->YouCanBlockAgain = true;
  controls->YouCanDodgeAgain = true;
  if (controls->Filling_CD_Dodge) controls->Filling_CD_Dodge->GetGameObject().SetActive(false);
  if (controls->Filling_CD_Block) controls->Filling_CD_Block->GetGameObject().SetActive(false);
}

void StartScript::NextRound() {
  for (HealthScript* health : {Player1_HealthScript.Get(), Player2_HealthScript.Get()}) {
    if (health != nullptr) health->CriticalDamageBool2 = false;
  }
  if (BetweenRoundAllGO) {
    if (HintsScript* hints = BetweenRoundAllGO->GetComponentInChildren<HintsScript>(true)) hints->ShowNewHints();
  }
  EndBlockAndDodge();
  SetBetweenTheRoundBool(true);
  ResetBetweenRound();
  AICombat* ai = On<AICombat>(Player2);
  if (ai != nullptr && ai->GroundBool2) {
    if (Tackle* ground = On<Tackle>(Player1)) ground->DeactivateGround();
    engine::Log::Info("NEXT ROUND!");
    if (Player1_rigidbody) Player1_rigidbody->SetIsKinematic(true);
    if (Player2_rigidbody) Player2_rigidbody->SetIsKinematic(true);
  }
  for (InputScript* input : {player1Inputscript.Get(), player2Inputscript.Get()}) {
    if (input != nullptr) input->NotBetweenTheRounds = true;
  }
  if (Controller* controls = Controller_Script.Get()) controls->ColliderOff();
  if (ai != nullptr) {
    ai->NoTMoreThenOneClinchEvent2 = 0;
    ai->NO_Clinch_Counter2 = 0;
    ai->NotMoreThenTwoGround = 0;
    ai->notmorenow = 0;
  }
  Enable(GetGameObject().GetComponent<TouchScript>(), false);
  Show(JoyStickGO, false);
  SetPlaying(false);
  Show(AttackBtnsGO, false);
  if (Sounds* sounds = SoundsOn(SoundsGO)) sounds->BoxingBell2();
  Enable(Controller_Script.Get(), false);
  Enable(ai, false);
  Enable(On<AIMovement>(Player2), false);
  Enable(player1Inputscript.Get(), false);
  Enable(player2Inputscript.Get(), false);
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a != nullptr) a->SetBool("StopFightBool", true);
  }
  for (HealthScript* health : {Player1_HealthScript.Get(), Player2_HealthScript.Get()}) {
    if (health != nullptr) health->InCriticalCounter = 0;
  }
  if (RoundPoints* points = GetGameObject().GetComponent<RoundPoints>()) {
    const std::int32_t hits1 = player1Inputscript ? player1Inputscript->RoundHits : 0;
    const std::int32_t hits2 = player2Inputscript ? player2Inputscript->RoundHits : 0;
    points->CalcRoundText3(hits1 >= hits2, 0, 0);
  }
  for (InputScript* input : {player1Inputscript.Get(), player2Inputscript.Get()}) {
    if (input != nullptr) input->RoundHits = 0;
  }
  DisableInputScript();
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a != nullptr) a->SetInteger("Attack", 0);
  }
  StartRoutine(StopFight(2.5f));
  for (HealthScript* health : {Player1_HealthScript.Get(), Player2_HealthScript.Get()}) {
    if (health != nullptr) health->BetweenTheRoundsRegen = true;
  }
  Show(AttackBtnsGO, false);
}

void StartScript::ResetBetweenRound() {
  if (Controller* controls = Controller_Script.Get()) controls->ColliderOff();
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a == nullptr) continue;
    a->SetInteger("Attack", 0);
    a->SetBool("BlockUp", false);
    a->SetBool("Injured", false);
  }
}

engine::Routine StartScript::StopFight(float waitTime) {
  co_await engine::WaitForSeconds(1.0f);
  if (Sounds* sounds = SoundsOn(SoundsGO)) sounds->MusicBetweenRounds2();
  co_await engine::WaitForSeconds(waitTime - 0.5f);
  NextRound1();
}

void StartScript::NextRound1() {
  engine::Log::Info("NEXT ROUND 1");
  CameraScript* camera = On<CameraScript>(MainCamera);
  if (camera != nullptr) camera->GroundBool = false;
  for (HealthScript* health : {Player1_HealthScript.Get(), Player2_HealthScript.Get()}) {
    if (health != nullptr) health->CriticalDamageBool2 = false;
  }
  if (auto* camAnimator = On<engine::Animator>(MainCamera)) camAnimator->SetBool("CamShakeLoop", false);
  AICombat* ai = On<AICombat>(Player2);
  if (ai != nullptr) ai->NoEventBool = false;
  if (player1Inputscript) player1Inputscript->NoEventBool = false;
  Enable(On<AIMovement>(Player2), false);
  Enable(ai, false);
  StartDelaybool = true;
  StartGameBool = false;
  ShowNextRoundQuipment();
  DisableAnimations();
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a == nullptr) continue;
    a->SetBool("BlockUp", false);
    a->SetBool("StopFightBool", false);
    a->SetBool("PlayerAhead", false);
  }
  PlaceAtStart();
  Show(NextRoundCamGO, true);
  Show(MainCamera, false);
  CoachBetweenRound();
  EndBlockAndDodge();
  BetweenRoundRecovery();
  if (RoundTimer* clock = GetGameObject().GetComponent<RoundTimer>()) clock->ResetTimer();
  MoveBool = true;
  StopBool = false;
}

void StartScript::BetweenRoundRecovery() {
  HealthScript* fighters[] = {Player1_HealthScript.Get(), Player2_HealthScript.Get()};
  float addlife[2] = {0.0f, 0.0f};
  for (int i = 0; i < 2; ++i) {
    HealthScript* h = fighters[i];
    if (h == nullptr) continue;
    addlife[i] = h->life * 0.275f / 1.5f + h->StartLife * 0.275f / 3.0f;
    h->StartEnergy *= 1.05f;
    if (h->StartEnergy * 1.05f > h->MaxEnergyPool) h->StartEnergy = h->MaxEnergyPool;
  }
  addlife1 = addlife[0];
  addlife2 = addlife[1];
  for (int i = 0; i < 2; ++i) {
    HealthScript* h = fighters[i];
    if (h == nullptr) continue;
    if (h->StartEnergy < 75.0f) h->StartEnergy = 75.0f;
    h->LifeFloat2 = h->MaxEnergyPool > 0.0f ? addlife[i] * h->StartEnergy / h->MaxEnergyPool : addlife[i];
  }
  for (HealthScript* h : fighters) {
    if (h != nullptr) h->UpdateLife();
  }
  for (HealthScript* h : fighters) {
    if (h != nullptr) h->GetEnergy(250.0f);
  }
}

void StartScript::ShowNextRoundQuipment() {
  if (SkipCornerBool) return;
  StartOutViewTimerBool = true;
  OutViewTimer = 0.0f;
  RedViewTimerBool = true;
  RedViewTimer = 0.0f;
  StartRoutine(ShowCommercial());
}

engine::Routine StartScript::ShowCommercial() {
  co_await engine::WaitForSeconds(1.0f);
  // A garbage collection in the original engine; nothing to do here.
}

void StartScript::CoachBetweenRound() {
  blockRef = true;
  Show(Ref_AI, false);
  Show(Ref_AI_Brawling, false);
  Show(Ref, true);
  if (auto* refAnimator = On<engine::Animator>(Ref)) refAnimator->LoadController(refDefaultAnimator);
  PlaceAt(Ref, betweenTheRoundsRefPos);
  Show(AttackBtns, false);
  Show(BetweenRoundAllGO, true);
  if (Sounds* sounds = SoundsOn(SoundsGO)) sounds->BetweenTheRoundsComFunc();
  Arena_Script* arena = GetGameObject().GetComponent<Arena_Script>();
  if (!isBrawling && arena != nullptr) {
    arena->SetNotInGameCrowd(true);
    arena->DisableDuringFight(true);
  }
  Show(LogoTransitionGO, true);
  if (auto* logo = On<engine::Animator>(LogoTransitionGO)) logo->Play("BoxingLogoAnim");
  if (Player1_Animator) Player1_Animator->Play("PlayerSitting");
  if (Player2_Animator) Player2_Animator->Play("PlayerSitting");
  for (engine::Rigidbody* body : {Player1_rigidbody.Get(), Player2_rigidbody.Get()}) {
    if (body == nullptr) continue;
    body->SetIsKinematic(true);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
  }
  PlaceAt(Player1, Player1SittingPos);
  PlaceAt(Player2, Player2SittingPos);
  for (const auto& cam : {BlueCornerCam, RedCornerCam}) {
    Enable(On<engine::Camera>(cam), true);
    Enable(On<engine::Animator>(cam), true);
  }
  Show(GlasGO, false);
  auto& prefs = Stores::Prefs();
  if (prefs.GetInt("NoCommercial", 0) != 1 && !FirstFight::IsRunning()) {
    const std::int32_t taken = adCounter++;
    if (taken == 1) {
      adCounter = 0;
      if (MyBannerAds* ads = On<MyBannerAds>(Commercial_ADS_GO)) ads->ShowInterstitialAd();
    }
  }
}

void StartScript::CoachBetweenRoundReset() {
  Enable(On<LookAtScript>(Player1), true);
  Enable(On<LookAtScript>(Player2), true);
  Show(BetweenRoundAllGO, false);
  Show(GlasGO, false);
  for (HealthScript* health : {Player1_HealthScript.Get(), Player2_HealthScript.Get()}) {
    if (health != nullptr) health->BetweenTheRoundsRegen = false;
  }
}

void StartScript::OutsideViewNextRound(int DoItOnce) {
  if (DoItOnce != 0) return;
  Show(BlueCornerCam, true);
  if (Player1_Animator) Player1_Animator->Play("Drinking");
  Show(NextRoundCamGO, false);
}

void StartScript::RedConerView(int DoItOnce) {
  if (DoItOnce != 0) return;
  Show(RedCornerCam, true);
  Show(BlueCornerCam, false);
  if (Player2_Animator) Player2_Animator->Play("Sitting2");
  StartNewRoundTimerBool = true;
  StartNewRoundTimer = 0.0f;
}

void StartScript::BackToOldCam(int DoItOnce) {
  if (DoItOnce != 0) return;
  Arena_Script* arena = GetGameObject().GetComponent<Arena_Script>();
  if (!isBrawling && arena != nullptr) {
    arena->SetNotInGameCrowd(false);
    arena->DisableDuringFight(false);
  }
  for (const auto& fighter : {Player1, Player2}) {
    if (auto* capsule = On<engine::CapsuleCollider>(fighter)) capsule->SetIsTrigger(false);
  }
  for (HealthScript* health : {Player1_HealthScript.Get(), Player2_HealthScript.Get()}) {
    if (health != nullptr && health->punchesLandedText) health->punchesLandedText->SetText("Punches: 0");
  }
  for (engine::Rigidbody* body : {Player1_rigidbody.Get(), Player2_rigidbody.Get()}) {
    if (body == nullptr) continue;
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    body->SetConstraints(engine::RigidbodyConstraints::None);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  }
  RoundTimer* clock = GetGameObject().GetComponent<RoundTimer>();
  if (Sounds* sounds = SoundsOn(SoundsGO)) {
    if (clock != nullptr && clock->RoundsInt1 == 1) {
      sounds->IntroComFunc();
    } else if (clock != nullptr && clock->RoundsInt1 > 1) {
      sounds->NextRoundComFunc();
    }
  }
  CoachBetweenRoundReset();
  Show(MainCamera, true);
  Show(RedCornerCam, false);
  if (Player1) Player1->GetTransform().SetPosition(StartPosPlayer1);
  if (Player2) Player2->GetTransform().SetPosition(StartPosPlayer2);
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a != nullptr) a->Rebind();
  }
  if (engine::Animator* a = Player1_Animator.Get()) {
    a->SetFloat("IdleFloat", Player1_IdleFloat);
    a->SetFloat("Speed", Player1SpeedF);
    a->SetFloat("MovementSpeed", Player1SpeedF);
  }
  if (engine::Animator* a = Player2_Animator.Get()) {
    a->SetFloat("IdleFloat", Player2_IdleFloat);
    a->SetFloat("Speed", Player2SpeedF);
    a->SetFloat("MovementSpeed", Player2SpeedF);
  }
  RestartRoundAnimators();
  StartGameBool = true;
  Show(SkipBtn, false);
  blockRef = false;
  Show(Ref, false);
  ShowWalkingReferee();
  matchCam = true;
}

void StartScript::DisableInputScript() {
  if (TutorialBool) return;
  Enable(GetGameObject().GetComponent<TouchScript>(), false);
  Show(JoyStickGO, false);
  SetPlaying(false);
  Enable(GetGameObject().GetComponent<RoundTimer>(), false);
  Enable(On<LookAtScript>(Player1), false);
  Enable(On<LookAtScript>(Player2), false);
  for (InputScript* input : {player1Inputscript.Get(), player2Inputscript.Get()}) {
    if (input == nullptr) continue;
    input->SetEnabled(false);
    input->ResetInputScript();
  }
}

void StartScript::PlayersOnStartPos() {
  DisableAnimations();
  PlaceAtStart();
  for (const auto& fighter : {Player1, Player2}) {
    if (!fighter) continue;
    engine::Transform& t = fighter->GetTransform();
    t.SetPosition(t.Position() + t.Forward() * 1.5f);
  }
}

void StartScript::EndFight() {
  if (Sounds* sounds = SoundsOn(SoundsGO)) sounds->BoxingBell2();
  matchCam = false;
  Enable(On<LookAtScript>(Player1), false);
  Enable(On<LookAtScript>(Player2), false);
  Enable(Controller_Script.Get(), false);
  const bool playerAhead =
      Player1_HealthScript && Player2_HealthScript && Player1_HealthScript->life > Player2_HealthScript->life;
  engine::Animator* winner = playerAhead ? Player1_Animator.Get() : Player2_Animator.Get();
  if (winner != nullptr) {
    winner->SetBool("StopFightBool", true);
    winner->Play("VictoryJump");
  }
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a != nullptr && a->LayerCount() > 3) a->SetLayerWeight(3, 1.0f);
  }
  DisableInputScript();
  Enable(On<AIMovement>(Player2), false);
  Enable(On<AICombat>(Player2), false);
}

void StartScript::ReturnTime() {
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace game
