/*
 * Builds both fighters of a fight from stored names and fighter records. Awake fetches the scene
 * components, builds player 1, then player 2, and last sets the values that need both records,
 * such as thresholds, heights and speeds across the fighters. The order counts: the opponent's
 * strength is worked out with TotalStrengthP1 at hand, and the multiplayer tuning overwrites what
 * earlier steps stored. In survival, CreateNextZombie runs the opponent's half again on the same
 * scene objects. Each build copies a template, maps its record to fight values and hangs the
 * colliders on the bones of the new model.
 */
#include "game/fight/SpawnScript.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/MoveLevels.h"
#include "game/common/Moves.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/common/SurvivalRecord.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/fight/FightModeTraits.h"
#include "game/fight/FightValues.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/Load_Moves.h"
#include "game/fight/Load_Zombies.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/OpponentStrength.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/Tackle.h"
#include "game/presentation/Ending.h"

namespace game {

namespace {

// Equals one divided by 182.5: a height of 182.5 gives scale 1, and 190 gives about 1.04.
constexpr float kCentimetreScale = 0.005479452f;

// remove_if moves the kept characters to the front and erase cuts off the rest, so "Tiger2"
// becomes "Tiger". A text of digits alone ends up empty.
std::string WithoutDigits(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }), text.end());
  return text;
}

// The plain punch damage of the ground component, the same for both fighters.
constexpr float kRegularPunchDamage = 50.0f;

// Copies the five numbers, so a later change to the record does not reach the fight values. The
// record spells the field Defense, the fight side Defence.
FightValues::Stats StatsOf(const FighterStats& record) {
  FightValues::Stats stats;
  stats.Health = record.Health;
  stats.Power = record.Power;
  stats.Defence = record.Defense;
  stats.Speed = record.Speed;
  stats.Stamina = record.Stamina;
  return stats;
}

// A null root gives null, as does a name that is not found, so callers can pass on an unchecked
// model and test only the result.
engine::GameObject* Deep(engine::GameObject* root, const char* name) {
  if (root == nullptr) return nullptr;
  engine::Transform* t = TransformDeepChildExtension::FindDeepChild(root->GetTransform(), name);
  return t != nullptr ? &t->GetGameObject() : nullptr;
}

// Puts `object` under the named bone of the model; "reset" zeroes its local position after.
void Attach(engine::GameObject* model, const char* bone, const engine::Ref<engine::GameObject>& object,
            bool reset = false) {
  engine::GameObject* target = Deep(model, bone);
  engine::GameObject* o = object.Get();
  // A model without this bone, or an unset object, is skipped without a log entry; the object then
  // stays under its former parent.
  if (target == nullptr || o == nullptr) {
    return;
  }
  o->GetTransform().SetParent(&target->GetTransform(), true);
  if (reset) {
    o->GetTransform().SetLocalPosition(engine::Vector3::Zero());
  }
}

// Null when the model has no "Mesh" child or that child has no animator, so callers test the
// result before storing it.
engine::Animator* MeshAnimatorOf(engine::GameObject* model) {
  engine::GameObject* mesh = Deep(model, "Mesh");
  return mesh != nullptr ? mesh->GetComponent<engine::Animator>() : nullptr;
}

engine::SkinnedMeshRenderer* MeshRendererOf(engine::GameObject* model) {
  engine::GameObject* mesh = Deep(model, "Mesh");
  return mesh != nullptr ? mesh->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

// The style string of the record is part of the resource path, so it has to match the name of a
// resource under Styles. Callers test the result for null.
Fighting_Styles* LoadStyle(const FighterStats& record) {
  return engine::Resources::Load<Fighting_Styles>("Styles/" + record.FightinStyle_String);
}

void ShowFlag(const engine::Ref<engine::Image>& flag, const FighterStats& record) {
  if (engine::Image* image = flag.Get()) {
    image->SetSprite(GameContent::LoadSprite("Flags/" + record.CountryName));
  }
}

// The bone attachments of each build: the object, its bone, and whether its local position is
// reset after the attaching. The head colliders depend on the build and the tutorial.
struct Attachment {
  const char* bone;
  // A pointer to member, not an object: the tables can then be constexpr, and AttachAll finds the
  // real object through the SpawnScript it is given.
  engine::Ref<engine::GameObject> SpawnScript::*object;
  bool reset;
};

using S = SpawnScript;
constexpr Attachment kPlayer1Roster[] = {
    {"mixamorig:Head", &S::HeadPlayer1, false},
    {"mixamorig:Head", &S::WaterDropsPlayer1, false},
    {"mixamorig:Head", &S::BloodDropsPlayer1, false},
    {"mixamorig:RightLeg", &S::LowerLegLegPlayer1_Right, false},
    {"mixamorig:LeftLeg", &S::LowerLegLegPlayer1_Left, false},
    {"mixamorig:LeftForeArm", &S::LeftArmPlayer1, false},
    {"mixamorig:RightForeArm", &S::RightArmPlayer1, false},
    {"mixamorig:Spine1", &S::BodyColliderPlayer1, false},
};
// Differs from the roster table only in its last two rows, where the right forearm and spine
// objects have their local positions zeroed.
constexpr Attachment kPlayer1Owned[] = {
    {"mixamorig:Head", &S::HeadPlayer1, false},
    {"mixamorig:Head", &S::WaterDropsPlayer1, false},
    {"mixamorig:Head", &S::BloodDropsPlayer1, false},
    {"mixamorig:RightLeg", &S::LowerLegLegPlayer1_Right, false},
    {"mixamorig:LeftLeg", &S::LowerLegLegPlayer1_Left, false},
    {"mixamorig:LeftForeArm", &S::LeftArmPlayer1, false},
    {"mixamorig:RightForeArm", &S::RightArmPlayer1, true},
    {"mixamorig:Spine1", &S::BodyColliderPlayer1, true},
};
// Serves every kind of opponent. Here the left forearm and the spine are the rows that get zeroed.
constexpr Attachment kPlayer2[] = {
    {"mixamorig:Head", &S::Head_Player2, false},
    {"mixamorig:Head", &S::WaterDrops_Player2, false},
    {"mixamorig:Head", &S::BloodDrops_Player2, false},
    {"mixamorig:RightLeg", &S::LowerLegLeg_Player2_Right, false},
    {"mixamorig:LeftLeg", &S::LowerLegLeg_Player2_Left, false},
    {"mixamorig:LeftForeArm", &S::LeftArm_Player2, true},
    {"mixamorig:RightForeArm", &S::RightArm_Player2, false},
    {"mixamorig:Spine1", &S::BodyCollider_Player2, true},
};

// Taking the table as a reference to an array lets N be deduced, so a row can be added without
// keeping a count in step.
template <std::size_t N>
void AttachAll(SpawnScript& setUp, engine::GameObject* model, const Attachment (&table)[N]) {
  for (const Attachment& a : table) {
    Attach(model, a.bone, setUp.*a.object, a.reset);
  }
}

// How each kind of fight finds its opponent, the first row that applies: the fixed template (or
// the given name), the save file applied to the copy, whether the opponent is a drawn survival
// monster, and whether a weak opponent's guard breaks sooner.
struct OpponentKind {
  const char* name;
  bool (*applies)(const SpawnScript& setUp);
  const char* fixedTemplate;
  const char* saveFile;
  bool survival;
  bool blockWeakness;
};

// The roster row accepts everything and must stay last, since a row after it would never be
// reached. Survival stands before multiplayer and wins if both apply.
constexpr OpponentKind kOpponentKinds[] = {
    {"survival", [](const SpawnScript& s) { return s.startscript && s.startscript->isSurvival; }, nullptr, nullptr,
     true, true},
    {"multiplayer", [](const SpawnScript& s) { return s.MultiplayerBool; }, "MultiplayerOpponent",
     "MultiplayerOpponent", false, false},
    {"roster", [](const SpawnScript&) { return true; }, nullptr, nullptr, false, true},
};

const OpponentKind& OpponentKindOf(const SpawnScript& setUp) {
  for (const OpponentKind& kind : kOpponentKinds) {
    if (kind.applies(setUp)) return kind;
  }
  // Reached only if the last row stopped accepting everything; it keeps the returned reference
  // valid in that case.
  return kOpponentKinds[std::size(kOpponentKinds) - 1];
}

// The survival opponent: a random infected, or a mutant every fifth wave, with its animator.
// Returns the monster's template (none when the lists are empty) and names it in `templateName`.
engine::GameObject* DrawMonster(SpawnScript& setUp, std::string& templateName) {
  // player2Animator is used further down without a test, so this may run only after Awake has
  // found it.
  auto& prefs = Stores::Prefs();
  const std::int32_t wave = SurvivalRecord::CurrentWave(prefs.GetString("Current_Career_Fighter", ""));
  Load_Zombies* zombies = setUp.GetGameObject().GetComponent<Load_Zombies>();
  // Wave 0 is excluded by hand because 0 % 5 is also 0. Waves 5, 10 and 15 draw a mutant, waves 4
  // and 6 an infected.
  const bool mutant = wave != 0 && wave % 5 == 0;
  // Without Load_Zombies an empty list is used. Mixing a member with a temporary makes the whole
  // expression a temporary copy, which the const reference keeps alive to the end of the function.
  const auto& list = zombies != nullptr ? (mutant ? zombies->allMutants : zombies->allInfected)
                                        : std::vector<engine::Ref<engine::GameObject>>{};
  engine::GameObject* monster = nullptr;
  if (list.empty()) {
    engine::Log::Error("SpawnScript: no survival monsters to draw from");
  } else {
    // The list size is passed as the upper bound, so a valid index depends on Range leaving that
    // bound out.
    monster = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].Get();
    if (FighterStats* stats = monster != nullptr ? monster->GetComponent<FighterStats>() : nullptr) {
      templateName = stats->Name;
    }
  }
  setUp.player2Animator->LoadController(mutant ? setUp.mutantAnimator : setUp.infectedAnimator);
  if (!mutant) {
    setUp.player2Animator->Play("idle");
    setUp.player2Animator->SetApplyRootMotion(true);
  }
  // If nothing was drawn, templateName still holds the name CreatePlayer2 was given, and that one
  // is stored.
  prefs.SetString("Player2", templateName);
  setUp.SurvivalBool = true;
  return monster;
}

}  // namespace

// Makes the two methods callable by name. The strings are what callers look up, so they must stay
// the same if a method is renamed.
void SpawnScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("CreateNextZombie", &SpawnScript::CreateNextZombie);
  table.Add("ResetZombieToIdle", &SpawnScript::ResetZombieToIdle);
}

// Works in stages. A failed stage logs and returns, because the later ones use what the earlier
// ones found without testing it again.
void SpawnScript::Awake() {
  const bool modeKnown = GameModeFile::Exists();
  const std::string mode = GameModeFile::Read();
  startscript = GetGameObject().GetComponent<StartScript>();
  if (modeKnown && startscript) {
    // Has to be set before the opponent is built, as OpponentKindOf reads it to choose where the
    // opponent comes from. Without a mode file the flag keeps its present value.
    startscript->isSurvival = mode == "Survival";
  }
  engine::GameObject* p1 = Player1.Get();
  engine::GameObject* p2 = Player2.Get();
  if (p1 == nullptr || p2 == nullptr) {
    engine::Log::Error("SpawnScript: the scene sets no fighter objects");
    return;
  }
  player1Animator = p1->GetComponent<engine::Animator>();
  player2Animator = p2->GetComponent<engine::Animator>();
  player1Inputscript = p1->GetComponent<InputScript>();
  player2Inputscript = p2->GetComponent<InputScript>();
  playe1healthscript = p1->GetComponent<HealthScript>();
  playe2healthscript = p2->GetComponent<HealthScript>();
  Player1TackleScript = p1->GetComponent<Tackle>();
  Player2TackleScript = p2->GetComponent<Tackle>();
  player2AIcombat = p2->GetComponent<AICombat>();
  // The builders and MultiPlayerStrenght use these nine components without a test, so the set-up
  // stops here if one is absent.
  if (!playe1healthscript || !playe2healthscript || !player1Inputscript || !player2Inputscript ||
      !Player1TackleScript || !Player2TackleScript || !player2AIcombat || !player1Animator || !player2Animator) {
    engine::Log::Error("SpawnScript: a fighter object lacks one of its fight components");
    return;
  }
  // Also needed before the builds: BuildPlayer chooses the name plate by it and OpponentKindOf the
  // fixed opponent. A tutorial never counts as multiplayer, whatever the mode file says.
  MultiplayerBool = modeKnown && mode == "Multiplayer" && !TutorialBool;

  Load_Moves* loader = GetGameObject().GetComponent<Load_Moves>();
  auto& prefs = Stores::Prefs();
  if (TutorialBool) {
    // The tutorial takes both names from this component's own fields, so the stored Player1 and
    // Player2 preferences do not affect who fights.
    CreatePlayer1(TutorialPlayer1Name);
    if (loader != nullptr && Script_Prefab_Player1) loader->Load_CustomFighter(*Script_Prefab_Player1, p1, p2, false);
    CreatePlayer2(TutorialPlayer2Name);
    if (loader != nullptr && Script_Prefab_Player2) loader->Load_CustomFighter(*Script_Prefab_Player2, p1, p2, false);
  } else {
    const std::string p1Name = prefs.GetString("Player1", "");
    const std::string p2Name = prefs.GetString("Player2", "");
    if (RosterServices::OwnsFighter(p1Name)) {
      engine::GameObject* copy = GameContent::CopyTemplate(GameContent::LoadTemplate("Fighters/" + p1Name));
      if (copy != nullptr) {
        copy->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
        Player1_Prefab_GO = copy;
        // The saved stats must be in the record before Create_Your_Player runs, because
        // BuildPlayer derives life, energy, damage and strength from it at that moment.
        Load_Saved_PlayerStats_To_GO(copy, p1Name);
        Create_Your_Player(copy);
      }
      FighterStats* record = Script_Prefab_Player1.Get();
      if (loader != nullptr && record != nullptr) {
        // One of these four flags is enough to send the record to Load_MY_Fighter. An owned
        // fighter with none of them is loaded like a roster fighter.
        const bool custom = record->Your_Customize_Fighter_LW || record->Your_Customize_Fighter_MW ||
                            record->Your_Customize_Fighter_HW || record->Your_Customize_Fighter_Multiplayer;
        if (custom) {
          loader->Load_MY_Fighter(*record, p1, p2, false);
        } else {
          loader->Load_CustomFighter(*record, p1, p2, false);
        }
      }
    } else {
      CreatePlayer1(p1Name);
      if (loader != nullptr && Script_Prefab_Player1) loader->Load_CustomFighter(*Script_Prefab_Player1, p1, p2, false);
    }
    CreatePlayer2(p2Name);
  }
  FighterStats* r1 = Script_Prefab_Player1.Get();
  FighterStats* r2 = Script_Prefab_Player2.Get();
  if (r1 == nullptr || r2 == nullptr) {
    engine::Log::Error("SpawnScript: a fighter could not be built (\"{0}\" against \"{1}\")",
                       prefs.GetString("Player1", ""), prefs.GetString("Player2", ""));
    return;
  }

  // A heavyweight player skips two warm-ups; only entries that exist are removed.
  if (r1->WeightClassString == "Heavyweight" && startscript) {
    auto& list = startscript->WarmingUpList;
    // The second position applies to the list already shortened by the first erase: of A, B, C, D
    // the first pass takes B and the second takes D, leaving A and C.
    for (std::size_t position : {std::size_t{1}, std::size_t{2}}) {
      if (position < list.size()) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
      }
    }
  }
  if (Ending* ending = endingScript.Get()) {
    // One heavyweight on either side is enough to switch the big celebration off.
    ending->BigCelebrationBool = r1->WeightClassString != "Heavyweight" && r2->WeightClassString != "Heavyweight";
  }
  if (modeKnown && startscript) {
    // CreatePlayer2 stored OpponentBrawling in this same flag and used it for the move lists. From
    // here on the set-up value counts, including for the thresholds below.
    startscript->isBrawling = FightModeTraits::Of(mode).setUpBrawling;
  }

  // Critical thresholds.
  const bool brawling = startscript && startscript->isBrawling;
  // Both total strengths must be final by now; the builders set them. In multiplayer
  // MultiPlayerStrenght later replaces the two thresholds with 100 and 150.
  playe1healthscript->MaxStepsCounter =
      FightValues::CriticalThreshold(TotalStrengthP1, FightValues::CriticalBaseOf(FightValues::Player, brawling));
  playe2healthscript->MaxStepsCounter =
      FightValues::CriticalThreshold(TotalStrengthP2, FightValues::CriticalBaseOf(FightValues::Opponent, brawling));

  // Computer opponent tuning.
  player2AIcombat->MoreAgressivF = std::min(TotalStrengthP2 / 3000.0f, 3.5f) * 5.0f;
  // The three limits overlap: a strength of 1400 meets all of them, 2000 the last two and 3000
  // only the last. The first replaces the aggression just computed, which for 1400 would be about
  // 2.33, with -0.75.
  if (!MultiplayerBool) {
    if (TotalStrengthP2 < 1500.0f) player2AIcombat->MoreAgressivF = -0.75f;
    if (TotalStrengthP2 < 2500.0f) player2AIcombat->noCounterAttacks = false;
    if (TotalStrengthP2 < 3500.0f) player2AIcombat->notSoSmart = true;
  }

  // Speed factors across the fighters.
  const float speed1 = FightValues::SpeedFactor(r1->Speed);
  // Each tackle component gets the other fighter's speed here; its own was stored during the
  // build.
  Player1TackleScript->Player2SpeedF = FightValues::SpeedFactor(r2->Speed);
  Player2TackleScript->Player1SpeedF = speed1;
  player2AIcombat->Player1SpeedF = speed1;
  playe2healthscript->PlayerSpeed = speed1;

  // Heights: the opponent moves towards the player's height.
  const float h1 = static_cast<float>(r1->Height);
  const float h2 = static_cast<float>(r2->Height);
  p1->GetTransform().SetLocalScale(engine::Vector3::One() * (h1 * kCentimetreScale));
  float h2Scaled = h2;
  const float gap = std::fabs(h1 - h2);
  // A gap of up to 0.15 is left alone. For a player of 180 and an opponent of 190 the gap is 10,
  // so the opponent counts as 190 - 10 / 1.75 = 184.3 and is scaled by about 1.01.
  if (gap > 0.15f) {
    h2Scaled = h1 < h2 ? h2 - gap / 1.75f : h2 + gap / 1.75f;
  }
  p2->GetTransform().SetLocalScale(engine::Vector3::One() * (h2Scaled * kCentimetreScale));

  // Idle stances.
  Fighting_Styles* style1 = LoadStyle(*r1);
  Fighting_Styles* style2 = LoadStyle(*r2);
  // The builders have already set IdleFloat on the animators; this pass also leaves both values in
  // startscript.
  if (style1 != nullptr) {
    player1Animator->SetFloat("IdleFloat", static_cast<float>(style1->idleStyle));
    if (startscript) startscript->Player1_IdleFloat = static_cast<float>(style1->idleStyle);
  }
  if (style2 != nullptr) {
    player2Animator->SetFloat("IdleFloat", static_cast<float>(style2->idleStyle));
    if (startscript) startscript->Player2_IdleFloat = static_cast<float>(style2->idleStyle);
  }
  // Holds outside multiplayer only, as MultiPlayerStrenght sets it back to 0.
  playe2healthscript->counterat = 1;

  if (modeKnown && mode == "Multiplayer" && !TutorialBool) {
    player2AIcombat->MultiplayerBool = true;
    // Overrides the dodge chances that the builders derived from the fighters' stats.
    player1Inputscript->DodgeChance = 0.0f;
    player2Inputscript->DodgeChance = 0.0f;
    const std::int32_t event = prefs.GetInt("MultiplayerEvent", 0);
    AICombat& ai = *player2AIcombat;
    auto draw = [](float low, float high) { return engine::Random::Range(low, high); };
    // Events 0 to 6 use their number as the index into the time ranges. Event 7 has the special
    // case below, and other events keep the times the component already has.
    if (event >= 0 && event <= 6) {
      const auto stage = static_cast<std::size_t>(event);
      ai.focusTime = draw(ai.minFocusTime[stage], ai.maxFocusTime[stage]);
      ai.rageTime = draw(ai.minRageTime[stage], ai.maxRageTime[stage]);
    } else if (event == 7) {
      // Only a streak of exactly 10 selects the belt ranges; 9 or 11 falls back to the entries at
      // index 7.
      if (prefs.GetInt("MultiplayerWinStreak", 0) == 10) {
        engine::Log::Info("Using Belt Fight");
        ai.focusTime = draw(ai.beltMinFocusTime, ai.beltMaxFocusTime);
        ai.rageTime = draw(ai.beltMinRageTime, ai.beltMaxRageTime);
      } else {
        ai.focusTime = draw(ai.minFocusTime[7], ai.maxFocusTime[7]);
        ai.rageTime = draw(ai.minRageTime[7], ai.maxRageTime[7]);
      }
    }
    // Has to follow CreatePlayer2, since it adds to the block chance set there and rebuilds the
    // damage list from PowerP2, SpeedP2, OverallMultiplicator and TotalStrengthP2.
    MultiPlayerStrenght(event);
    ai.RandomGroundF = 70.0f;
  }

  // The placeholders go only after a complete set-up; the early returns above leave them in the
  // scene.
  for (engine::Ref<engine::GameObject>* placeholder :
       {&Player1_Dummy_Rig, &Player2_Dummy_Rig, &Player1_Dummy_Mesh, &Player2_Dummy_Mesh}) {
    if (engine::GameObject* o = placeholder->Get()) {
      engine::Object::Destroy(o);
    }
  }
}

// The path for roster and tutorial fighters: copies the template, places the copy where Player1
// stands and passes its record to BuildPlayer. On failure it returns without setting
// Script_Prefab_Player1, and Awake stops if that is null.
void SpawnScript::CreatePlayer1(const std::string& name) {
  engine::GameObject* templ = GameContent::LoadTemplate("Fighters/" + name);
  engine::GameObject* copy = GameContent::CopyTemplate(templ);
  if (copy == nullptr) {
    engine::Log::Error("SpawnScript: no fighter \"{0}\" for the player", name);
    return;
  }
  if (engine::GameObject* p1 = Player1.Get()) {
    copy->GetTransform().SetPositionAndRotation(p1->GetTransform().Position(), p1->GetTransform().Rotation());
  }
  FighterStats* record = copy->GetComponent<FighterStats>();
  if (record == nullptr) {
    engine::Log::Error("SpawnScript: the fighter \"{0}\" has no record", name);
    return;
  }
  BuildPlayer(*record, false);
}

// The path for owned fighters, whose saved stats must already be loaded. Compared with
// CreatePlayer1, the build adds the permanent boost to the total strength, skips the body factors
// and uses its own attachment table.
void SpawnScript::Create_Your_Player(engine::GameObject* fighter) {
  FighterStats* record = fighter != nullptr ? fighter->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) {
    engine::Log::Error("SpawnScript: the owned fighter has no record");
    return;
  }
  BuildPlayer(*record, true);
}

// Turns the record into player 1's state in the fight. It also writes to the opponent's health
// component, so both sides' components must have been found before.
void SpawnScript::BuildPlayer(FighterStats& record, bool owned) {
  Script_Prefab_Player1 = &record;
  record.CalcAvaiblePunches();
  record.Fighting_Style();
  if (!owned && startscript) {
    startscript->Player1AnimationWarmUpString = record.AnimationName;
  }
  // For an owned fighter the body factors are not derived, and the boost fields of the health
  // components keep the values they have.
  if (!owned) {
    BodyStructure(record, true);
  }
  auto& prefs = Stores::Prefs();
  auto& saves = Stores::Saves();

  // Boosts are used up by one fight.
  const std::string saveName = prefs.GetString("Player1", "");
  const std::string boostsAddress = FighterSaveFile::Address(saveName, "Boosts");
  // Reads the boosts and stores 0 at once, so the next fight cannot use them again. A failed load
  // counts as 0; with an invalid name or no entry Load_All_Boosts keeps its value.
  if (Stores::ValidSaveName(FighterSaveFile::FileOf(saveName)) && saves.Exists(boostsAddress)) {
    auto boosts = saves.LoadInt(boostsAddress);
    Load_All_Boosts = boosts ? boosts.Value() : 0;
    saves.Save(boostsAddress, std::int32_t{0});
  }
  const FightValues::Boosts boosts{static_cast<float>(Load_All_Boosts),
                                   static_cast<float>(RosterServices::PermanentBoost(record.Name))};
  const float raw = record.Strength();
  // A raw strength of 2000 with a permanent boost of 10 becomes 2200 for an owned fighter and
  // stays 2000 for a roster fighter.
  TotalStrengthP1 = owned ? raw + raw * boosts.permanent / 100.0f : raw;

  // Strong defence would turn the damage taken into healing: the player's factor stops at 0.
  const FightValues values = FightValues::Of(StatsOf(record), boosts, FightValues::Player);
  HealthScript& health = *playe1healthscript;
  // Start value and current value get the same number, so the fight begins with full life; energy
  // is handled the same way below.
  health.StartLife = health.life = values.life;
  if (!TutorialBool) {
    ShowFlag(Winboard_FlagPlayer1, record);
  }
  health.StartEnergy = health.energy = values.energy;
  Player1TackleScript->Damage_RegularPunches = kRegularPunchDamage;
  // The factor is stored negative, as are the plain entries of the opponent's damage list: an
  // offence of 1.2 becomes -1.2.
  Player1TackleScript->MultiplyDmgValue = -values.offence;
  health.DefenceValue = values.defenceValue;
  health.Defence = record.Defense;
  engine::Log::Info("Raw TS is {0}", TotalStrengthP1);
  // The player's order list goes to the opponent's health component, and CreatePlayer2 does the
  // reverse. The insert appends and keeps what the list already holds.
  auto& generation = playe2healthscript->SpecialGenerationList;
  generation.insert(generation.end(), record.FightingStyle_Order_List.begin(), record.FightingStyle_Order_List.end());
  Player1TackleScript->SetEnabled(true);

  // The user name appears only for an owned fighter in multiplayer; all others show their surname.
  // Digits are dropped from either.
  const std::string plateName = owned && MultiplayerBool ? prefs.GetString("!MP_USERNAME", "") : record.Surname;
  for (const auto& text : Player1Text) {
    if (engine::Text* t = text.Get()) t->SetText(WithoutDigits(plateName));
  }

  // Body model.
  engine::GameObject* model =
      GameContent::CopyTemplate(GameContent::LoadTemplate("PrefabMeshes/" + record.Prefab_MeshName));
  engine::GameObject* p1 = Player1.Get();
  if (model != nullptr && p1 != nullptr) {
    player1Animator->SetAvatar(model->Name());
    if (engine::GameObject* shirt = Deep(model, "RippedShirt")) shirt->SetActive(true);
    if (engine::GameObject* glass = GlasGO.Get()) {
      // The bone to look for depends on the kind of build. If the model lacks it, the glass stays
      // where the scene put it.
      if (engine::GameObject* hand = Deep(model, owned ? "mixamorig:RightArm" : "Bip001 R Hand")) {
        glass->GetTransform().SetParent(&hand->GetTransform(), false);
        // Position and angles are relative to the hand, so they are set after the parenting.
        glass->GetTransform().SetLocalPosition(engine::Vector3(-0.104642f, 0.04961084f, -0.07009428f));
        glass->GetTransform().SetLocalEulerAngles(engine::Vector3(349.274f, 353.828f, 83.08017f));
      }
    }
    health.PlayerMeshM = MeshRendererOf(model);
    model->GetTransform().SetParent(&p1->GetTransform(), false);
    model->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    // Comes after the parenting, so that the animator is bound with the new model already below
    // it.
    player1Animator->Rebind();
    if (!owned && health.criticalFX) {
      health.criticalFX->GetTransform().SetParent(&model->GetTransform(), false);
    }
  }
  player1Style = LoadStyle(record);
  if (player1Style) player1Animator->SetFloat("IdleFloat", static_cast<float>(player1Style->idleStyle));

  const float e = values.speedFactor;
  if (startscript) startscript->Player1SpeedF = e;
  Player1TackleScript->Player1SpeedF = e;
  health.PlayerSpeed = e;
  player1Inputscript->DodgeChance = values.dodgeChance;
  // The player's ground steps decide the interval kept in the opponent's health component;
  // CreatePlayer2 stores the opponent's in the player's.
  playe2healthscript->GroundPunchIntervall2 = FightValues::GroundInterval(record.GroundStepsInt);

  if (model != nullptr) {
    model->SetActive(false);
    model->SetActive(true);
    // Three cases: an owned fighter takes headCollider_Player1, a roster fighter
    // headCollider_Player2, and a tutorial fighter leaves both where they are.
    if (owned) {
      Attach(model, "mixamorig:Head", headCollider_Player1);
    } else if (!TutorialBool) {
      Attach(model, "mixamorig:Head", headCollider_Player2);
    }
    if (owned) {
      AttachAll(*this, model, kPlayer1Owned);
    } else {
      AttachAll(*this, model, kPlayer1Roster);
    }
    ChangeTextures(MeshRendererOf(model), record, model);
    if (LookAtScript* facing = p1->GetComponent<LookAtScript>()) {
      // A model without a mesh animator leaves the one LookAtScript already has.
      if (engine::Animator* meshAnimator = MeshAnimatorOf(model)) facing->MeshAnimator = meshAnimator;
    }
  }
  if (!TutorialBool) {
    if (engine::GameObject* second = secondaryModel.Get()) {
      ChangeTextures(MeshRendererOf(second), record, second);
    }
  }
}

// Called by Awake and again by CreateNextZombie for each further wave, so it must cope with an
// opponent already in place. Player 1 has to be built first, because the strength calculation
// takes his record and TotalStrengthP1.
void SpawnScript::CreatePlayer2(const std::string& name) {
  const OpponentKind& kind = OpponentKindOf(*this);
  // A fixed template goes before the given name. DrawMonster receives this string by reference and
  // replaces it with the monster's own name.
  std::string templateName = kind.fixedTemplate != nullptr ? kind.fixedTemplate : name;
  engine::GameObject* monster = kind.survival ? DrawMonster(*this, templateName) : nullptr;
  // A monster is copied from its own template (the monsters sit in a folder of their own).
  engine::GameObject* copy =
      GameContent::CopyTemplate(monster != nullptr ? monster : GameContent::LoadTemplate("Fighters/" + templateName));
  FighterStats* record = copy != nullptr ? copy->GetComponent<FighterStats>() : nullptr;
  // Leaves before Script_Prefab_Player2 is touched, so the former record, if there is one, stays
  // in use.
  if (record == nullptr) {
    engine::Log::Error("SpawnScript: no fighter \"{0}\" for the opponent", templateName);
    return;
  }
  if (engine::GameObject* p2 = Player2.Get()) {
    copy->GetTransform().SetPositionAndRotation(p2->GetTransform().Position(), p2->GetTransform().Rotation());
  }
  engine::Log::Info("CREATE PLAYER 2");
  if (kind.saveFile != nullptr) {
    // Must come before the stats are used, since everything below is derived from the record as it
    // stands then.
    Load_Saved_PlayerStats_To_GO(copy, kind.saveFile);
  }
  Script_Prefab_Player2 = record;
  HealthScript& health = *playe2healthscript;
  // A quick fight sets the body factors to a neutral 1 instead of deriving them. As in
  // BodyStructure, the opponent's damage factor is stored on the player's health component.
  if (record->QuickFight) {
    DamageBoostF = SpeedBoostF = StaminaRegenF = 1.0f;
    health.StaminaBoost = 1.0f;
    health.SpeedBoostF = 1.0f;
    playe1healthscript->DamageBoostF = 1.0f;
  } else {
    BodyStructure(*record, false);
  }
  record->CalcAvaiblePunches();
  record->Fighting_Style();
  if (startscript) startscript->Player2AnimationWarmUpString = record->AnimationName;

  // The mode step.
  const bool modeKnown = GameModeFile::Exists();
  const std::string mode = GameModeFile::Read();
  CheckGameMode = modeKnown ? mode : std::string();
  FighterStats* r1 = Script_Prefab_Player1.Get();
  // If there is no player record, the opponent's own record takes its place and he is measured
  // against himself.
  const OpponentStrength::Inputs inputs =
      OpponentStrength::Read(mode, modeKnown, MultiplayerBool, *record, r1 != nullptr ? *r1 : *record, TotalStrengthP1);
  const OpponentStrength::Result strength = OpponentStrength::Compute(inputs);
  HealthP2 = strength.values.Health;
  PowerP2 = strength.values.Power;
  DefenceP2 = strength.values.Defence;
  SpeedP2 = strength.values.Speed;
  StaminaP2 = strength.values.Stamina;
  OverallMultiplicator = strength.overallMultiplicator;
  ChallangeBool = strength.challenge;
  TournamentBool = strength.tournament;
  LeagueBool = strength.league;
  PlayOffsBool = strength.playOffs;
  // Writing the results back lets later readers of the record, such as the speed step in Awake,
  // see the computed stats. In the other modes the record keeps its own values. The record belongs
  // to a copy, not to the template.
  if (strength.leagueWritesRecord) {
    record->Health = HealthP2;
    record->Stamina = StaminaP2;
    record->Defense = DefenceP2;
    record->Power = PowerP2;
    record->Speed = SpeedP2;
  }

  // Mapping to fight values: the opponent has no boosts.
  const float om = OverallMultiplicator;
  const FightValues::Stats& stats = strength.values;
  const FightValues values = FightValues::Of(stats, FightValues::Boosts{}, FightValues::Opponent, om);
  const float o = values.offence;
  health.StartLife = health.life = values.life;
  health.StartEnergy = health.energy = values.energy;
  Player2TackleScript->Damage_RegularPunches = kRegularPunchDamage;
  Player2TackleScript->MultiplyDmgValue = -o;
  // A tutorial opponent starts with no block chance, whatever his defence.
  player2AIcombat->Blockchance = TutorialBool ? 0.0f : FightValues::BlockChance(om, DefenceP2);
  health.Defence = DefenceP2;
  health.DefenceValue = values.defenceValue;
  // Needed before the next steps: the block weakness and the strength factor are taken from it
  // here, and the thresholds and tuning in Awake later.
  TotalStrengthP2 = FightValues::TotalStrength(om, stats);

  if (kind.blockWeakness) {
    const std::int32_t weak = FightValues::BlockWeakness(TotalStrengthP2);
    // Zero means no weakness, and then the values already in the two components are left alone.
    if (weak != 0) {
      health.MinusBlockToWeak = weak;
      if (AIMovement* movement = Player2->GetComponent<AIMovement>()) movement->ToWeakToBlockMoreInt = weak;
    }
  }

  const float s = FightValues::StrengthFactor(TotalStrengthP2);
  Tackle& ground = *Player2TackleScript;
  // With o = 1, om = 2 and s = 1.2 each hammer and elbow does 1 * 2 * 1.2 * 50 = 120. The
  // takedowns leave om out and come to 300, 600 and 300.
  ground.Damage_LeftGroundHammer = ground.Damage_RightGroundHammer = ground.Damage_LeftElbow =
      ground.Damage_RightElbow = o * om * s * 50.0f;
  ground.TakeDownDamageF = {o * s * 250.0f, o * s * 500.0f, o * s * 250.0f};

  if (!TutorialBool) ShowFlag(Winboard_FlagPlayer2, *record);
  for (const auto& text : Player2Text) {
    if (engine::Text* t = text.Get()) t->SetText(WithoutDigits(record->Surname));
  }

  const float speed = values.speedFactor;
  if (startscript) startscript->Player2SpeedF = speed;
  player2AIcombat->Player2SpeedF = speed;
  Player2TackleScript->Player2SpeedF = speed;
  health.PlayerSpeed = speed;
  player2Inputscript->DodgeChance = values.dodgeChance;

  // The opponent's damage list: 150 plain entries, then the super moves' damages.
  auto& damages = player2Inputscript->AttackListDmg2;
  // The position in this list is the attack number. With an offence of 1.2 each plain entry is
  // -60, until setSuper replaces those of the super moves.
  damages.insert(damages.end(), 150, -50.0f * o);
  for (engine::GameObject* moveTemplate : GameContent::LoadAllTemplates("MovesPrefab")) {
    // The copies are kept because setSuper searches them for a move's number and base damage.
    All_Moves_AI.emplace_back(GameContent::CopyTemplate(moveTemplate));
  }
  // Looks up the move by its number and overwrites the entry at that same index; a number outside
  // the list is skipped. A base damage of 80 with s = 1.2 and o = 1 gives 80 * -1.2 = -96.
  auto setSuper = [&](std::int32_t id, float factor) {
    for (const auto& copyRef : All_Moves_AI) {
      const Moves* move = copyRef ? copyRef->GetComponent<Moves>() : nullptr;
      if (move != nullptr && move->Attack_Int == id && id >= 0 && static_cast<std::size_t>(id) < damages.size()) {
        damages[static_cast<std::size_t>(id)] = move->BaseDamage * factor;
      }
    }
  };
  for (std::int32_t id : record->SuperPunchesList) setSuper(id, s * -o);
  for (std::int32_t id : record->SuperKicksList) setSuper(id, s * -o);

  playe1healthscript->GroundPunchIntervall2 = FightValues::GroundInterval(record->GroundStepsInt);
  Player2TackleScript->SetEnabled(true);
  // A ground percentage of exactly 10 still falls in the first case, 7 and 1; anything above it
  // gives 5 and 2.
  player2AIcombat->neededSpecialPunches = record->GroundPercentage <= 10.0f ? 7 : 5;
  player2AIcombat->GroundFighterInt = record->GroundPercentage <= 10.0f ? 1 : 2;
  player2AIcombat->RandomGroundF = record->GroundPercentage;
  player2Style = LoadStyle(*record);
  if (player2Style) player2Animator->SetFloat("IdleFloat", static_cast<float>(player2Style->idleStyle));
  if (modeKnown && startscript) {
    // Has to be set before the next block, which adds the illegal moves only for a brawl. When
    // Awake is the caller, it then replaces the flag with the set-up value.
    startscript->isBrawling = FightModeTraits::Of(mode).OpponentBrawling();
  }

  // The computer's super lists: the opponent's striking throws them (`AICombat`).
  AICombat& combat = *player2AIcombat;
  if (startscript && startscript->isBrawling) {
    Controller* controls = GetGameObject().GetComponent<Controller>();
    engine::GameObject* illegal = controls != nullptr ? controls->illegalMoveset.Get() : nullptr;
    if (Fighting_Styles* style = illegal != nullptr ? illegal->GetComponent<Fighting_Styles>() : nullptr) {
      // Illegal moves all go into the punch list, whatever their number, and come on top of the
      // opponent's regular ones.
      for (const auto& m : style->Standup_List) {
        if (const Moves* move = m ? m->GetComponent<Moves>() : nullptr)
          combat.SuperPunchesF.push_back(move->Attack_Int);
      }
    }
  }
  // A fighter with Avaible_Store uses the lists of his own record; the others take the moves of
  // their fighting style.
  if (record->Avaible_Store) {
    combat.SuperPunchesF.insert(combat.SuperPunchesF.end(), record->SuperPunchesList.begin(),
                                record->SuperPunchesList.end());
    combat.SuperKicksF.insert(combat.SuperKicksF.end(), record->SuperKicksList.begin(), record->SuperKicksList.end());
  } else if (player2Style) {
    for (const auto& m : player2Style->Standup_List) {
      const Moves* move = m ? m->GetComponent<Moves>() : nullptr;
      if (move == nullptr) continue;
      // The number sorts the style's moves: 100 to 199 are punches, 99 and below are kicks, and
      // 200 or more go in neither list.
      if (move->Attack_Int > 99 && move->Attack_Int <= 199) {
        combat.SuperPunchesF.push_back(move->Attack_Int);
      } else if (move->Attack_Int <= 99) {
        combat.SuperKicksF.push_back(move->Attack_Int);
      }
    }
  }
  if (player2Style) {
    for (const auto& m : player2Style->Ground_List) {
      const Moves* move = m ? m->GetComponent<Moves>() : nullptr;
      if (move != nullptr && move->TakeDownBool) player2AIcombat->TakeDownList.push_back(move->Attack_Int);
    }
    // Takedown 3 is swapped for 1, so a list of 1, 2, 3 becomes 1, 2, 1 and holds 1 twice.
    std::replace(player2AIcombat->TakeDownList.begin(), player2AIcombat->TakeDownList.end(), 3, 1);
  }
  auto& generation = playe1healthscript->SpecialGenerationList;
  generation.insert(generation.end(), record->FightingStyle_Order_List.begin(), record->FightingStyle_Order_List.end());

  // Body model.
  engine::GameObject* model =
      GameContent::CopyTemplate(GameContent::LoadTemplate("PrefabMeshes/" + record->Prefab_MeshName));
  engine::GameObject* p2 = Player2.Get();
  if (model != nullptr && p2 != nullptr) {
    if (kind.survival && startscript && startscript->zirer2Pos) {
      model->GetTransform().SetPosition(startscript->zirer2Pos->GetTransform().Position());
    }
    // Skipped when the new model has the same name as the last one, as can happen between survival
    // waves.
    if (player2Animator->Avatar() != model->Name()) player2Animator->SetAvatar(model->Name());
    // Remembered so that CreateNextZombie can hide this model and the following build can destroy
    // it.
    opponentGO = model;
    if (engine::GameObject* shirt = Deep(model, "RippedShirt")) shirt->SetActive(true);
    health.PlayerMeshM = MeshRendererOf(model);
    if (engine::GameObject* mesh = Deep(model, "Mesh")) mesh->SetLayer(11);
    model->GetTransform().SetParent(&p2->GetTransform(), false);
    model->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    player2Animator->Rebind();
    if (health.criticalFX) health.criticalFX->GetTransform().SetParent(&model->GetTransform(), false);
    model->SetActive(false);
    model->SetActive(true);
    AttachAll(*this, model, kPlayer2);
    ChangeTextures(MeshRendererOf(model), *record, model);
    if (LookAtScript* facing = p2->GetComponent<LookAtScript>()) {
      if (engine::Animator* meshAnimator = MeshAnimatorOf(model)) facing->MeshAnimator = meshAnimator;
    }
    if (!TutorialBool) {
      if (engine::GameObject* second = secondaryModelAI.Get()) ChangeTextures(MeshRendererOf(second), *record, second);
    }
  }
  if (kind.survival) {
    // The old model goes last: the colliders and the critical effect hung below it until the steps
    // above moved them, and would be destroyed along with it. In the first wave there is no
    // previous model.
    if (engine::GameObject* previous = prevOpponentGO.Get()) engine::Object::Destroy(previous);
    player2Animator->Play("Taunt Audience");
  }
}

// Derives a damage factor a, a speed factor b and a stamina factor c, with the adjustments adding
// up. Height 175, muscle 60 and fat 70 give a = 0.95 + 0.05 + 0.05 = 1.05, b = 1.05 - 0.1 - 0.2 =
// 0.75 and c = 0.95 - 0.1 = 0.85.
void SpawnScript::BodyStructure(FighterStats& record, bool player1) {
  float a = 1.05f;
  float b = 0.90f;
  // Three bands: below 181, 181 to 190, and above 190, which keeps the starting 1.05 and 0.90.
  if (record.Height < 181) {
    a = 0.95f;
    b = 1.05f;
  } else if (record.Height <= 190) {
    a = 1.05f;
    b = 0.95f;
  }
  float c = 1.0f;
  if (record.Muscle > 50.0f) {
    a += 0.05f;
    b -= 0.1f;
    c = 0.95f;
  }
  if (record.Fat > 66.0f) {
    a += 0.05f;
    b -= 0.2f;
    c -= 0.1f;
  }
  // Cannot apply together with the block before it; a fat value from 33 to 66 changes nothing.
  if (record.Fat < 33.0f) {
    b += 0.2f;
    c += 0.1f;
  }
  HealthScript* own = player1 ? playe1healthscript.Get() : playe2healthscript.Get();
  HealthScript* other = player1 ? playe2healthscript.Get() : playe1healthscript.Get();
  if (own != nullptr) {
    own->StaminaBoost = c;
    own->SpeedBoostF = b;
  }
  // The damage factor is stored with the fighter who takes the hits, the other two with their
  // owner.
  if (other != nullptr) other->DamageBoostF = a;
  // Both fighters share these members, so they hold the factors of the latest call only.
  DamageBoostF = a;
  SpeedBoostF = b;
  StaminaRegenF = c;
}

// Retunes the opponent for one multiplayer event. The first part applies to every event number,
// the table at the end only to 1 to 10. AI_CornerMinigame may be unset, hence the repeated test.
void SpawnScript::MultiPlayerStrenght(std::int32_t strengthInt) {
  const std::int32_t e = strengthInt;
  CornerMiniGame* miniGame = AI_CornerMinigame.Get();
  if (miniGame != nullptr) miniGame->Multiplayerbool = true;
  playe2healthscript->Multiplayerbool = true;
  player1Inputscript->Multiplayerbool = true;
  playe2healthscript->counterat = 0;
  playe1healthscript->MaxStepsCounter = 100;
  playe2healthscript->MaxStepsCounter = 150;
  AICombat& ai = *player2AIcombat;
  ai.MoreAgressivF = 155.0f;
  const int b = engine::Random::Range(0, 750);
  const int c = engine::Random::Range(0, 300);
  // The inner division is an integer one: b = 400 gives 2, so with c = 150 and event 3 the block
  // chance grows by 12 + 2 * 3 = 18.
  ai.Blockchance += static_cast<float>(c) / 12.5f + static_cast<float>((b / 135) * e);
  playe2healthscript->critcialMultiplayerregen = static_cast<float>(e) * 0.025f;
  const float d = PowerP2 / 2000.0f;
  // With PowerP2 2000, SpeedP2 1000 and a multiplicator of 1, d is 1 and m is (1 + 0.06 + 0.25) *
  // 0.75 * 3, about 2.95.
  const float m = OverallMultiplicator * (d + 0.06f + SpeedP2 * (d * 0.5f) / 2000.0f) * 0.75f * 3.0f;
  engine::Log::Info("{0}", m);
  auto& damages = player2Inputscript->AttackListDmg2;
  // Throws away the list CreatePlayer2 filled, super moves included, and starts again with 300
  // equal entries; with m = 2.95 each is -147.5.
  damages.assign(300, -50.0f * m);
  for (engine::GameObject* moveTemplate : GameContent::LoadAllTemplates("MovesPrefab")) {
    All_Moves_AI.emplace_back(GameContent::CopyTemplate(moveTemplate));
  }
  const std::string opponentName = Script_Prefab_Player2 ? Script_Prefab_Player2->Name : std::string();
  auto setSuper = [&](std::int32_t id) {
    for (const auto& copyRef : All_Moves_AI) {
      const Moves* move = copyRef ? copyRef->GetComponent<Moves>() : nullptr;
      if (move == nullptr || move->Attack_Int != id || id < 0 || static_cast<std::size_t>(id) >= damages.size()) {
        continue;
      }
      std::int32_t level = 0;
      // A stored level replaces strength and m: base damage 80 at level 2 gives about -104.
      // Without a level, a TotalStrengthP2 of 3500 and m = 2 give -(80 * 1.5 * 2) = -240.
      damages[static_cast<std::size_t>(id)] = MoveLevels::TryGetLevel(opponentName, move->Name, level)
                                                  ? -(move->BaseDamage * (static_cast<float>(level) / 6.666f + 1.0f))
                                                  : -(move->BaseDamage * (TotalStrengthP2 / 7000.0f + 1.0f) * m);
    }
  };
  // The numbers come from the lists of AICombat, not from the record, so moves taken from a
  // fighting style or the illegal set are covered too.
  for (std::int32_t id : player2AIcombat->SuperPunchesF) setSuper(id);
  for (std::int32_t id : player2AIcombat->SuperKicksF) setSuper(id);

  struct EventRow {
    // The first four numbers go to the corner mini-game. bound limits the draw for Agressiv, and
    // the last three sort that draw into the movement flags.
    std::int32_t tackledContinue, onGround, tackleStrength, tackledown, bound, mediumFrom, mediumTo, defensiveFrom;
  };
  // One row per event, event 1 first. In that row defensiveFrom lies far above the bound of 80, so
  // event 1 never sets DefensivBool.
  static constexpr EventRow kRows[] = {{3, 6, 3, 2, 80, 50, 1000, 100000}, {3, 6, 2, 2, 90, 50, 75, 76},
                                       {3, 6, 3, 2, 100, 50, 75, 76},      {4, 6, 3, 2, 100, 50, 75, 76},
                                       {5, 6, 5, 3, 100, 25, 75, 76},      {5, 7, 5, 3, 100, 25, 75, 76},
                                       {6, 7, 6, 3, 100, 25, 75, 76},      {6, 8, 5, 4, 100, 25, 75, 76},
                                       {6, 9, 6, 4, 100, 25, 75, 76},      {7, 10, 6, 5, 100, 25, 75, 76}};
  // Any other event, 0 included, keeps the general tuning made above and skips the table. The test
  // also keeps the index e - 1 inside it.
  if (e < 1 || e > 10) {
    engine::Log::Info("NOTHING");
    return;
  }
  const EventRow& row = kRows[e - 1];
  if (miniGame != nullptr) {
    miniGame->PlayerGetTackledContinue_Counter = row.tackledContinue;
    miniGame->Player_On_Ground_Counter = row.onGround;
    miniGame->AI_TackleStrength = static_cast<float>(row.tackleStrength);
    miniGame->I_TackledownCounter = row.tackledown;
  }
  Agressiv = engine::Random::Range(0, row.bound);
  if (AIMovement* movement = Player2->GetComponent<AIMovement>()) {
    // For event 2 a draw of 30 sets neither flag, 60 sets MediumDefensiv and 80 sets DefensivBool.
    // The flags are only switched on here, not cleared.
    if (Agressiv >= row.mediumFrom && Agressiv <= row.mediumTo) movement->MediumDefensiv = true;
    if (Agressiv >= row.defensiveFrom) movement->DefensivBool = true;
  }
}

// Moves a survival fight on to its next opponent, keeping player 1 and his remaining life. It
// notes the win, hides the beaten model, clears the end-of-fight flags and then builds again.
void SpawnScript::CreateNextZombie() {
  const std::string name = Stores::Prefs().GetString("Player1", "");
  const FighterStats* beaten = Script_Prefab_Player2.Get();
  // Comes first for two reasons: CreatePlayer2 replaces the beaten opponent's record, and
  // DrawMonster reads the current wave from SurvivalRecord.
  SurvivalRecord::WonWave(name, beaten != nullptr ? beaten->Prefab_MeshName : std::string(),
                          playe1healthscript ? playe1healthscript->life : 0.0f);
  // The old model is only hidden here, since shared colliders still hang on its bones.
  // CreatePlayer2 destroys it once they have been moved.
  prevOpponentGO = opponentGO;
  if (engine::GameObject* previous = prevOpponentGO.Get()) previous->SetActive(false);
  if (Ending* ending = endingScript.Get()) ending->KO_Bool = false;
  if (HealthScript* health = playe2healthscript.Get()) {
    health->gameOver = false;
    // Runs before CreatePlayer2, so the life and energy of the new opponent are written last and
    // stand.
    health->Restart();
    health->DontCalcITonEndBool = false;
  }
  if (player2AIcombat) player2AIcombat->NoAttacksAIBool2 = false;
  for (const auto& fighter : {Player1, Player2}) {
    if (LookAtScript* facing = fighter ? fighter->GetComponent<LookAtScript>() : nullptr) facing->SetEnabled(true);
  }
  // The survival draw supplies the name; the one passed here counts only when no monster can be
  // drawn.
  CreatePlayer2(std::string());
  if (player1Animator) player1Animator->Rebind();
}

void SpawnScript::LoadSpecialAbillities(FighterStats& /*record*/) {}

engine::Routine SpawnScript::ResetZombieToIdle(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
}

// Reads the save file into the fighter's record in place. Callers pass a copy, so the template
// keeps its own stats.
void SpawnScript::Load_Saved_PlayerStats_To_GO(engine::GameObject* fighter, const std::string& saveFileName) {
  FighterStats* record = fighter != nullptr ? fighter->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) {
    engine::Log::Error("SpawnScript: no fighter record to load \"{0}\" into", saveFileName);
    return;
  }
  FighterSaveFile::Read(*record, saveFileName);
}

// Passes the work to FighterLook and adds this component's isPrisoner flag. body comes from
// MeshRendererOf and can be null when the model has no such mesh.
void SpawnScript::ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model) {
  FighterLook::ChangeTextures(body, record, model, isPrisoner);
}

}  // namespace game
