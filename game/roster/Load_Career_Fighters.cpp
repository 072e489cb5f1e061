#include "game/roster/Load_Career_Fighters.h"
#include "game/common/BoostedStatTexts.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/economy/Boosts.h"

namespace game {

namespace {

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* shown = text.Get()) shown->SetText(value);
}

std::string Whole(float value) {
  return engine::NumberFormat::FormatInvariant(value, "0");
}

bool IsAnyOf(const std::string& mode, std::initializer_list<const char*> modes) {
  for (const char* m : modes) {
    if (mode == m) return true;
  }
  return false;
}

}  // namespace

float Load_Career_Fighters::CareerOpponentStrength(std::int32_t stage) {
  const std::int32_t blocks = ((stage + 1) / 5) * 4;
  return (static_cast<float>(stage) * 0.2f + static_cast<float>(blocks)) * 96.0f + 420.0f;
}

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
  if (IsAnyOf(mode, {"LW_Tournament", "MW_Tournament", "HW_Tournament", "Rumble_Tournament", "LW_Challenge",
                     "MW_Challenge", "HW_Challenge", "Rumble_Challenge", "Prison_Challenge", "QuickFight"})) {
    PlayerByPreference();
    OpponentByPreference();
  } else if (mode == "Career") {
    CareerFighter();
    if (engine::GameObject* holder = RecalcBoosts.Get()) {
      if (Boosts* boosts = holder->GetComponent<Boosts>()) boosts->CalcAndShow_Boosts();
    }
    CareerOpponent();
  } else if (mode == "CyberLeague" || mode == "CyberLeague_PlayOffs") {
    PlayerByPreference();
  }
}

void Load_Career_Fighters::Load_Saved_PlayerStats_To_GO(engine::GameObject* PrefabGO,
                                                        const std::string& Player_SaveFileName) {
  FighterStats* record = PrefabGO != nullptr ? PrefabGO->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) return;
  FighterSaveFile::ReadOptions options = FighterSaveFile::FightReading();
  options.tattoo = true;
  FighterSaveFile::Read(*record, Player_SaveFileName, options);
}

void Load_Career_Fighters::PlayerByPreference() {
  engine::GameObject* fighter = Instance(Stores::Prefs().GetString("Player1", ""));
  if (fighter == nullptr) return;
  FighterStats* record = fighter->GetComponent<FighterStats>();
  if (record != nullptr && record->YourFighter) Load_Saved_PlayerStats_To_GO(fighter, record->Name);
  CreatePlayer1(fighter);
}

void Load_Career_Fighters::OpponentByPreference() {
  if (engine::GameObject* fighter = Instance(Stores::Prefs().GetString("Player2", ""))) CreatePlayer2(fighter);
}

void Load_Career_Fighters::CareerFighter() {
  engine::GameObject* fighter = Instance(Stores::Prefs().GetString("Current_Career_Fighter", ""));
  if (fighter == nullptr) return;
  if (const FighterStats* record = fighter->GetComponent<FighterStats>()) {
    Load_Saved_PlayerStats_To_GO(fighter, record->Name);
  }
  CreatePlayer1(fighter);
}

void Load_Career_Fighters::CareerOpponent() {
  const std::string career = Stores::Prefs().GetString("Current_Career_Fighter", "") + "Career.txt";
  const std::int32_t stage = Stores::Prefs().GetInt("Current_Career_Opponent_Int", 0);
  if (!Stores::ValidSaveName(career)) return;
  auto name = Stores::Saves().LoadString(Stores::Address(career, "Career_Opponent_Stage" + std::to_string(stage)));
  if (!name) {
    engine::Log::Error("The career ladder {0} names no opponent for stage {1}", career, stage);
    return;
  }
  if (engine::GameObject* fighter = Instance(name.Value())) CreatePlayer2(fighter);
}

void Load_Career_Fighters::CreatePlayer1(engine::GameObject* List_Player) {
  FighterStats* record = List_Player->GetComponent<FighterStats>();
  if (record == nullptr) return;
  Script_Prefab_Player1 = record;
  BoostedStatTexts{Player1Health, Player1Stamina, Player1Power, Player1Defence, Player1Speed, Player1TotalStrength}
      .Show(*record, static_cast<float>(RosterServices::PermanentBoost(record->Name)));
  Write(Player1Country, record->CountryName);
  record->Fighting_Style();
  Write(Player1Style, record->FightinStyle_String);
  Write(Player1Name, record->ShownName);
  Write(Player1SurName, record->Surname);
  record->Weight_Classes();
  Stores::Prefs().SetString("Player1", record->Name);
}

void Load_Career_Fighters::CreatePlayer2(engine::GameObject* List_Player) {
  FighterStats* record = List_Player->GetComponent<FighterStats>();
  if (record == nullptr) return;
  Script_Prefab_Player2 = record;
  const std::string career = Stores::Prefs().GetString("Current_Career_Fighter", "") + "Career.txt";
  const std::int32_t stage =
      Stores::ValidSaveName(career) ? Stores::Saves().LoadInt(Stores::Address(career, "CareerStage")).ValueOr(0) : 0;
  const float sum = record->Health + record->Power + record->Stamina + record->Speed + record->Defense;
  // A template without strength (bad content) keeps its stats rather than dividing by zero.
  if (sum > 0.0f) {
    const float factor = CareerOpponentStrength(stage) / sum;
    record->Health *= factor;
    record->Power *= factor;
    record->Stamina *= factor;
    record->Speed *= factor;
    record->Defense *= factor;
  }
  Write(Player2Health, Whole(record->Health));
  Write(Player2Stamina, Whole(record->Stamina));
  Write(Player2Power, Whole(record->Power));
  Write(Player2Defence, Whole(record->Defense));
  Write(Player2Speed, Whole(record->Speed));
  Write(Player2TotalStrength,
        Whole(record->Health + record->Stamina + record->Power + record->Defense + record->Speed));
  Write(Player2Country, record->CountryName);
  record->Fighting_Style();
  Write(Player2Style, record->FightinStyle_String);
  Write(Player2Name, record->ShownName);
  Write(Player2SurName, record->Surname);
  record->Weight_Classes();
  Stores::Prefs().SetString("Player2", record->Name);
}

}  // namespace game
