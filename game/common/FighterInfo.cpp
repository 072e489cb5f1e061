/*
 * Prepares the stat labels of two fighters before a fight. Start passes the stored game mode to
 * CheckGameMode, which takes both names from the preferences. The player's record gets its save
 * file applied and its stats raised for display; the opponent's stats are shown as its template
 * holds them. Labels whose record is not found keep their earlier text.
 */
#include "game/common/FighterInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"

namespace game {

namespace {

// Whole numbers as the panel prints them (format "0": halves away from zero).
std::string Whole(float v) {
  return std::to_string(static_cast<long long>(engine::Mathf::RoundHalfAwayFromZero(static_cast<double>(v))));
}

}  // namespace

float FighterInfo::ShownPlayerValue(float v, std::int32_t boosts) {
  // The v / 100 term is a fixed extra percent that applies even with no boosts: 80 with 5 boosts
  // gives 80 + 0.8 + 4 = 84.8, which Whole prints as 85.
  return v + v / 100.0f + v * static_cast<float>(boosts) / 100.0f;
}

void FighterInfo::Start() {
  if (GameModeFile::Exists()) {
    CheckGameMode(GameModeFile::Read());
  }
}

void FighterInfo::Load_Saved_PlayerStats_To_GO(engine::GameObject* fighter, const std::string& saveFileName) {
  FighterStats* record = fighter != nullptr ? fighter->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) {
    engine::Log::Error("FighterInfo: no fighter record to load \"{0}\" into", saveFileName);
    return;
  }
  FighterSaveFile::Read(*record, saveFileName);
}

void FighterInfo::CheckGameMode(const std::string& gameMode) {
  auto& prefs = Stores::Prefs();
  player1 = prefs.GetString(gameMode == "Career" ? "Current_Career_Fighter" : "Player1", "");
  // The save file is read into a copy, so the saved values do not land on the loaded template.
  engine::GameObject* copy = GameContent::CopyTemplate(GameContent::LoadTemplate("Fighters/" + player1));
  if (copy != nullptr) {
    Load_Saved_PlayerStats_To_GO(copy, player1);
    playerScript = copy->GetComponent<FighterStats>();
  }
  const std::string boostsTag = FighterSaveFile::Address(player1, "Boosts");
  // The file name is checked before the store is asked. When either test fails, Load_All_Boosts
  // keeps its value, 0 on a fresh panel.
  if (Stores::ValidSaveName(FighterSaveFile::FileOf(player1)) && Stores::Saves().Exists(boostsTag)) {
    Load_All_Boosts = Stores::Saves().LoadInt(boostsTag).ValueOr(0);
  }
  if (const FighterStats* p = playerScript.Get()) {
    playerHealth = Whole(ShownPlayerValue(p->Health, Load_All_Boosts));
    playerStamina = Whole(ShownPlayerValue(p->Stamina, Load_All_Boosts));
    playerPower = Whole(ShownPlayerValue(p->Power, Load_All_Boosts));
    playerDefence = Whole(ShownPlayerValue(p->Defense, Load_All_Boosts));
    playerSpeed = Whole(ShownPlayerValue(p->Speed, Load_All_Boosts));
    // Summed before rounding: five stats of 70.4 without boosts print as 71 each, but 352 raised
    // by one percent is 355.52 and prints as 356.
    const float total = p->Health + p->Stamina + p->Power + p->Defense + p->Speed;
    playerTotal = Whole(ShownPlayerValue(total, Load_All_Boosts));
  }

  player2 = prefs.GetString("Player2", "");
  // No copy is needed here, since the opponent's record is only read.
  if (engine::GameObject* enemy = GameContent::LoadTemplate("Fighters/" + player2)) {
    enemyScript = enemy->GetComponent<FighterStats>();
  }
  if (const FighterStats* e = enemyScript.Get()) {
    enemyHealth = Whole(e->Health);
    enemyStamina = Whole(e->Stamina);
    enemyPower = Whole(e->Power);
    enemyDefence = Whole(e->Defense);
    enemySpeed = Whole(e->Speed);
    enemyTotal = Whole(e->Health + e->Stamina + e->Power + e->Defense + e->Speed);
  }
}

FighterStats* FighterInfo::ShownFighterRecord() const {
  return playerScript.Get();
}

}  // namespace game
