/*
 * Plays out the end of a fight: the slowed knock-out, the victory at the ropes, the replay, the
 * arena view, the verdict and the results board. StartEndScene reads the outcome flags and starts
 * timed coroutines: Ending1 leads to Ending2 and EndingPlayBack, and SkipRecording goes on to
 * Ending6 and Ending7. A decision enters at Ending6 through SkipEnding, while survival branches
 * off to the next wave or straight to the board. SkipBool is shared by the scenes and keeps an
 * earlier one from starting its successor after a skip. Ending7 also applies the game mode's
 * results before the board appears.
 */
#include "game/presentation/Ending.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/RagdollAnimator.h"
#include "engine/services/ReplayRecorder.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/GameModeFile.h"
#include "game/common/ModeWords.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/fight/CountDown.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/league/League.h"
#include "game/presentation/AI_Options.h"
#include "game/presentation/Announcer.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/ReplayCams.h"
#include "game/presentation/Sounds.h"
#include "game/presentation/WinBoard.h"

namespace game {

namespace {

// The ring's gloss in the arena view and in the celebration.
constexpr float kArenaViewShininess = 0.164f;
constexpr float kCelebrationShininess = 0.03900001f;

// Null is accepted, so callers pass optional scene references straight in without testing them
// first.
void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// Switches one component and leaves its object active, unlike Show. A null object or one without a
// T is passed over, so the same call serves fighters that carry different components.
template <class T>
void Enable(engine::GameObject* object, bool enabled) {
  if (object == nullptr) return;
  if (T* c = object->GetComponent<T>()) c->SetEnabled(enabled);
}

// Null stands for both a missing object and a missing animator, so callers need one test. It
// serves cameras, referees and crew as well as fighters.
engine::Animator* AnimatorOf(engine::GameObject* fighter) {
  return fighter != nullptr ? fighter->GetComponent<engine::Animator>() : nullptr;
}

// Copies position and rotation once; nothing is parented, so later moves of the spot are not
// followed. If either object is missing the other stays where it is.
void Place(engine::GameObject* who, engine::GameObject* spot) {
  if (who == nullptr || spot == nullptr) return;
  who->GetTransform().SetPosition(spot->GetTransform().Position());
  who->GetTransform().SetRotation(spot->GetTransform().Rotation());
}

void Play(engine::GameObject* who, const std::string& state) {
  if (engine::Animator* a = AnimatorOf(who)) a->Play(state, 0);
}

// The ring's gloss: its first material's "_Shininess".
void SetRingShininess(const StartScript* start, float value) {
  engine::MeshRenderer* ring = start != nullptr ? start->Ring_Mesh.Get() : nullptr;
  if (ring == nullptr) return;
  if (auto material = ring->GetMaterial(0)) material->SetFloat("_Shininess", value);
}

// The detailed crowd of the arena in use, when it has one.
void ShowHDCrowd(const AI_Options* options) {
  if (options == nullptr || !options->currentCrowd) return;
  if (engine::Transform* hd =
          TransformDeepChildExtension::FindDeepChild(options->currentCrowd->GetTransform(), "HDCrowd")) {
    hd->GetGameObject().SetActive(true);
  }
}

// An index past the end gives null like an empty slot does, so a corner with fewer than two crew
// members needs no special case in Ending7.
engine::Animator* CrewMember(const std::vector<engine::Ref<engine::GameObject>>& crew, std::size_t index) {
  return index < crew.size() ? AnimatorOf(crew[index].Get()) : nullptr;
}

void SetCrewBool(const std::vector<engine::Ref<engine::GameObject>>& crew, std::size_t index, const char* name) {
  if (engine::Animator* a = CrewMember(crew, index)) a->SetBool(name, true);
}

engine::Rigidbody* BodyOf(engine::GameObject* fighter) {
  return fighter != nullptr ? fighter->GetComponent<engine::Rigidbody>() : nullptr;
}

// The ragdoll animator of a fighter model, on its descendant "Base(Clone)". Survival bodies
// have none: skipped with a warning.
engine::RagdollAnimator* RagdollOf(engine::GameObject* fighter) {
  if (fighter == nullptr) return nullptr;
  engine::Transform* base = TransformDeepChildExtension::FindDeepChild(fighter->GetTransform(), "Base(Clone)");
  engine::RagdollAnimator* ragdoll = base ? base->GetGameObject().GetComponent<engine::RagdollAnimator>() : nullptr;
  if (ragdoll == nullptr) engine::Log::Warning("No ragdoll on '{0}': the loser falls without one", fighter->Name());
  return ragdoll;
}

// RagdollColliders looks at the direct children of these bones for capsules to switch on. A name
// that the skeleton lacks is skipped.
constexpr const char* kRagdollBones[] = {"mixamorig:Hips",          "mixamorig:Spine",        "mixamorig:Spine1",
                                         "mixamorig:Spine2",        "mixamorig:LeftShoulder", "mixamorig:LeftArm",
                                         "mixamorig:RightShoulder", "mixamorig:RightArm",     "mixamorig:Neck"};

}  // namespace

// Without a StartScript on this object both this and Survival answer false, so the ending then
// takes the ordinary ring path.
bool Ending::Brawling() const {
  const StartScript* start = GetGameObject().GetComponent<StartScript>();
  return start != nullptr && start->isBrawling;
}

bool Ending::Survival() const {
  const StartScript* start = GetGameObject().GetComponent<StartScript>();
  return start != nullptr && start->isSurvival;
}

// The scenes use this with 0 to clear "KO" on both fighters. Ending1 bypasses it to give the
// winner alone a brief value of 100.
void Ending::SetKO(int value) {
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    if (engine::Animator* a = AnimatorOf(fighter)) a->SetInteger("KO", value);
  }
}

void Ending::HideWalkingReferees() {
  if (StartScript* start = GetGameObject().GetComponent<StartScript>()) {
    Show(start->Ref_AI.Get(), false);
    Show(start->Ref_AI_Brawling.Get(), false);
  }
}

// Takes control away from the player and the opponent's AI, and stops the loser from turning to
// face the other fighter. It sets fixed states, so repeating it does no harm: StartEndScene,
// Ending2 and Ending4 each call it.
void Ending::ResetAgain() {
  Enable<Controller>(&GetGameObject(), false);
  Enable<TouchScript>(&GetGameObject(), false);
  Show(JoyStickGO.Get(), false);
  if (StartScript* start = GetGameObject().GetComponent<StartScript>()) start->DisableInputScript();
  Enable<LookAtScript>(Loser(), false);
  Enable<AIMovement>(Opponent(), false);
  Enable<AICombat>(Opponent(), false);
}

// Callers rebind first and set parameters or play states afterwards; keep that order, so that the
// reset does not come after the new pose has been chosen.
void Ending::ResetCompleteController() {
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    if (engine::Animator* a = AnimatorOf(fighter)) a->Rebind();
  }
}

void Ending::ResetBothPlayers() {
  SetKO(0);
}

// Entry point of the ending. The outcome flags (Player1WinsBool, WinnerByDecissionBool,
// WinnerBySubmission, TKO_Bool, KO_Bool) must be set before the call, because the text and the
// choice of path are read from them here. Fighting is shut down first, then one path starts: next
// wave, survival defeat, stoppage or decision.
void Ending::StartEndScene(std::int32_t LastPunchInt2) {
  StartScript* start = GetGameObject().GetComponent<StartScript>();
  if (start != nullptr) {
    start->matchCam = false;
    start->brawlingTimerStart = false;
    start->blockRef = true;
  }
  // Layer 5 is the sixth layer, so an animator needs a count of at least 6 before its weight may
  // be set. BetweenWaveCinematic puts the weight back to 0 when survival goes on.
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    if (engine::Animator* a = AnimatorOf(fighter); a != nullptr && a->LayerCount() > 5) a->SetLayerWeight(5, 1.0f);
  }
  // The commentator's knock-out line closes every fight, a decision too.
  if (Sounds* sounds = start != nullptr && start->SoundsGO ? start->SoundsGO->GetComponent<Sounds>() : nullptr) {
    sounds->KOComFunc();
  }
  StartRoutine(TrippleBellEndSound(2.0f));
  ResetAgain();
  // Tackle is told that the game is over before it is disabled; Ending1 sets the same flag again
  // at its start and after its first wait.
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    if (fighter == nullptr) continue;
    if (Tackle* tackle = fighter->GetComponent<Tackle>()) {
      tackle->GameOverBool = true;
      tackle->SetEnabled(false);
    }
  }
  for (const auto& object : ResetGOs) Show(object.Get(), false);
  Show(UI_BtnsGO.Get(), false);
  // The opponent's guard is dropped and its chance to block zeroed, so it does not stand blocking
  // in the closing scenes.
  if (engine::GameObject* opponent = Opponent()) {
    if (AICombat* ai = opponent->GetComponent<AICombat>()) ai->Blockchance = 0.0f;
    if (engine::Animator* a = AnimatorOf(opponent)) a->SetBool("BlockUp", false);
  }
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    if (InputScript* input = fighter ? fighter->GetComponent<InputScript>() : nullptr) input->DodgeChance = 0.0f;
  }
  // The first matching flag wins, so with both TKO_Bool and KO_Bool set the text reads "by
  // technical knock-out". With no flag set it falls back to "by stoppage".
  const char* how = WinnerByDecissionBool ? "on points"
                    : WinnerBySubmission  ? "by submission"
                    : TKO_Bool            ? "by technical knock-out"
                    : KO_Bool             ? "by knock-out"
                                          : "by stoppage";
  Transcript::Current().Add(
      std::string(Player1WinsBool ? "Fight over: the player wins " : "Fight over: the opponent wins ") + how);

  if (Survival()) {
    if (Player1WinsBool) {
      // A won wave skips the ending scenes and the board: after 3 seconds the next opponent is
      // created, and 4 seconds later the fight starts.
      StartRoutine(BetweenWaveCinematic(3.0f));
    } else {
      StartRoutine(Ending1());
      const std::string record = Stores::Prefs().GetString("Player1") + "-Zirer.txt";
      engine::SaveFileStore& saves = Stores::Saves();
      // The record is changed only if its name is valid and it already holds a "CurrentWave", so a
      // defeat does not create a record for a player who has none.
      if (Stores::ValidSaveName(record) && saves.Exists(Stores::Address(record, "CurrentWave"))) {
        auto defeated = saves.LoadInt(Stores::Address(record, "TimesDefeated"));
        // A missing count is taken as 0, so a first defeat stores 1 and a stored 2 becomes 3. The
        // run then returns to wave 0, and health is refilled from "MaxHealth" if that can be read.
        saves.Save(Stores::Address(record, "TimesDefeated"), (defeated ? defeated.Value() : 0) + 1);
        saves.Save(Stores::Address(record, "CurrentWave"), 0);
        auto maxHealth = saves.LoadFloat(Stores::Address(record, "MaxHealth"));
        if (maxHealth) saves.Save(Stores::Address(record, "RemainingHealth"), maxHealth.Value());
      }
    }
  } else {
    // A decision has no knocked-out fighter, so it gets neither the slow-motion scene nor the
    // ragdoll and goes to SkipEnding below, after the winner and loser have been noted.
    if (!WinnerByDecissionBool) StartRoutine(Ending1());
    if (start != nullptr) start->MP_MatchOver = Player1WinsBool;
    if (!WinnerByDecissionBool) StartRoutine(StartRagdoll(0.2f, Player1WinsBool));
    WinnerPlayer = Winner();
    LooserPlayer = Loser();
    if (WinnerByDecissionBool) SkipEnding();
  }
  // Kept for ReEnactBlow, which feeds this number to the winner's "Attack" parameter to repeat the
  // last blow.
  LastPunchInt = LastPunchInt2;
}

// The knock-out moment: half speed, colour correction and flash, with the camera turning for the
// first wait. Normal speed returns after waits of 0.5 + 0.2 + 0.75 = 1.45 seconds, and a further
// 1.25 pass before the next scene. Survival goes to the board; other fights go to Ending2 unless
// the player has skipped.
engine::Routine Ending::Ending1() {
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    if (Tackle* tackle = fighter ? fighter->GetComponent<Tackle>() : nullptr) tackle->GameOverBool = true;
  }
  CameraScript* fightCam = MainCamGO ? MainCamGO->GetComponent<CameraScript>() : nullptr;
  engine::Camera* fightLens = MainCamGO ? MainCamGO->GetComponent<engine::Camera>() : nullptr;
  if (fightCam != nullptr) fightCam->RotateCamBool = true;
  PlayKO_Sound();
  if (engine::Animator* cam = MainCamGO ? MainCamGO->GetComponent<engine::Animator>() : nullptr) {
    cam->SetEnabled(true);
    cam->Play("Colorize", 0);
  }
  if (fightLens != nullptr) fightLens->SetColorCorrection(true);
  engine::Time::SetTimeScale(0.5f);
  Show(EndingFlashingUI.Get(), true);
  if (engine::Animator* flash = EndingFlashingUI ? EndingFlashingUI->GetComponent<engine::Animator>() : nullptr) {
    flash->Play("FlashingAnimation", 0);
  }
  co_await engine::WaitForSeconds(0.5f);
  // The camera's components are looked up again after the waits instead of reusing the pointers
  // taken at the top, since the scene can change while the coroutine is suspended.
  if (CameraScript* cam = MainCamGO ? MainCamGO->GetComponent<CameraScript>() : nullptr) cam->RotateCamBool = false;
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    if (Tackle* tackle = fighter ? fighter->GetComponent<Tackle>() : nullptr) tackle->GameOverBool = true;
  }
  // A pulse: "KO" is 100 for 0.2 seconds and then 0 again, long enough for the winner's animator
  // to react without the value lingering into the next scene.
  if (engine::Animator* a = AnimatorOf(Winner())) a->SetInteger("KO", 100);
  co_await engine::WaitForSeconds(0.2f);
  if (engine::Animator* a = AnimatorOf(Winner())) a->SetInteger("KO", 0);
  Enable<LookAtScript>(Winner(), true);
  co_await engine::WaitForSeconds(0.75f);
  engine::Time::SetTimeScale(1.0f);
  if (engine::Camera* lens = MainCamGO ? MainCamGO->GetComponent<engine::Camera>() : nullptr) {
    lens->SetColorCorrection(false);
  }
  co_await engine::WaitForSeconds(1.25f);
  if (Survival()) {
    StartRoutine(ShowWinboardZ(1.0f));
  } else if (!SkipBool) {
    StartRoutine(Ending2());
  }
}

// The winner celebrates on the fence while the loser sits dazed, seen by EndingCam1GO. The order
// matters: recording stops and the ragdoll is released before the fighters are rebound, posed and
// moved. After 2.5 + 2.0 = 4.5 seconds the replay follows, unless the ending was skipped.
engine::Routine Ending::Ending2() {
  StartRoutine(DisableRagdoll(0.0f, Player1WinsBool));
  // Recording stops before the fighters are moved to the ropes, so that the replay ends with the
  // fight itself.
  if (recordScript) {
    if (auto* recorder = recordScript->GetComponent<engine::ReplayRecorder>()) recorder->StopRecording();
  }
  if (StartScript* start = GetGameObject().GetComponent<StartScript>()) {
    Sounds* sounds = start->SoundsGO ? start->SoundsGO->GetComponent<Sounds>() : nullptr;
    if (sounds != nullptr) Show(sounds->comSource.Get(), false);
  }
  // After a ground finish the opponent's ground game ends (the fighters stand for the ropes).
  if (Tackle* tackle = EndingOnGroundBool && Opponent() ? Opponent()->GetComponent<Tackle>() : nullptr) {
    tackle->EndGround();
  }
  ResetAgain();
  CrowdSound();
  HideWalkingReferees();
  Show(LogoTransitionGO.Get(), true);
  Show(fenceSequence.Get(), true);
  const bool brawling = Brawling();
  // The fence sequence holds figures for both kinds of fight; a brawl swaps its "Ref" for "Brusk".
  if (brawling && fenceSequence) {
    if (engine::Transform* brusk = TransformDeepChildExtension::FindDeepChild(fenceSequence->GetTransform(), "Brusk"))
      brusk->GetGameObject().SetActive(true);
    if (engine::Transform* ref = TransformDeepChildExtension::FindDeepChild(fenceSequence->GetTransform(), "Ref"))
      ref->GetGameObject().SetActive(false);
  }
  if (!brawling) {
    if (Arena_Script* arena = GetGameObject().GetComponent<Arena_Script>()) {
      arena->SetNotInGameCrowd(true);
      arena->DisableDuringFight(true);
    }
  }
  // The count's display ("OUT" after a count-out) leaves with the standing referee.
  if (HealthScript* health = Player1GO ? Player1GO->GetComponent<HealthScript>() : nullptr) {
    if (health->countDownS) Show(&health->countDownS->GetGameObject(), false);
  }
  if (StartScript* start = GetGameObject().GetComponent<StartScript>()) Show(start->Ref.Get(), false);
  Show(MainCamGO.Get(), false);
  Show(EndingCam1GO.Get(), true);
  Show(Player1GO.Get(), true);
  Show(Player2GO.Get(), true);
  ResetCompleteController();
  if (engine::Animator* a = AnimatorOf(Winner())) a->SetInteger("KO", 0);
  if (engine::Animator* a = AnimatorOf(Loser())) a->SetInteger("KO", 0);
  Play(Loser(), "SittingDazedKO");
  Enable<LookAtScript>(Player1GO.Get(), false);
  Enable<LookAtScript>(Player2GO.Get(), false);
  // The winner is placed at the ropes by hand, so gravity and physics are taken off the body
  // first; otherwise it could fall or be pushed from the spot.
  if (engine::Rigidbody* body = BodyOf(Winner())) {
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
  }
  // The drawn number completes the state name: a draw of 3 plays "Fence VICTORY 3". The animator
  // needs a state for each number that can be drawn.
  Play(Winner(), "Fence VICTORY " + std::to_string(engine::Random::Range(0, 8)));
  Place(Winner(), victoryRopes.Get());
  Place(Loser(), PosLooser.Get());
  if (engine::GameObject* loser = Loser()) {
    // The two fighter models name this collider differently: the loser's is "Capsule" when the
    // player won and "Capsule (2)" when the player lost.
    const char* capsule = Player1WinsBool ? "Capsule" : "Capsule (2)";
    if (engine::Transform* t = TransformDeepChildExtension::FindDeepChild(loser->GetTransform(), capsule)) {
      if (auto* c = t->GetGameObject().GetComponent<engine::CapsuleCollider>()) c->SetRadius(1.0f);
    }
  }
  if (Player1WinsBool && Player1GO) {
    if (HealthScript* health = Player1GO->GetComponent<HealthScript>()) {
      // Both values are raised together, so current life stays equal to full life and their ratio
      // remains 1.
      health->life = 1000000.0f;
      health->StartLife = 1000000.0f;
    }
  }
  co_await engine::WaitForSeconds(2.5f);
  co_await engine::WaitForSeconds(2.0f);
  // A ground finish has no replay. SkipEnding sets SkipBool, so the test on the next line then
  // fails and EndingPlayBack is not started.
  if (EndingOnGroundBool) SkipEnding();
  if (!SkipBool) StartRoutine(EndingPlayBack());
}

// Cuts from wherever the ending stands to its last part. It hides the cameras of the earlier
// scenes, releases the ragdoll and puts both fighters at their final places. Decisions also come
// through here, as their normal route and not as a skip.
void Ending::SkipEnding() {
  // Makes the skip take effect once, so a second press cannot start a second Ending7 beside the
  // first.
  if (SkipBool) return;
  Enable<LookAtScript>(Player1GO.Get(), false);
  Enable<LookAtScript>(Player2GO.Get(), false);
  // StartRagdoll was not run for a decision, so there is nothing to undo in that case.
  if (!WinnerByDecissionBool) StartRoutine(DisableRagdoll(0.0f, Player1WinsBool));
  SkipBool = true;
  Show(fenceSequence.Get(), false);
  Show(LaserLightsGO.Get(), true);
  for (engine::GameObject* cam : {EndingCam1GO.Get(), MainCamGO.Get(), ReplayCamGO1.Get(), ReplayCamGO2.Get(),
                                  ReplayCamGO3.Get(), EndingCamArenaView.Get()}) {
    Show(cam, false);
  }
  Show(LastCamGO.Get(), true);
  ResetCompleteController();
  WinnerPlayer = Winner();
  LooserPlayer = Loser();
  SetKO(0);
  Place(Player1GO.Get(), LooserPlaceEndGO.Get());
  Place(Player2GO.Get(), WinnerPlaceEndGO.Get());
  // A decision still gets the arena view of Ending6 before its verdict; any other finish goes
  // directly to the verdict.
  StartRoutine(WinnerByDecissionBool ? Ending6() : Ending7());
}

// The arena view: both fighters and the standing referee wait in the ring for 5 seconds before the
// verdict. It is reached from SkipEnding for a decision, from SkipRecording after the replay, and
// from Ending5 after the re-enactment.
engine::Routine Ending::Ending6() {
  Enable<AICombat>(Opponent(), false);
  Enable<HealthScript>(Opponent(), false);
  HideWalkingReferees();
  Show(SkipGO.Get(), true);
  const bool brawling = Brawling();
  if (!brawling) {
    if (Arena_Script* arena = GetGameObject().GetComponent<Arena_Script>()) {
      arena->SetNotInGameCrowd(true);
      arena->DisableDuringFight(true);
    }
  }
  StartScript* start = GetGameObject().GetComponent<StartScript>();
  SetRingShininess(start, kArenaViewShininess);
  Show(LaserLightsGO.Get(), true);
  // Other finishes keep the speed they arrive with, such as the 0.65 set by Ending3, until Ending7
  // restores 1.
  if (WinnerByDecissionBool) engine::Time::SetTimeScale(1.0f);
  Show(EndingCamArenaView.Get(), true);
  Show(replayDisclaimerText.Get(), false);
  // The flat crowd is hidden only where a 3D one can take its place, so the arena is not left
  // empty.
  if (Crowd3D) {
    Show(Crowd3D.Get(), true);
    Show(Crowd2D.Get(), false);
  }
  ResetCompleteController();
  if (!brawling) ShowHDCrowd(optionsScript.Get());
  Enable<LookAtScript>(Player1GO.Get(), false);
  Enable<LookAtScript>(Player2GO.Get(), false);
  if (!brawling && start != nullptr) Show(start->endStaff.Get(), true);
  if (start != nullptr && start->Ref) {
    start->Ref->SetActive(true);
    Place(start->Ref.Get(), refEndPos.Get());
    // The standing referee walks the arena view with the walking referee's controller.
    engine::Animator* walking = AnimatorOf(start->Ref_AI.Get());
    if (engine::Animator* ref = AnimatorOf(start->Ref.Get()); ref != nullptr && walking != nullptr) {
      ref->SetController(walking->Controller());
    }
  }
  SetKO(0);
  Place(Player1GO.Get(), LooserPlaceEndGO.Get());
  Place(Player2GO.Get(), WinnerPlaceEndGO.Get());
  Play(Player1GO.Get(), "CONFIDENT ENDING");
  Play(Player2GO.Get(), "CONFIDENT ENDING");
  co_await engine::WaitForSeconds(5.0f);
  // On a decision SkipBool is already true, set by SkipEnding, so the first test lets the verdict
  // follow. Otherwise a true SkipBool means that a skip during the 5 seconds has already started
  // Ending7, and it must not start twice.
  if (WinnerByDecissionBool || !SkipBool) StartRoutine(Ending7());
}

// Looks up the current game mode and decides whether this win is a title or milestone to
// celebrate. Career, tournament and play-off stages are read and counted up in memory but not
// written back here. A defeat matters only to the league, which records lost fights too.
void Ending::CheckGameMode() {
  const std::string mode = GameModeFile::Read();
  engine::Log::Info("{0}", mode);
  if (!Player1WinsBool) {
    if (mode == "CyberLeague") SaveLeagueFight(false);
    return;
  }
  engine::SaveFileStore& saves = Stores::Saves();
  engine::PreferenceStore& prefs = Stores::Prefs();
  if (mode == "CyberLeague") {
    SaveLeagueFight(true);
  } else if (mode == "Career") {
    const std::string fighter = prefs.GetString("Current_Career_Fighter", "");
    if (!Stores::ValidSaveName(fighter + "Career.txt")) return;
    auto stored = saves.LoadInt(Stores::Address(fighter + "Career.txt", "CareerStage"));
    if (!stored) return;
    const std::int32_t s = stored.Value();
    // n is the stage that this win reaches. A stored 59 gives n = 60: a multiple of 10, so
    // "FinalStageMatch" is set, and above 50, so CheckCelebration runs. A stored 49 gives 50,
    // which sets the preference but goes no further. A stored -1 gives 0 and is kept out by the
    // first test.
    const std::int32_t n = s + 1;
    if (s != -1 && n % 10 == 0) prefs.SetInt("FinalStageMatch", 1);
    if (n > 50) CheckCelebration(n);
  } else if (const ModeWords* words = ModeWords::Find(mode)) {
    auto stored = saves.LoadInt(words->StageAddress());
    if (!stored) return;
    YourStageInt = stored.Value();
    const char* selected = words->tournament ? "My_Slected_Opponent_Stage_Tournament" : "My_Slected_Opponent_Stage";
    // A celebration needs the fight to have been at the player's current stage. Replaying an
    // earlier stage leaves the two numbers different and ends here.
    if (prefs.GetInt(selected, 0) != YourStageInt) return;
    ++YourStageInt;
    if (YourStageInt >= words->FinalStage()) ChampionshipCelebration(words->onceKey);
  } else if (mode == "CyberLeague_PlayOffs") {
    // An unreadable stage counts as 0. A stored 2 rises to 3 and brings the celebration; 0 and 1
    // rise to 1 and 2 and do not.
    YourStageInt = saves.LoadInt(Stores::Address(League::PlayOffFile, "PlayOffStage")).ValueOr(0);
    if (prefs.GetInt("My_Slected_Opponent_Stage_League", 0) != YourStageInt) return;
    ++YourStageInt;
    if (YourStageInt >= 3) {
      StartBigCelebration();
      Place(Player1GO.Get(), BigCelebrationPosition.Get());
    }
  }
}

void Ending::PlayFinalEndCam() {
  if (engine::Animator* camera = AnimatorOf(LastCamGO.Get())) {
    camera->Play("FinalEndCam", 0);
    Transcript::Current().Add("Camera: the championship move (FinalEndCam)");
  }
}

// The title celebration for the modes described by ModeWords. Player2GO is shown and placed as
// well, because it stays in the closing picture beside the champion.
void Ending::ChampionshipCelebration(std::string_view onceKey) {
  engine::PreferenceStore& prefs = Stores::Prefs();
  PlayFinalEndCam();
  prefs.SetInt("Career_IsBelt", 1);
  StartBigCelebration();
  // The key is written on the first title only, so a value it already holds is left alone. A mode
  // with an empty key has no such mark.
  if (!onceKey.empty() && prefs.GetInt(onceKey, 0) == 0) prefs.SetInt(onceKey, 1);
  Place(Player1GO.Get(), BigCelebrationPosition.Get());
  Show(Player2GO.Get(), true);
  Place(Player2GO.Get(), WinnerPlaceEndGO.Get());
}

// Takes the stage just reached, not the one stored. 60, 100, 130 and 150 give a belt and a
// celebration; the milestones give the celebration alone, so 85 celebrates without a belt. Any
// other number, such as 140, does nothing.
void Ending::CheckCelebration(std::int32_t Career_Stage_Counter) {
  const std::int32_t n = Career_Stage_Counter;
  const bool belt = n == 60 || n == 100 || n == 130 || n == 150;
  const bool milestone =
      n == 70 || n == 80 || n == 85 || n == 90 || n == 95 || n == 105 || n == 110 || n == 115 || n == 120 || n == 125;
  if (belt) {
    isBelt = true;
    Stores::Prefs().SetInt("Career_IsBelt", 1);
  }
  if (!belt && !milestone) return;
  StartBigCelebration_Career();
  if (n == 150) {
    Show(BigCelebration_130.Get(), true);
    PlayFinalEndCam();
  }
}

void Ending::StartBigCelebration_Career() {
  PlayFinalEndCam();
  StartBigCelebration();
  Place(Player1GO.Get(), BigCelebrationPosition.Get());
  Show(Player2GO.Get(), true);
  Place(Player2GO.Get(), WinnerPlaceEndGO.Get());
}

// Shared by the league, career and championship wins. A brawl keeps its scenery, but the
// preference and the board's flag are still set. The flag must be set before ShowWinboard, which
// Ending7 calls later.
void Ending::StartBigCelebration() {
  if (!Brawling()) {
    for (const auto& object : BigCelebrationShow) Show(object.Get(), true);
    for (const auto& object : BigCelebrationHide) Show(object.Get(), false);
  }
  Stores::Prefs().SetInt("FinalStageMatch", 1);
  if (WinboardGO) {
    if (WinBoard* board = WinboardGO->GetComponent<WinBoard>()) board->WonFinalFight_OF_Event_Bool = true;
  }
  Transcript::Current().Add("Big celebration");
}

// The flag is raised before saving, so a league fight is recorded once even if CheckGameMode runs
// again on this object.
void Ending::SaveLeagueFight(bool playerWon) {
  if (leagueFightSaved) return;
  leagueFightSaved = true;
  League::SavePlayerFight(playerWon);
}

// The verdict, where the paths of an ordinary fight meet. Game-mode results and the board's flags
// are settled first, then the referee, crews and announcer act, and after 0.5 + 4.0 seconds the
// last camera and the board take over.
engine::Routine Ending::Ending7() {
  Enable<AICombat>(Opponent(), false);
  Enable<HealthScript>(Opponent(), false);
  if (Crowd3D) {
    Show(Crowd3D.Get(), true);
    Show(Crowd2D.Get(), false);
  }
  HideWalkingReferees();
  const bool brawling = Brawling();
  if (!brawling) EndingThemeSoundF();
  Show(LaserLightsGO.Get(), true);
  StartScript* start = GetGameObject().GetComponent<StartScript>();
  SetRingShininess(start, kCelebrationShininess);
  if (!brawling) ShowHDCrowd(optionsScript.Get());
  Show(EndingCamArenaView.Get(), false);
  Show(LastCamGO.Get(), true);
  Show(replayDisclaimerText.Get(), false);
  CheckGameMode();
  if (start != nullptr) {
    // Each corner has up to two crew members; both get their ending controller before the
    // "Victory" or "Defeat" parameters are set on them below.
    for (std::size_t i = 0; i < 2; ++i) {
      if (engine::Animator* a = CrewMember(start->BlueCrew, i)) a->LoadController(start->blueCrewAnim);
      if (engine::Animator* a = CrewMember(start->RedCrew, i)) a->LoadController(start->redCrewAnim);
    }
    Show(start->endStaff.Get(), !brawling && !start->isSurvival);
    if (start->Ref) {
      start->Ref->SetActive(true);
      Place(start->Ref.Get(), refEndPos.Get());
      if (engine::Animator* ref = AnimatorOf(start->Ref.Get()); ref != nullptr && !start->refEnding.empty()) {
        ref->LoadController(start->refEnding);
      }
    }
  }
  Play(Loser(), "FinalIdleEnding_Looser");
  Play(Winner(), "FinalIdleEnding_Winner");
  // The referee raises the winner's arm; the winner's corner cheers, the loser's hangs its head
  // (the blue corner is the player's).
  const std::vector<engine::Ref<engine::GameObject>> none;
  // These are references, not copies. The empty list stands in when there is no StartScript, and
  // as a local of the coroutine it lives on across the wait below.
  const auto& winnersCrew = start == nullptr ? none : Player1WinsBool ? start->BlueCrew : start->RedCrew;
  const auto& losersCrew = start == nullptr ? none : Player1WinsBool ? start->RedCrew : start->BlueCrew;
  if (start != nullptr) {
    if (engine::Animator* ref = AnimatorOf(start->Ref.Get())) {
      ref->SetBool(Player1WinsBool ? "Player1Wins" : "Player2Wins", true);
    }
  }
  SetCrewBool(winnersCrew, 0, "Victory");
  SetCrewBool(losersCrew, 0, "Defeat");
  // The second member of each corner reacts half a second after the first, so the crews do not
  // move in step.
  co_await engine::WaitForSeconds(0.5f);
  SetCrewBool(winnersCrew, 1, "Victory");
  SetCrewBool(losersCrew, 1, "Defeat");
  // The ring announcer calls the outcome (a gym has none).
  if (Announcer* announcer = AnnouncerGO ? AnnouncerGO->GetComponent<Announcer>() : nullptr) {
    // The flags are tested one by one, so two set flags make two calls, unlike the single reason
    // chosen for the transcript.
    if (TKO_Bool) announcer->TKOSound();
    if (KO_Bool) announcer->KO_Sound();
    if (WinnerByDecissionBool) announcer->Winner_By_DecissionF();
    if (WinnerBySubmission) announcer->Winner_By_SubmissionF();
  }
  // The verdict. How the player won is set only when the player won, announcer or not.
  if (Player1WinsBool && WinboardGO) {
    if (WinBoard* board = WinboardGO->GetComponent<WinBoard>()) {
      if (TKO_Bool || KO_Bool) board->YouWonByKOBool = true;
      if (WinnerBySubmission) board->YouWonBySubmissionBool = true;
    }
  }
  Show(SkipGO.Get(), false);
  engine::Time::SetTimeScale(1.0f);
  const int roll = engine::Random::Range(1, 7);
  engine::Log::Info("Rolled EndingInt {0}", roll);
  // The winner's closing animation follows the roll, while the loser gets the fixed value 201.
  if (engine::Animator* a = AnimatorOf(Winner())) a->SetInteger("EndingInt", roll);
  if (engine::Animator* a = AnimatorOf(Loser())) a->SetInteger("EndingInt", 201);
  Transcript::Current().Add(std::string("Verdict: ") + (Player1WinsBool ? "the player wins" : "the opponent wins"));
  // The advertisement is requested after 1 second on its own routine, while this one goes on
  // counting its 4 seconds to the board.
  StartRoutine(ShowEndFightAd(1.0f));
  co_await engine::WaitForSeconds(4.0f);
  Show(LastCamGO.Get(), false);
  if (VeryLastCamAngle) {
    Enable<engine::Animator>(VeryLastCamAngle.Get(), true);
    VeryLastCamAngle->SetActive(true);
  }
  ShowWinboard();
}

// The flag and the transcript line are set even if there is no board object to show.
void Ending::ShowWinboard() {
  winboardShown_ = true;
  Transcript::Current().Add("Results board shown");
  Show(WinboardGO.Get(), true);
}

engine::Routine Ending::ShowEndFightAd(float waitTime) {
  // The first-launch fight (state 1 of "FirstFight_State") shows no advertisement; read before
  // the wait, since the board's reward may finish the flow meanwhile.
  const bool firstFight = Stores::Prefs().GetInt("FirstFight_State", 0) == 1;
  co_await engine::WaitForSeconds(waitTime);
  // The advertisement needs three things: "NoCommercial" still 0, a fight that was not the
  // first-launch one, and an object to receive the message. The message goes by name, so a renamed
  // receiver would not be caught at compile time.
  if (Stores::Prefs().GetInt("NoCommercial", 0) == 0 && !firstFight && AdsGO) {
    AdsGO->SendMessage("ShowFullScreenVideo2");
  }
}

engine::Routine Ending::TrippleBellEndSound(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (trippleBellEnd) trippleBellEnd->GetGameObject().SetActive(true);
  Transcript::Current().Add("Bell: three rings, the fight is over");
}

// Lets the loser fall. The winner is passed in when the routine starts, so a change of
// Player1WinsBool during the wait does not alter who falls. The loser's main body becomes
// kinematic with or without a ragdoll; DisableRagdoll reverses that.
engine::Routine Ending::StartRagdoll(float waitTime, bool player1Wins) {
  co_await engine::WaitForSeconds(waitTime);
  engine::GameObject* loser = player1Wins ? Player2GO.Get() : Player1GO.Get();
  if (!useRagdollOnKO) {
    if (engine::Rigidbody* body = BodyOf(loser)) body->SetIsKinematic(true);
    co_return;
  }
  if (engine::Rigidbody* body = BodyOf(loser)) body->SetIsKinematic(true);
  engine::RagdollAnimator* ragdoll = RagdollOf(loser);
  if (ragdoll == nullptr) co_return;
  ragdoll->SetEnabled(true);
  ragdoll->SetFreeFall(true);
  // The force pulls the ragdoll towards its animated pose. The player's own fall keeps more of it
  // (0.7) than the opponent's (0.5).
  ragdoll->SetRotateToPoseForce(player1Wins ? 0.5f : 0.7f);
  ragdoll->SwitchToFreeRagdoll(1.0f, player1Wins ? 0.5f : 1.0f);
  // The two follow-up routines work on Player2GO, so they are started only when that fighter is
  // the loser. Both delays count from here: the colliders after 0.1 seconds, the loosening after
  // 0.7.
  if (player1Wins) {
    StartRoutine(RagdollColliders(0.1f, true));
    StartRoutine(RelaxRagdoll(0.7f, true));
  }
}

// Turns on the opponent's ragdoll capsules and moves them to layer 11. A false flag or a missing
// model makes it do nothing.
engine::Routine Ending::RagdollColliders(float waitTime, bool flag) {
  co_await engine::WaitForSeconds(waitTime);
  if (!flag || !Player2GO) co_return;
  engine::Transform* base = TransformDeepChildExtension::FindDeepChild(Player2GO->GetTransform(), "Base(Clone)");
  if (base == nullptr) co_return;
  for (const char* name : kRagdollBones) {
    engine::Transform* bone = TransformDeepChildExtension::FindDeepChild(*base, name);
    if (bone == nullptr) continue;
    // The capsules sit on child objects of the bones, not on the bones themselves, and only direct
    // children are looked at.
    for (engine::Transform* child : bone->Children()) {
      if (auto* capsule = child->GetGameObject().GetComponent<engine::CapsuleCollider>()) {
        capsule->SetEnabled(true);
        child->GetGameObject().SetLayer(11);
      }
    }
  }
}

// Lowers the opponent's pose force from the 0.5 given by StartRagdoll to 0.05, so the body goes
// almost limp once the fall is under way.
engine::Routine Ending::RelaxRagdoll(float waitTime, bool flag) {
  co_await engine::WaitForSeconds(waitTime);
  if (!flag) co_return;
  if (engine::RagdollAnimator* ragdoll = RagdollOf(Player2GO.Get())) ragdoll->SetRotateToPoseForce(0.05f);
}

// Undoes StartRagdoll before the fighters are posed again. Both Ending2 and SkipEnding may start
// it for the same loser; it sets fixed values and passes over missing bodies, so a repeat is
// harmless.
engine::Routine Ending::DisableRagdoll(float waitTime, bool player1Wins) {
  co_await engine::WaitForSeconds(waitTime);
  engine::GameObject* loser = player1Wins ? Player2GO.Get() : Player1GO.Get();
  // This comes before the ragdoll test because StartRagdoll makes the body kinematic even when
  // ragdolls are turned off.
  if (engine::Rigidbody* body = BodyOf(loser)) body->SetIsKinematic(false);
  if (!useRagdollOnKO) co_return;
  engine::RagdollAnimator* ragdoll = RagdollOf(loser);
  if (ragdoll == nullptr) co_return;
  ragdoll->SetEnabled(false);
  ragdoll->SetFreeFall(false);
  ragdoll->SetRotateToPoseForce(0.0f);
  ragdoll->SwitchToFreeRagdoll(0.0f, 0.0f);
  // For a beaten opponent the rigid bodies on the ragdoll's direct children are destroyed, so
  // physics no longer moves those parts. The player's model keeps its own.
  if (player1Wins) {
    for (engine::Transform* child : ragdoll->GetTransform().Children()) {
      engine::GameObject& part = child->GetGameObject();
      if (auto* body = part.GetComponent<engine::Rigidbody>()) engine::Object::Destroy(body);
    }
  }
}

// Survival's path after a won wave. The next fight begins 3 + 4 = 7 seconds after StartEndScene:
// the new opponent appears at 3, and NextWave starts the fight at 7.
engine::Routine Ending::BetweenWaveCinematic(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    // Takes back the full weight that StartEndScene gave to layer 5, so the fighters are ready to
    // fight again.
    if (engine::Animator* a = AnimatorOf(fighter); a != nullptr && a->LayerCount() > 5) a->SetLayerWeight(5, 0.0f);
  }
  if (SpawnScript* spawn = GetGameObject().GetComponent<SpawnScript>()) spawn->CreateNextZombie();
  StartRoutine(NextWave(4.0f));
  // The win belongs to the wave just finished; left set, it would carry over into the next one.
  Player1WinsBool = false;
}

engine::Routine Ending::NextWave(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (StartScript* start = GetGameObject().GetComponent<StartScript>()) start->FirstStartFight();
}

// The short end of a survival defeat: Ending1 comes here instead of Ending2, so there is no ropes
// scene, replay or verdict before the board.
engine::Routine Ending::ShowWinboardZ(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  Show(MainCamGO.Get(), false);
  if (VeryLastCamAngle) {
    Enable<engine::Animator>(VeryLastCamAngle.Get(), true);
    VeryLastCamAngle->SetActive(true);
  }
  ShowWinboard();
}

void Ending::ShowReplayReferee() {
  StartScript* start = GetGameObject().GetComponent<StartScript>();
  if (start == nullptr) return;
  // The referee option: 1 off, 2 on (the default).
  const bool refereeOn = Stores::Prefs().GetInt("Options_RefSettings", 2) == 2;
  Show(start->isBrawling ? start->Ref_AI_Brawling.Get() : start->Ref_AI.Get(), refereeOn);
}

// The flash hides its overlay at the clip's end (`HideObject`): shown again, it plays anew.
void Ending::PlayFlash() {
  Show(EndingFlashingUI.Get(), true);
  if (engine::Animator* flash = AnimatorOf(EndingFlashingUI.Get())) {
    // Rebinding before the play makes the flash start from its beginning, even if it was shown
    // earlier in the same ending.
    flash->Rebind();
    flash->Play("FlashingAnimation", 0);
  }
}

// Plays back the recorded fight at half speed in place of the ropes scene. After its last wait it
// starts nothing further: SkipRecording is what ends the replay and goes on to Ending6.
engine::Routine Ending::EndingPlayBack() {
  Show(EndingCam1GO.Get(), false);
  Show(fenceSequence.Get(), false);
  Show(recordingPanel.Get(), true);
  // The slowed punches, drawn for each fighter on its own.
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    // With no slowed punches to draw from, the fighters keep their present clips. The index drawn
    // below must stay under the list's size, so it relies on Range leaving out its upper bound.
    if (pitchedReplayPunch.empty()) break;
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pitchedReplayPunch.size())));
    if (auto* source = fighter != nullptr ? fighter->GetComponent<engine::AudioSource>() : nullptr) {
      source->SetClip(pitchedReplayPunch[pick]);
    }
  }
  ShowReplayReferee();
  PlayFlash();
  // The commentator is silent through the replay.
  if (StartScript* start = GetGameObject().GetComponent<StartScript>()) {
    Sounds* sounds = start->SoundsGO ? start->SoundsGO->GetComponent<Sounds>() : nullptr;
    if (sounds != nullptr) Show(sounds->comSource.Get(), false);
  }
  if (recordScript) {
    if (auto* recorder = recordScript->GetComponent<engine::ReplayRecorder>()) {
      recorder->BeginPlayback(true, true);
      // Slows the recorder's playback alone; the game's own time scale is not touched here.
      recorder->SetPlaybackTimeScale(0.5f);
    }
  }
  ReplayCam1();
  Transcript::Current().Add("Replay of the knock-out");
  co_await engine::WaitForSeconds(2.5f);
}

// Starts the replay on the first camera of the list, with the others hidden but their ReplayCams
// components enabled, ready for SwitchReplayRight and SwitchReplayLeft.
void Ending::ReplayCam1() {
  Show(MainCamGO.Get(), false);
  for (const auto& cam : replayCams) {
    Show(cam.Get(), false);
    Enable<ReplayCams>(cam.Get(), true);
  }
  if (!replayCams.empty()) Show(replayCams.front().Get(), true);
}

// Shows one of the three fixed cameras and hides the other two, so at most one of them is active.
// Passing null hides them all.
void Ending::ShowReplayCam(engine::GameObject* shown) {
  Show(MainCamGO.Get(), false);
  for (engine::GameObject* cam : {ReplayCamGO1.Get(), ReplayCamGO2.Get(), ReplayCamGO3.Get()}) {
    Show(cam, cam == shown);
  }
}

void Ending::ReplayCam2() {
  ShowReplayCam(ReplayCamGO2.Get());
}

void Ending::ReplayCam3() {
  ShowReplayCam(ReplayCamGO3.Get());
}

namespace {

// A fixed camera of the re-enactment: rebound, enabled and playing its clips, its sub-camera
// colourised, both colour corrections on.
void RunReplayCamera(engine::GameObject* camera, engine::GameObject* subCamera,
                     std::initializer_list<const char*> states) {
  if (camera == nullptr) return;
  camera->SetActive(true);
  if (auto* animator = camera->GetComponent<engine::Animator>()) {
    animator->SetEnabled(true);
    animator->Rebind();
    for (const char* state : states) animator->Play(state, 0);
  }
  if (auto* sub = subCamera != nullptr ? subCamera->GetComponent<engine::Animator>() : nullptr) {
    sub->Play("Colorize", 0);
  }
  for (engine::GameObject* lens : {camera, subCamera}) {
    if (auto* c = lens != nullptr ? lens->GetComponent<engine::Camera>() : nullptr) c->SetColorCorrection(true);
  }
}

}  // namespace

// Stages the final blow again for Ending3, Ending4 and Ending5, which differ in their camera. The
// animators are rebound first, then the fighters are put on their marks, and the winner's attack
// comes last so that it starts from the right place.
void Ending::ReEnactBlow() {
  ShowReplayReferee();
  if (!Player1WinsBool) {
    Enable<AICombat>(Opponent(), false);
    Enable<HealthScript>(Opponent(), false);
  }
  PlayFlash();
  ResetCompleteController();
  using Pose = std::pair<engine::GameObject*, engine::GameObject*>;
  for (const Pose& pose : {Pose{Loser(), KO_Looser_Transform.Get()}, Pose{Winner(), KO_Winner_Transform.Get()}}) {
    // A fighter or mark that is missing is skipped, and the other fighter is still placed.
    if (pose.first == nullptr || pose.second == nullptr) continue;
    pose.first->GetTransform().SetPosition(pose.second->GetTransform().Position());
    pose.first->GetTransform().SetEulerAngles(pose.second->GetTransform().EulerAngles());
  }
  if (engine::Animator* a = AnimatorOf(Winner())) a->SetInteger("Attack", LastPunchInt);
}

// First of three linked views of the same blow: Ending3, Ending4 and Ending5 each stay 2.5 seconds
// on their camera and then pass on, ending in Ending6. The speed of 0.65 set here lasts through
// all three.
engine::Routine Ending::Ending3() {
  ReEnactBlow();
  Show(SkipGO.Get(), true);
  engine::Time::SetTimeScale(0.65f);
  Show(fenceSequence.Get(), false);
  Show(EndingCam1GO.Get(), false);
  Show(replayDisclaimerText.Get(), true);
  RunReplayCamera(ReplayCamGO1.Get(), ReplayCamGO1_SubCam.Get(), {"Colorize", "FirstReplayCamAnim"});
  co_await engine::WaitForSeconds(2.5f);
  if (!SkipBool) StartRoutine(Ending4());
}

// The blow is staged again from the start, and the previous view's camera is hidden before this
// one runs. A skip during the wait ends the chain here.
engine::Routine Ending::Ending4() {
  ReEnactBlow();
  ResetAgain();
  Show(ReplayCamGO1.Get(), false);
  RunReplayCamera(ReplayCamGO2.Get(), ReplayCamGO2_SubCam.Get(), {"SecondReplayCamReplay"});
  co_await engine::WaitForSeconds(2.5f);
  if (!SkipBool) StartRoutine(Ending5());
}

// The last view has no sub-camera passed to RunReplayCamera: its colour correction is turned on
// separately, and no "Colorize" state is played on it.
engine::Routine Ending::Ending5() {
  ReEnactBlow();
  Show(ReplayCamGO2.Get(), false);
  RunReplayCamera(ReplayCamGO3.Get(), nullptr, {"ThirdAnimationReplay"});
  if (auto* sub = ReplayCamGO3_SubCam ? ReplayCamGO3_SubCam->GetComponent<engine::Camera>() : nullptr) {
    sub->SetColorCorrection(true);
  }
  co_await engine::WaitForSeconds(2.5f);
  Show(ReplayCamGO3.Get(), false);
  if (!SkipBool) StartRoutine(Ending6());
}

void Ending::SwitchReplayRight() {
  if (replayCams.empty()) return;
  for (const auto& cam : replayCams) Show(cam.Get(), false);
  const auto last = static_cast<std::int32_t>(replayCams.size()) - 1;
  // Steps forward and wraps round. With 3 cameras the last index is 2, so 1 moves to 2 and 2 moves
  // to 0; with a single camera it stays at 0.
  replayCamCounter = replayCamCounter + 1 > last ? 0 : replayCamCounter + 1;
  Show(replayCams[static_cast<std::size_t>(replayCamCounter)].Get(), true);
}

void Ending::SwitchReplayLeft() {
  if (replayCams.empty()) return;
  for (const auto& cam : replayCams) Show(cam.Get(), false);
  const auto last = static_cast<std::int32_t>(replayCams.size()) - 1;
  // Steps back and wraps the other way: with 3 cameras 1 moves to 0 and 0 moves to 2.
  replayCamCounter = replayCamCounter - 1 < 0 ? last : replayCamCounter - 1;
  Show(replayCams[static_cast<std::size_t>(replayCamCounter)].Get(), true);
}

// Leaves the replay whether it was cut short or had run its course. The recorder is stopped before
// Ending6 places the fighters, so playback no longer drives them.
void Ending::SkipRecording() {
  Show(recordingPanel.Get(), false);
  if (recordScript) {
    if (auto* recorder = recordScript->GetComponent<engine::ReplayRecorder>()) {
      // Both states are tested, because the recorder may be recording, replaying or idle when this
      // is called.
      if (recorder->IsRecording()) recorder->StopRecording();
      if (recorder->IsReplaying()) recorder->StopPlayback();
    }
  }
  for (engine::GameObject* fighter : {Player1GO.Get(), Player2GO.Get()}) {
    // Animation speed goes back to 1, so no slowed or halted pose from the replay carries into the
    // arena view.
    if (engine::Animator* a = AnimatorOf(fighter)) a->SetSpeed(1.0f);
  }
  for (const auto& cam : replayCams) Show(cam.Get(), false);
  Transcript::Current().Add("Replay ended");
  StartRoutine(Ending6());
}

namespace {

// With no source or no clip nothing changes, so whatever the source was playing goes on. The
// KO_Sound_Source sounds share one source, and starting one replaces the clip of the one before.
void PlayClipOn(engine::GameObject* object, const std::shared_ptr<engine::AudioClip>& clip) {
  auto* source = object != nullptr ? object->GetComponent<engine::AudioSource>() : nullptr;
  if (source == nullptr || clip == nullptr) return;
  source->SetClip(clip);
  source->Play();
}

}  // namespace

void Ending::PlayKO_Sound() {
  PlayClipOn(&GetGameObject(), KO_Sound);
}

void Ending::PlayKO_Sound2() {
  PlayClipOn(KO_Sound_Source.Get(), KO_Sound2);
}

void Ending::PlayLogoTransitionSound() {
  PlayClipOn(KO_Sound_Source.Get(), LogoTransitionSound);
}

void Ending::EndingThemeSoundF() {
  PlayClipOn(KO_Sound_Source.Get(), EndingThemeSound);
}

// The ambience loops in a gym and plays once elsewhere. Looping is set before the sound is
// started, so it holds from the first play.
void Ending::CrowdSound() {
  engine::GameObject* ambience = AmbientSoundGO.Get();
  if (ambience == nullptr) return;
  if (auto* source = ambience->GetComponent<engine::AudioSource>()) source->SetLoop(GymBool);
  if (auto* player = ambience->GetComponent<PlaySingleAudio>()) player->SucessSound();
}

}  // namespace game
