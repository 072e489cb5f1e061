/*
 * Fills the fighter cards and models of the versus and celebration scenes. Start picks a set-up by
 * scene, and the set-up uses the game mode to choose where the names come from: the "Player1" and
 * "Player2" preferences, the current career fighter or the career ladder. Each name becomes a
 * scene copy through Instance, gets its saved stats where they apply, and goes to CreatePlayer1 or
 * CreatePlayer2. Those two draw the card and model, and on the versus path store the shown name
 * back in the preferences.
 */
#include "game/roster/Load_Career_Fighters.h"

#include <algorithm>
#include <initializer_list>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "game/common/FighterCard.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterModel.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/economy/Boosts.h"

namespace game {

namespace {

// Compares the text, not the pointers, since mode is a std::string.
bool IsAnyOf(const std::string& mode, std::initializer_list<const char*> modes) {
  return std::any_of(modes.begin(), modes.end(), [&mode](const char* m) { return mode == m; });
}

constexpr std::initializer_list<const char*> kTournaments{"LW_Tournament", "MW_Tournament", "HW_Tournament",
                                                          "Rumble_Tournament"};
constexpr std::initializer_list<const char*> kRoadChallenges{"LW_Challenge", "MW_Challenge", "HW_Challenge",
                                                             "Rumble_Challenge"};
constexpr std::initializer_list<const char*> kLeague{"CyberLeague", "CyberLeague_PlayOffs"};

}  // namespace

bool Load_Career_Fighters::IsCelebration(const std::string& scene) {
  return std::any_of(CelebrationScenes.begin(), CelebrationScenes.end(),
                     [&scene](const char* s) { return scene == s; });
}

// Looks at the first three entries of CelebrationScenes alone, so their order matters: moving an
// entry across that border changes which set-up Start runs. A later entry still gets the victory
// pose, because CreatePlayer1 tests the whole list through IsCelebration.
bool Load_Career_Fighters::IsCelebrationSetUp(const std::string& scene) {
  return std::any_of(CelebrationScenes.begin(), CelebrationScenes.begin() + 3,
                     [&scene](const char* s) { return scene == s; });
}

// The total strength an opponent is scaled to. The integer division adds a jump at each fifth
// stage: stage 0 gives 420, stage 3 gives 0.6 x 96 + 420 = 477.6, and stage 4 gives (0.8 + 4) x 96
// + 420 = 880.8.
float Load_Career_Fighters::CareerOpponentStrength(std::int32_t stage) {
  const std::int32_t blocks = ((stage + 1) / 5) * 4;
  return (static_cast<float>(stage) * 0.2f + static_cast<float>(blocks)) * 96.0f + 420.0f;
}

// Names come from preferences and save files, so they are checked before loading: an empty name,
// one with a slash or backslash, or one without a template is logged and gives null. Callers must
// test for that.
engine::GameObject* Load_Career_Fighters::Instance(const std::string& name) {
  if (name.empty() || name.find_first_of("/\\") != std::string::npos ||
      !engine::Resources::TemplateExists("Fighters/" + name)) {
    engine::Log::Error("No fighter template \"{0}\" to show", name);
    return nullptr;
  }
  return GameContent::CopyTemplate(GameContent::LoadTemplate("Fighters/" + name));
}

void Load_Career_Fighters::Start() {
  const std::string mode = GameModeFile::Read();
  if (IsCelebrationSetUp(engine::SceneManager::ActiveSceneName())) {
    Celebration(mode);
  } else {
    Versus(mode);
  }
}

void Load_Career_Fighters::Versus(const std::string& mode) {
  // These modes take both fighters from the preferences. The league modes below fill the player's
  // side alone, and a mode not listed here shows nobody.
  if (IsAnyOf(mode, kTournaments) || IsAnyOf(mode, kRoadChallenges) || mode == "Prison_Challenge" ||
      mode == "QuickFight") {
    PlayerByPreference();
    OpponentByPreference();
  } else if (mode == "Career") {
    SavedFighter("Current_Career_Fighter");
    // The boosts come after SavedFighter, which has by then stored the shown record if the fighter
    // could be loaded.
    if (engine::GameObject* holder = RecalcBoosts.Get()) {
      if (Boosts* boosts = holder->GetComponent<Boosts>()) boosts->CalcAndShow_Boosts();
    }
    CareerOpponent();
  } else if (IsAnyOf(mode, kLeague)) {
    PlayerByPreference();
  }
}

void Load_Career_Fighters::Celebration(const std::string& mode) {
  // Cleared here as well as in CreatePlayer1, so the flag is reset even when no fighter can be
  // shown.
  Stores::Prefs().SetInt("FinalStageMatch", 0);
  if (mode == "Multiplayer") {
    // Must be set before SavedFighter, because CreatePlayer1 reads the flag to show the belt and
    // then clears it.
    Stores::Prefs().SetInt("Career_IsBelt", 1);
    SavedFighter("Player1");
  } else if (IsAnyOf(mode, kTournaments) || IsAnyOf(mode, kRoadChallenges) || IsAnyOf(mode, kLeague) ||
             mode == "QuickFight") {
    PlayerByPreference();
  } else if (mode == "Career") {
    SavedFighter("Current_Career_Fighter");
  }
}

void Load_Career_Fighters::Load_Saved_PlayerStats_To_GO(engine::GameObject* PrefabGO,
                                                        const std::string& Player_SaveFileName) {
  FighterStats* record = PrefabGO != nullptr ? PrefabGO->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) return;
  FighterSaveFile::Read(*record, Player_SaveFileName, FighterSaveFile::VersusReading());
}

void Load_Career_Fighters::PlayerByPreference() {
  engine::GameObject* fighter = Instance(Stores::Prefs().GetString("Player1", ""));
  if (fighter == nullptr) return;
  FighterStats* record = fighter->GetComponent<FighterStats>();
  // An owned fighter carries its saved stats into the fight, so its card shows them too, even
  // when its template has no YourFighter (a bought or unlocked fighter).
  if (record != nullptr && (record->YourFighter || RosterServices::OwnsFighter(record->Name))) {
    // Has to happen before CreatePlayer1, which draws the card from the record's current values.
    Load_Saved_PlayerStats_To_GO(fighter, record->Name);
  }
  CreatePlayer1(fighter, Player1GO.Get());
}

void Load_Career_Fighters::OpponentByPreference() {
  if (engine::GameObject* fighter = Instance(Stores::Prefs().GetString("Player2", ""))) {
    CreatePlayer2(fighter, Player2GO.Get());
  }
}

// Unlike PlayerByPreference, this reads the save file without asking whether the fighter is owned.
// The preference names the template, while the file is found by the record's Name.
void Load_Career_Fighters::SavedFighter(const char* preference) {
  engine::GameObject* fighter = Instance(Stores::Prefs().GetString(preference, ""));
  if (fighter == nullptr) return;
  if (const FighterStats* record = fighter->GetComponent<FighterStats>()) {
    Load_Saved_PlayerStats_To_GO(fighter, record->Name);
  }
  CreatePlayer1(fighter, Player1GO.Get());
}

void Load_Career_Fighters::CareerOpponent() {
  // The ladder is stored per career fighter. With "My_LW_Fighter" at stage 3 the opponent is read
  // from "My_LW_FighterCareer.txt" under "Career_Opponent_Stage3".
  const std::string career = Stores::Prefs().GetString("Current_Career_Fighter", "") + "Career.txt";
  const std::int32_t stage = Stores::Prefs().GetInt("Current_Career_Opponent_Int", 0);
  if (!Stores::ValidSaveName(career)) return;
  auto name = Stores::Saves().LoadString(Stores::Address(career, "Career_Opponent_Stage" + std::to_string(stage)));
  // A stage without an entry leaves the opponent's side unfilled; no substitute is chosen.
  if (!name) {
    engine::Log::Error("The career ladder {0} names no opponent for stage {1}", career, stage);
    return;
  }
  if (engine::GameObject* fighter = Instance(name.Value())) CreatePlayer2(fighter, Player2GO.Get());
}

void Load_Career_Fighters::ShowUnlockBorder(const FighterStats& record) {
  engine::GameObject* border = UnlockBorder_Challenge.Get();
  if (border == nullptr) return;
  // Hidden first, so a border left from the fighter shown before does not stay for one that is
  // owned or has no challenge unlock.
  border->SetActive(false);
  if (RosterServices::OwnsFighter(record.Name) || !record.ChallengeUnlock) return;
  border->SetActive(true);
  // The order must match Unlock_Challange_Sprites, as both are read with the same index. If
  // several flags are set the last one wins: middleweight and rumble together show the rumble
  // sprite.
  const bool roads[] = {record.Lightweight_Challange, record.Middleweight_Challange, record.Heavyweight_Challange,
                        record.Rumble_Challange};
  engine::Image* image = border->GetComponent<engine::Image>();
  for (std::size_t i = 0; i < Unlock_Challange_Sprites.size(); ++i) {
    if (roads[i] && image != nullptr) image->SetSprite(Unlock_Challange_Sprites[i]);
  }
}

// Draws the player's side from the record as it stands, so saved stats must already be applied. An
// object without a record changes nothing, and the previously shown fighter stays.
void Load_Career_Fighters::CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO) {
  FighterStats* record = List_Player != nullptr ? List_Player->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) return;
  Script_Prefab_Player1 = record;
  const auto permanent = static_cast<float>(RosterServices::PermanentBoost(record->Name));
  // The applied one-fight boosts are passed as 0, so these numbers contain the permanent boost
  // alone.
  FighterCard::ShowStats(
      {Player1Health, Player1Stamina, Player1Power, Player1Defence, Player1Speed, Player1TotalStrength}, *record,
      permanent, 0.0f, "0");
  ShowUnlockBorder(*record);
  FighterCard::ShowIdentity({Player1Name, Player1SurName, Player1Country, Player1Style, Player1FlagImage,
                             Player1WeightClassImage, Player1_WeightClassImage},
                            *record);

  const std::string scene = engine::SceneManager::ActiveSceneName();
  // The celebration branch returns early and so leaves the "Player1" preference as it was.
  if (IsCelebration(scene)) {
    FighterModel::Options options = FighterModel::Celebration("Animators/VictoryArmsUP");
    options.look = FighterLook::PreviewLook();
    engine::GameObject* model = FighterModel::Show(*record, Player_GO, PreviousPlayer1GO, options);
    bool belt = false;
    if (Stores::Prefs().GetInt("Career_IsBelt", 0) == 1) {
      // Searched for in the model just shown, at any depth below it. Without a model or a "Belt"
      // child no belt is shown.
      engine::Transform* shown =
          model != nullptr ? TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "Belt") : nullptr;
      if (shown != nullptr) shown->GetGameObject().SetActive(true);
      belt = shown != nullptr;
      // Cleared even when no belt was found, so the flag counts for one celebration and does not
      // carry over to the next.
      Stores::Prefs().SetInt("Career_IsBelt", 0);
    }
    Stores::Prefs().SetInt("FinalStageMatch", 0);
    Transcript::Current().Add("Celebration: " + record->Name + " arms up" + (belt ? ", with the belt" : ""));
    return;
  }
  FighterModel::Options options =
      FighterModel::Versus(scene == "CareerPress" ? "Animators/Taunts Press P1" : "Animators/SelectionAnimP1");
  options.look = FighterLook::PreviewLook();
  FighterModel::Show(*record, Player_GO, PreviousPlayer1GO, options);
  // Stores the fighter really shown, so a career fighter chosen through another preference also
  // becomes "Player1".
  Stores::Prefs().SetString("Player1", record->Name);
}

// Draws the opponent's side after scaling its stats to the career stage. The stats are changed in
// the record itself, which is why callers pass a copy made by Instance and not the template.
void Load_Career_Fighters::CreatePlayer2(engine::GameObject* List_Player, engine::GameObject* Player_GO) {
  FighterStats* record = List_Player != nullptr ? List_Player->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) return;
  Script_Prefab_Player2 = record;
  // Read in every mode; a career never started reads stage 0.
  const std::string career = Stores::Prefs().GetString("Current_Career_Fighter", "") + "Career.txt";
  // The stage used for strength comes from the career file, whereas CareerOpponent picks the name
  // by a preference. An unusable file name or an unreadable value counts as stage 0, which means a
  // total of 420.
  const std::int32_t stage =
      Stores::ValidSaveName(career) ? Stores::Saves().LoadInt(Stores::Address(career, "CareerStage")).ValueOr(0) : 0;
  const float sum = record->Health + record->Power + record->Stamina + record->Speed + record->Defense;
  // A template without strength (bad content) keeps its stats rather than dividing by zero.
  if (sum > 0.0f) {
    // One factor for all five stats keeps their proportions. Five stats of 100 at stage 4 give
    // 880.8 / 500 = 1.7616, so each becomes 176.16. Because the current sum is the divisor,
    // scaling the same record again at the same stage changes nothing beyond rounding.
    const float factor = CareerOpponentStrength(stage) / sum;
    record->Health *= factor;
    record->Power *= factor;
    record->Stamina *= factor;
    record->Speed *= factor;
    record->Defense *= factor;
  }
  // Must follow the scaling so that the card shows the adjusted numbers. No boosts are added for
  // the opponent.
  FighterCard::ShowStats(
      {Player2Health, Player2Stamina, Player2Power, Player2Defence, Player2Speed, Player2TotalStrength}, *record, 0.0f,
      0.0f, "0");
  FighterCard::ShowIdentity({Player2Name, Player2SurName, Player2Country, Player2Style, Player2FlagImage,
                             Player2WeightClassImage, Player2_WeightClassImage},
                            *record);
  const std::string scene = engine::SceneManager::ActiveSceneName();
  FighterModel::Options options =
      FighterModel::Versus(scene == "CareerPress" ? "Animators/Taunts Press P2" : "Animators/SelectionAnimP2");
  options.look = FighterLook::PreviewLook();
  FighterModel::Show(*record, Player_GO, PreviousPlayer2GO, options);
  Stores::Prefs().SetString("Player2", record->Name);
}

void Load_Career_Fighters::ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                                          engine::GameObject* PlayerGO) {
  // Uses the same preview look as the models shown above, so a texture change made here matches
  // them.
  FighterLook::ChangeTextures(PlayerMesh, Playerer_Script, PlayerGO, FighterLook::PreviewLook());
}

FighterStats* Load_Career_Fighters::ShownFighterRecord() const {
  // Null until CreatePlayer1 has accepted a fighter, so callers need to check it.
  return Script_Prefab_Player1.Get();
}

}  // namespace game
