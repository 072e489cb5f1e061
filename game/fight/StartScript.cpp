// StartScript, the fight director, lives in three files by concern:
//   StartScript.cpp        start-up (mode, place, route), small operations, every frame
//   StartScriptIntro.cpp   the intro steps to the first bell, the animator resets
//   StartScriptRounds.cpp  rounds, breaks and the end of the fight
// Their shared helpers are in StartScriptShared.h.

#include "game/fight/StartScript.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Rigidbody.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/fight/FightModeTraits.h"
#include "game/fight/FightValues.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/MidPosition.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScriptShared.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/Controller.h"
#include "game/presentation/AI_Options.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/Ending.h"
#include "game/presentation/SkipScript.h"
#include "game/presentation/Sounds.h"

namespace game {

using namespace start_script;

namespace {

// Seconds Update counts after FirstStartFight before it calls EnableALL and rings the bell.
// FirstTimeOptions is started there with 1.5 s, so it comes due before this delay is over.
constexpr float kStartDelay = 2.75f;
// Once the fighters are closer than this, Update ends the walk-in by clearing their "StartFight"
// bool.
constexpr float kWalkInStopDistance = 3.25f;

// The fallback of 1.0 leaves the animator at normal speed, so a fight without a spawn script or a
// fighter record still animates.
float WeightClassSpeed(const FighterStats* record) {
  return record != nullptr ? FightValues::WeightClassSpeed(record->WeightClassString) : 1.0f;
}

// The fight-wide between-rounds flag, one per engine.
struct BetweenRounds {
  bool value = false;
};

}  // namespace

// Static, so a caller needs no StartScript instance. The value lives in the current engine's
// service and therefore outlasts any single director.
bool StartScript::BetweenTheRoundBool() {
  return engine::Engine::CurrentService<BetweenRounds>().value;
}

void StartScript::SetBetweenTheRoundBool(bool value) {
  engine::Engine::CurrentService<BetweenRounds>().value = value;
}

// Binds each method to the name it can be reached by. GreetScene stops and cancels four of these
// steps by name, so renaming one means changing its list as well.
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
  // The flag belongs to the engine and not to this component, so a value left by an earlier fight
  // has to be cleared here.
  SetBetweenTheRoundBool(false);
  // The order matters: ClassifyMode fills mode_, the mode flags and the animator refs that
  // SetUpPlace reads, and SetUpPlace records the start positions before ChooseRoute can hide the
  // fighters.
  ClassifyMode();
  if (TutorialBool) {
    return;
  }
  SetUpPlace();
  ChooseRoute();
  // The 3D crowd serves the intro. FirstStartFight swaps it for the 2D one, and without a Crowd3D
  // neither is touched.
  if (Crowd3D) {
    Show(Crowd3D, true);
    Show(Crowd2D, false);
  }
}

// Turns the stored mode and map into flags, then caches the fighters' components. Without a mode
// file mode_ stays empty and the flags keep the values they had, which leads ChooseRoute to its
// last branch unless the fight is multiplayer or in a big arena.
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
    // The map counts only together with the mode here: "QuickBrawl" on "WarZone" becomes a war
    // zone brawl, while another mode on the same map gets nothing from this branch.
    if (mode_ == "QuickBrawl" && map == "WarZone") {
      isBrawling = true;
      isWarZone = true;
      DisableCommentatorAndCrowd();
    } else if (mode_ == "QuickBrawl" && map == "XMAS") {
      isBrawling = true;
      // The old referee is hidden before the ref is redirected, because afterwards Ref_AI_Brawling
      // names the Xmas one. SetUpPlace then hides that one through the new ref, and
      // ShowWalkingReferee brings it back for the fight.
      Show(Ref_AI_Brawling, false);
      Ref_AI_Brawling = Ref_AI_Xmas;
      Show(Ref_AI_Xmas, true);
    }
    if (mode_ == "Prison_Challenge") isBrawling = true;
  }
  // A fighter without one of these components leaves that ref empty, which is why later code tests
  // each ref before use.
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
  // Start returns right after this in a tutorial, so no place is set up and no route is started.
  if (TutorialBool) {
    SetEnabled(false);
  }
  // Switching off and on forces a fresh activation even when the fog was already active.
  if (VolumetricFogGO) {
    Show(VolumetricFogGO, false);
    Show(VolumetricFogGO, true);
  }
}

// Dresses the scene for the mode: ring, lights, clock and the referee of the greeting. General
// choices come first and special modes override them further down, so the blocks can't be
// reordered freely.
void StartScript::SetUpPlace() {
  Show(Ref_AI, false);
  Show(Ref_AI_Brawling, false);
  // Stays set through the intro; FirstStartFight clears it.
  blockRef = true;
  Ending* ending = GetGameObject().GetComponent<Ending>();
  AI_Options* options = ending != nullptr ? ending->optionsScript.Get() : nullptr;
  if (options != nullptr && options->currentCrowd) {
    if (engine::Transform* hd =
            TransformDeepChildExtension::FindDeepChild(options->currentCrowd->GetTransform(), "HDCrowd")) {
      hd->GetGameObject().SetActive(false);
    }
  }
  // The shininess for the opening shots. RedCornerOn and FirstStartFight replace it with the lower
  // fight value.
  SetShininess(Ring_Mesh, 0.164f);
  if (Player1_Animator) Player1_Animator->Play("StartAnimation");
  if (Player2_Animator) Player2_Animator->Play("WarmingUp2");
  const std::string map = Stores::Prefs().GetString("Map", "");
  RoundTimer* clock = GetGameObject().GetComponent<RoundTimer>();
  // Shared by brawls, survival and war zones. The clock it disables stays off at the bell when
  // isBrawling is set, because EnableALL skips it then.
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
  // A brawl on "XMAS" gets santaRef and no ring, one on "SubwayJourney" gets bruskRef and no ring,
  // and one on another map gets bruskRef inside the brawling ring.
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
    // The preference is 0 until the panel has been shown once and is set to 1 straight away, so
    // later brawls skip it.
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
  // Has to follow the block above, which may have put up a ring or chosen regularRef: a survival
  // fight that isn't a brawl comes through its else branch.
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
  // These are the spots PlaceAtStart returns the fighters to, so they must be read before anything
  // moves them.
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

// Picks one opening, and the first match wins: survival, multiplayer, big arena, training, then
// the ordinary corners. Training in a big arena therefore takes the big arena branch and never
// reaches TrainingSetUp.
void StartScript::ChooseRoute() {
  Arena_Script* arena = GetGameObject().GetComponent<Arena_Script>();
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  const bool big = arena != nullptr && arena->bigArena;
  const bool multiplayer = setUp != nullptr && setUp->MultiplayerBool;
  if (mode_ == "Survival") {
    StartRoutine(StartFight(10.0f));
  } else if (multiplayer) {
    // Multiplayer goes straight to the greeting: 5 s of waiting and 7 s of scene put
    // FirstStartFight at about 12 s.
    StartRoutine(GreetScene(5));
  } else if (big) {
    StartRoutine(SkipDelay(3.0f));
    ShowAll(BLUEStaff, false);
    ShowAll(REDStaff, false);
    if (FightModeTraits::Of(mode_).bigArenaIntro) {
      ShowAll(Staff, false);
      Show(Player1, false);
      Show(Player2, false);
      // The longest route. Its waits add up to the red intro at 9 s, blue intro at 14, red corner
      // at 20, blue corner at 24, greeting at 28 and FirstStartFight at 35. A prison challenge
      // replaces the greeting with a 5 s wait and gets there at 29.
      if (!SkipToRedIntro) StartRoutine(RedCornerIntro(9));
      if (mode_ != "QuickFight") {
        const std::string player = Stores::Prefs().GetString("Player1", "");
        // The name comes from the preferences and may be empty or unfit as a save name, so it is
        // checked before it becomes part of an address.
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
    // Without skips the red corner comes at 5 s, the blue corner at 9, the greeting at 13 and
    // FirstStartFight at 20.
    StartRoutine(StartRedCornerOn(5.0f));
  }
}

// Strips the match down for practice: a very large life pool, no cheering, no staff and no visible
// clock. It works on the refs cached by ClassifyMode, so it must run after it.
void StartScript::TrainingSetUp() {
  if (SkipScript* skip = GetGameObject().GetComponent<SkipScript>()) Show(skip->BtnGO, false);
  for (HealthScript* health : {Player1_HealthScript.Get(), Player2_HealthScript.Get()}) {
    if (health == nullptr) continue;
    // Both the starting and the current life are raised, so the two agree from the first frame.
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
    // The texts are hidden separately from the clock because EnableALL enables the clock again
    // unless isBrawling is set, and it doesn't touch the texts.
    if (clock->RoundTimerText) clock->RoundTimerText->GetGameObject().SetActive(false);
    if (clock->RoundsText) clock->RoundsText->GetGameObject().SetActive(false);
    clock->SetEnabled(false);
  }
  ShowAll(Staff, false);
  ShowAll(BLUEStaff, false);
  ShowAll(REDStaff, false);
}

// ---- Small operations ----

void StartScript::DisableCommentatorAndCrowd() {
  if (Sounds* sounds = SoundsOn(SoundsGO)) Show(sounds->comSource, false);
  Show(cheeringAudioP1, false);
  Show(cheeringAudioP2, false);
  Show(ambientSound, false);
  // On the fence and the replay cameras just the AudioSource is switched off, so the objects
  // themselves remain active and usable.
  Enable(On<engine::AudioSource>(fenceCrowdSound), false);
  for (const auto& cam : replayCams) Enable(On<engine::AudioSource>(cam), false);
}

// Has no exit of its own and repeats for as long as the routine is kept running. The first reset
// comes one second after SetUpPlace starts it.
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
  // The count is cleared while the zone is inactive, so whatever is counted after it comes back
  // starts from zero and doesn't add to a stale number.
  zone.SetActive(false);
  middle->PlayersInTheRing = 0;
  zone.SetActive(true);
}

// Waits in real time, so a time scale of zero, such as FirstTimeOptions sets, doesn't hold the
// clean-up back.
engine::Routine StartScript::UnloadUnusedAssetsLater(float delay) {
  co_await engine::WaitForSecondsRealtime(delay);
  engine::Resources::UnloadUnusedAssets();
}

// Shows the options once per preference store and freezes the game behind them. This routine
// doesn't restore the time scale, so closing the panel has to be accompanied by setting it back.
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
  // Tested after the wait, because Update starts many of these routines during its five-second
  // window. The first to wake triples the damage and the others leave here.
  if (isRampage) co_return;
  isRampage = true;
  for (InputScript* input : {player1Inputscript.Get(), player2Inputscript.Get()}) {
    if (input == nullptr) continue;
    // Scales the list in place on top of the brawl bonus from EnableALL: an entry of 10 became 15
    // at the first bell and is 45 from here on.
    for (float& damage : input->AttackListDmg2) damage *= 3.0f;
  }
}

// Replays the opening from the red corner, without the walk-in intros. StartRedCornerOn gives up
// while SkipStartBool or SkipToRedCorner is set, so both must be false for this to lead anywhere.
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
    // True on each frame between 60 and 65 s, not once. Repeating the first two calls changes
    // nothing, and isRampage limits the tripling to one time.
    if (brawlingTimer > 60.0f && brawlingTimer < 65.0f) {
      if (AICombat* ai = On<AICombat>(Player2)) ai->MoreAgressivF = 50.0f;
      Show(rampageMode, true);
      StartRoutine(RampageDamage(1.0f));
    }
  }
  if (!SkipCornerBool) {
    // Returns true on the single frame that passes the limit, then resets and stops the timer.
    // With a limit of 6, a timer at 5.99 and a frame of 0.02 s gives 6.01 and fires; exactly 6.0
    // doesn't. A stopped timer keeps its value.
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
  // Everything below concerns the stretch from FirstStartFight to the bell.
  if (!StartGameBool) return;
  if (StartDelaybool) {
    StartDelayTimer += dt;
    if (StartDelayTimer > kStartDelay) {
      EnableALL();
      StartDelaybool = false;
      StartDelayTimer = 0.0f;
      // The bell is played through SoundGo, which is a separate ref from the SoundsGO used for the
      // opening sound and commentary.
      if (Sounds* sounds = SoundsOn(SoundGo)) sounds->BoxingBell2();
      Show(AttackBtnsGO, true);
      // Closes the walk-in: from the next frame on Update returns above, so the distance test
      // below stops as well.
      StartGameBool = false;
    }
  }
  if (!StopBool && Player1 && Player2) {
    const engine::Vector3 d = Player1->GetTransform().Position() - Player2->GetTransform().Position();
    // Measures in all three axes. An offset of (3, 0, 1) is about 3.16 and stops the walk, while
    // (3, 0, 1.5) is about 3.35 and lets it continue. StopBool latches the result so the animators
    // are told once.
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < kWalkInStopDistance) {
      StopBool = true;
      for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
        if (a != nullptr) a->SetBool("StartFight", false);
      }
    }
  }
}

}  // namespace game
