/*
 * Drives the survival lobby from one index into the roster's fighter list. Start finds the index
 * of the career fighter, the two switch methods wrap it round, and both ways lead to CreatePlayer,
 * which rebuilds the record, the model and the labels. CreatePlayer also rescales saved health
 * before it calls CheckSurvivalProgress, which loads the survival file into the fields for
 * UpdateWaveStats to print. The later steps share playerPrefab, which points into recordObject_;
 * it is null while no fighter is shown, and they then do nothing.
 */
#include "game/modes/ZirerMode.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterModel.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/common/SurvivalRecord.h"
#include "game/roster/LoadCustomPlayers.h"

namespace game {

namespace {

constexpr const char* kCareerFighter = "Current_Career_Fighter";

// A label that is not set is skipped, so callers need no test of their own.
void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

// The lobby's dressing: every record dressed alike, hair and beard always tinted, no mode gloves.
FighterLook::Options LobbyLook() {
  FighterLook::Options look;
  look.monsterTextures = false;
  look.whiteExceptions = false;
  look.prisonGloves = false;
  look.modeGloves = false;
  return look;
}

}  // namespace

// The strings are keys separate from the C++ names: renaming a method leaves its key as it is.
void ZirerMode::RegisterMethods(engine::MethodTable& table) {
  table.Add("SwitchPlayerRight", &ZirerMode::SwitchPlayerRight);
  table.Add("SwitchPlayerLeft", &ZirerMode::SwitchPlayerLeft);
  table.Add("CreatePlayer", &ZirerMode::CreatePlayer);
  table.Add("StartSurvival", &ZirerMode::StartSurvival);
}

// Both boosts are taken from the base health, so they add up and do not compound: health 50,
// permanent boost 10 and 4 boosts give (5 + 50 + 2) x 10 = 570.
float ZirerMode::SurvivalMaxHealth(float health, std::int32_t permanentBoost, std::int32_t boosts) {
  return (health * static_cast<float>(permanentBoost) / 100.0f + health +
          static_cast<float>(boosts) * health / 100.0f) *
         10.0f;
}

// An unset roster counts as an empty one, so a test of the count also covers the null pointer
// before the list is indexed.
std::int32_t ZirerMode::Count() const {
  const LoadCustomPlayers* roster = LCP.Get();
  return roster != nullptr ? static_cast<std::int32_t>(roster->All_MY_Avaible_Fighters.size()) : 0;
}

void ZirerMode::Start() {
  GameModeFile::Write(Mode);
  auto& prefs = Stores::Prefs();
  // Replaced before the lookup below, so that the search runs for the new name.
  if (prefs.GetString(kCareerFighter, "") == "My_Multiplayer_Fighter") prefs.SetString(kCareerFighter, "My_LW_Fighter");
  const std::string career = prefs.GetString(kCareerFighter, "");
  if (const LoadCustomPlayers* roster = LCP.Get()) {
    // The match is on the record's Name. The loop does not stop at a match, so the last of several
    // equal names wins; without a match the counter keeps its value.
    for (std::size_t i = 0; i < roster->All_MY_Avaible_Fighters.size(); ++i) {
      const engine::GameObject* fighter = roster->All_MY_Avaible_Fighters[i].Get();
      const FighterStats* r = fighter != nullptr ? fighter->GetComponent<FighterStats>() : nullptr;
      if (r != nullptr && r->Name == career) playerCounter = static_cast<std::int32_t>(i);
    }
  }
  CreatePlayer();
}

void ZirerMode::SwitchPlayerRight() {
  if (Count() == 0) return;
  // Past the last fighter the index returns to the first: with three fighters, 2 goes to 0. A
  // single fighter stays at 0 and is built again.
  playerCounter = playerCounter + 1 > Count() - 1 ? 0 : playerCounter + 1;
  CreatePlayer();
}

void ZirerMode::SwitchPlayerLeft() {
  if (Count() == 0) return;
  // The mirror case: with three fighters, 0 goes to 2.
  playerCounter = playerCounter - 1 < 0 ? Count() - 1 : playerCounter - 1;
  CreatePlayer();
}

void ZirerMode::CreatePlayer() {
  // The old model and record go first and their pointers are cleared, so an early return below
  // leaves nothing that points at a destroyed object.
  if (engine::GameObject* old = playerGO.Get()) engine::Object::Destroy(old);
  playerGO = nullptr;
  if (recordObject_ != nullptr) engine::Object::Destroy(recordObject_);
  recordObject_ = nullptr;
  playerPrefab = nullptr;
  const LoadCustomPlayers* roster = LCP.Get();
  if (Count() == 0 || playerCounter < 0 || playerCounter >= Count()) {
    engine::Log::WarningOnce("ZirerMode.empty", "The survival lobby has no fighter to show");
    return;
  }
  // The listed object supplies only the name; the record shown is built from the template of that
  // name.
  const engine::GameObject* listed = roster->All_MY_Avaible_Fighters[static_cast<std::size_t>(playerCounter)].Get();
  const FighterStats* listedRecord = listed != nullptr ? listed->GetComponent<FighterStats>() : nullptr;
  engine::GameObject* templ =
      listedRecord != nullptr ? GameContent::LoadTemplate("Fighters/" + listedRecord->Name) : nullptr;
  if (templ == nullptr || templ->GetComponent<FighterStats>() == nullptr) {
    engine::Log::Warning("The survival lobby's fighter {0} has no template", playerCounter);
    return;
  }
  // Saved stats are read into a copy, which keeps the template as it was. The copy stays inactive
  // because it only carries data; the visible model is made separately below.
  recordObject_ = GameContent::CopyTemplate(templ);
  recordObject_->SetActive(false);
  FighterStats& record = *recordObject_->GetComponent<FighterStats>();
  playerPrefab = &record;
  // Taken before the saved stats are read, so everything this method stores or looks up by name
  // uses the template's own name.
  const std::string name = record.Name;
  // An owned fighter's saved stats must be in the record before the model, the labels and the
  // maximum health are derived from it. Other fighters keep the template's stats.
  if (RosterServices::OwnsFighter(name)) Load_Saved_PlayerStats_To_GO(recordObject_, name);
  playerGO = FighterModel::Show(record, playerPos.Get(), playerGO, FighterModel::Selection(playerIdle, LobbyLook()));

  Show(playerName, record.ShownName);
  Show(playerSurname, record.Surname);
  if (engine::Image* flag = playerCountry.Get()) {
    flag->SetSprite(record.CountryName.empty() ? nullptr : GameContent::LoadSprite("Flags/" + record.CountryName));
  }
  // Rounded once, after the sum: five strengths of 10.4 show 52, where rounding each first would
  // give 50.
  Show(playerTotal, std::to_string(engine::Mathf::RoundToInt(record.Health + record.Power + record.Speed +
                                                             record.Stamina + record.Defense)));

  auto& saves = Stores::Saves();
  const std::int32_t boosts = saves.LoadInt(FighterSaveFile::Address(name, "Boosts")).ValueOr(0);
  // For now this is the computed maximum; CheckSurvivalProgress later replaces it with the one in
  // the file.
  maxHealth = SurvivalMaxHealth(record.Health, RosterServices::PermanentBoost(name), boosts);
  const std::string file = SurvivalRecord::FileOf(name);
  const std::string maxTag = Stores::Address(file, "MaxHealth");
  const std::string leftTag = Stores::Address(file, "RemainingHealth");
  if (saves.Exists(maxTag)) {
    const float m = saves.LoadFloat(maxTag).ValueOr(0.0f);
    const float r = saves.LoadFloat(leftTag).ValueOr(0.0f);
    // Remaining health keeps its share of a grown maximum: 250 of 500 becomes 300 of 600. A
    // maximum that did not grow leaves the file alone, and a saved maximum of 0 is kept out of the
    // division.
    if (m != 0.0f && m < maxHealth && r != 0.0f) {
      saves.Save(maxTag, maxHealth);
      saves.Save(leftTag, r * (maxHealth / m));
    }
  }
  Stores::Prefs().SetString(kCareerFighter, name);
  // Comes after the rescaling, because it reads both health tags back from the file.
  CheckSurvivalProgress();
}

void ZirerMode::CheckSurvivalProgress() {
  const FighterStats* record = playerPrefab.Get();
  if (record == nullptr) return;
  auto& saves = Stores::Saves();
  const std::string file = SurvivalRecord::FileOf(record->Name);
  // Made before any tag is read; a tag still absent afterwards is filled in by the loops below.
  if (!saves.Exists(file)) SurvivalFirstTime();
  // A record missing tags gets them: counts 0, health the computed maximum.
  struct IntTag {
    const char* tag;
    std::int32_t ZirerMode::*field;
  };
  // Each tag is paired with the field it fills, so one loop serves them all. The tags are keys in
  // existing saves: a renamed one would not be found and its count would start at 0.
  const std::array<IntTag, 7> ints{{{"CurrentWave", &ZirerMode::currentWave},
                                    {"WaveHighscore", &ZirerMode::waveHighscore},
                                    {"WavesSurvived", &ZirerMode::wavesSurvived},
                                    {"TokensGathered", &ZirerMode::tokensGathered},
                                    {"InfectedKilled", &ZirerMode::infectedKilled},
                                    {"MutantsKilled", &ZirerMode::mutantsKilled},
                                    {"TimesDefeated", &ZirerMode::timesDefeated}}};
  for (const IntTag& t : ints) {
    const std::string address = Stores::Address(file, t.tag);
    auto value = saves.LoadInt(address);
    if (!value) {
      engine::Log::Warning("{0}: no {1}; it starts at 0", file, t.tag);
      saves.Save(address, std::int32_t{0});
    }
    this->*t.field = value.ValueOr(0);
  }
  // MaxHealth must come first. It settles maxHealth, which is then the fallback for a missing
  // RemainingHealth, so such a record starts at full health.
  for (auto [tag, field] :
       {std::pair{"MaxHealth", &ZirerMode::maxHealth}, std::pair{"RemainingHealth", &ZirerMode::remainingHealth}}) {
    const std::string address = Stores::Address(file, tag);
    auto value = saves.LoadFloat(address);
    if (!value) {
      engine::Log::Warning("{0}: no {1}; it takes the maximum health {2}", file, tag, maxHealth);
      saves.Save(address, maxHealth);
      this->*field = maxHealth;
    } else {
      this->*field = value.Value();
    }
  }
  // The share of health left, used to fill the bar: 300 of 600 gives 0.5. The test keeps a zero
  // maximum out of the division.
  if (maxHealth != 0.0f && remainingHealth != 0.0f) healthDebuff = remainingHealth / maxHealth;
  UpdateWaveStats();
}

// Relies on maxHealth still being the computed maximum, so it has to run before the health tags
// are loaded.
void ZirerMode::SurvivalFirstTime() {
  if (const FighterStats* record = playerPrefab.Get()) SurvivalRecord::Create(record->Name, maxHealth);
}

// Prints the fields as they stand and reads no store, so they must be loaded first. tokensGathered
// is loaded too but has no label here.
void ZirerMode::UpdateWaveStats() {
  Show(currentWaveText, std::to_string(currentWave));
  Show(highScoreWaveText, std::to_string(waveHighscore));
  Show(wavesSurvivedText, std::to_string(wavesSurvived));
  Show(infectedKilledText, std::to_string(infectedKilled));
  Show(mutantsKilledText, std::to_string(mutantsKilled));
  Show(timesDefeatedText, std::to_string(timesDefeated));
  Show(healthText, std::to_string(engine::Mathf::RoundToInt(remainingHealth)) + " / " +
                       std::to_string(engine::Mathf::RoundToInt(maxHealth)));
  if (engine::Image* bar = healthBar.Get()) bar->SetFillAmount(healthDebuff);
}

// Writes only the preference; the scene and the survival file are not touched.
void ZirerMode::StartSurvival() {
  if (const FighterStats* record = playerPrefab.Get()) Stores::Prefs().SetString("Player1", record->Name);
}

// Changes the given record in place; a null object or one without FighterStats is left alone.
void ZirerMode::Load_Saved_PlayerStats_To_GO(engine::GameObject* record, const std::string& fileName) {
  FighterStats* stats = record != nullptr ? record->GetComponent<FighterStats>() : nullptr;
  if (stats != nullptr) FighterSaveFile::Read(*stats, fileName);
}

// Uses the same options as CreatePlayer, so a model dressed again keeps the lobby's look.
void ZirerMode::ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model) {
  FighterLook::ChangeTextures(body, record, model, LobbyLook());
}

}  // namespace game
