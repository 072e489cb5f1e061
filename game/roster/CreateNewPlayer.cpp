/*
 * Sets up the player's two custom fighters: a save file with default values, a record of ownership
 * and a repair that adds missing tags. Awake runs the one-time grants first, then sees to the
 * lightweight's file, then the multiplayer fighter, and last the lightweight's repair and
 * ownership. The templates found by FindTemplates supply the values that the overrides do not
 * replace. A file is written before its fighter is recorded as owned, and OwnWhenFileExists closes
 * the gap when a start stopped between the two steps.
 */
#include "game/roster/CreateNewPlayer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/FirstFight.h"
#include "game/common/GameContent.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/common/Wallets.h"

namespace game {

namespace {

// The last-opponent stage keys the first run sets to -1.
constexpr const char* kLastOpponentStages[] = {"My_Last_Opponent_Stage_LW",
                                               "My_Last_Opponent_Stage_MW",
                                               "My_Last_Opponent_Stage_HW",
                                               "My_Last_Opponent_Stage_LW_Tournament",
                                               "My_Last_Opponent_Stage_MW_Tournament",
                                               "My_Last_Opponent_Stage_HW_Tournament"};

// What both default files write in place of the template's values.
FighterSaveFile::Overrides DefaultFile() {
  FighterSaveFile::Overrides o;
  o.Eyes_Name = "Eye Brown";
  o.BodyShapes = 0.0f;
  o.Stats = CreateNewPlayer::DefaultStat;
  o.fightingStyle = "STANDARD";
  return o;
}

FighterSaveFile::Overrides LightweightFile() {
  FighterSaveFile::Overrides o = DefaultFile();
  o.ColorEnum = static_cast<std::int32_t>(FighterStats::HairColor::Black);
  return o;
}

// The hair colour is drawn anew on each call, with 14 as the exclusive upper bound. A repair that
// calls this for a complete colour tag does not change the stored colour, because it fills missing
// tags alone.
FighterSaveFile::Overrides MultiplayerFile() {
  FighterSaveFile::Overrides o = DefaultFile();
  o.ColorEnum = engine::Random::Range(0, 14);
  o.Tattoo_Name = "Tattoo 0";
  o.fightingStyleInt = 0;
  return o;
}

// Gives null both for a missing object and for an object without a fighter record, so the two save
// methods need a single test. The error is logged here, which is why they return false without a
// message of their own.
FighterStats* RecordOf(engine::GameObject* fighter, const std::string& fileName) {
  FighterStats* record = fighter != nullptr ? fighter->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) {
    engine::Log::Error("No fighter template for \"{0}\": its default save file is not written", fileName);
  }
  return record;
}

bool FileExists(const std::string& fighter) {
  return Stores::Saves().Exists(FighterSaveFile::FileOf(fighter));
}

}  // namespace

void CreateNewPlayer::Awake() {
  if (!Stores::Ready()) {
    engine::Log::Error("CreateNewPlayer: the stores are not open; the player's fighters are not checked");
    return;
  }
  auto& prefs = Stores::Prefs();
  // Read before the blocks below, since the first-run block sets the flag itself.
  const bool firstRun = prefs.GetInt("VeryFirstTime", 0) == 0;
  // A second, separate flag guards the starting pair. An installation with "VeryFirstTime" set but
  // not this one gets the pair here without receiving the silver and gold again.
  if (prefs.GetInt("VeryFirstTime2", 0) == 0) {
    prefs.SetString("Player1", FirstFight::PlayerFighter);
    prefs.SetString("Player2", FirstFight::OpponentFighter);
    prefs.SetInt("VeryFirstTime2", 1);
  }
  if (firstRun) {
    for (const char* key : kLastOpponentStages) prefs.SetInt(key, -1);
    prefs.SetString("Player2", FirstFight::OpponentFighter);
    const std::int32_t silver = Wallets::Add("Silver", FirstRunSilver);
    const std::int32_t gold = Wallets::Add("Gold", FirstRunGold);
    if (SilverText_global) SilverText_global->SetText(std::to_string(silver));
    if (GoldText) GoldText->SetText(std::to_string(gold));
    prefs.SetInt("QualitySetting", 2);
    Stores::PlainPrefs().SetString("MenuScene", "Career");
    // Set after the grants and before the fighter's file is written. If the start stops in
    // between, the next one takes the missing-file branch below and writes the file without adding
    // the currency a second time.
    prefs.SetInt("VeryFirstTime", 1);
    prefs.SetString("Current_Career_Fighter", LightweightFighter);
    FindTemplates();
    WriteLightweightWhenMissing();
    prefs.SetInt("Created_Fighter", 1);
  } else if (!FileExists(LightweightFighter)) {
    // The store sets an unreadable file aside: the fighter gets its defaults again.
    engine::Log::Warning("\"{0}.txt\" is missing: the custom fighter gets its default file again", LightweightFighter);
    CreateNewFighters();
  }
  // Runs on each visit with open stores, not just the first. It repairs and records the
  // multiplayer fighter itself, so the two calls after it deal with the lightweight alone.
  CreateMultiplayerFighter();
  Repair_Custom_SaveFile(LightweightFighter);
  OwnWhenFileExists(LightweightFighter);
}

void CreateNewPlayer::CreateMultiplayerFighter() {
  if (!Stores::Ready()) return;
  if (!FileExists(MultiplayerFighter)) {
    // A null record is passed on as a null object, so the save method logs the missing template
    // and returns false, and no ownership is recorded for a file that was not written.
    FighterStats* record = TemplateOf(MultiplayerFighter);
    // Written whole, in one write, before it is recorded as owned.
    if (Save_Custom_SaveFile_Multiplayer(record != nullptr ? &record->GetGameObject() : nullptr, MultiplayerFighter)) {
      RosterServices::AddOwned(MultiplayerFighter);
    }
  }
  // A file without "Name" keeps its values: the repair adds what it lacks.
  Repair_Custom_SaveFile(MultiplayerFighter);
  OwnWhenFileExists(MultiplayerFighter);
}

bool CreateNewPlayer::Save_Custom_SaveFile(engine::GameObject* Fighter, const std::string& Fighter_File_Name) {
  FighterStats* record = RecordOf(Fighter, Fighter_File_Name);
  return record != nullptr && FighterSaveFile::Write(*record, Fighter_File_Name, true, LightweightFile());
}

bool CreateNewPlayer::Save_Custom_SaveFile_Multiplayer(engine::GameObject* Fighter,
                                                       const std::string& Fighter_File_Name) {
  FighterStats* record = RecordOf(Fighter, Fighter_File_Name);
  if (record == nullptr || !FighterSaveFile::Write(*record, Fighter_File_Name, true, MultiplayerFile())) {
    return false;
  }
  engine::Log::Info("YEH CREATED MULTIPLAYER FIGHTER");
  return true;
}

void CreateNewPlayer::Repair_Custom_SaveFile(const std::string& Fighter_File_Name) {
  // The name is checked before the file is looked up, and a missing file ends the repair: creating
  // files is left to the two methods that write the defaults.
  if (!Stores::Ready() || !Stores::ValidSaveName(FighterSaveFile::FileOf(Fighter_File_Name)) ||
      !FileExists(Fighter_File_Name)) {
    return;
  }
  const std::vector<std::string> missing = FighterSaveFile::MissingTags(Fighter_File_Name);
  if (missing.empty()) return;
  // The tags every fighter's file gets back; the custom fighters' files get any other missing
  // tag from their default file. Either way in one write of the file.
  const bool multiplayer = Fighter_File_Name == MultiplayerFighter;
  // Other fighters get no template here and go on to the batch at the end, which adds at most the
  // three common tags.
  FighterStats* record =
      multiplayer || Fighter_File_Name == LightweightFighter ? TemplateOf(Fighter_File_Name) : nullptr;
  if (record != nullptr) {
    // Decides just whether a warning is logged; the write below fills the gaps in both cases. A
    // file lacking "Afro" is repaired quietly, while one lacking "Afro" and "Name" is reported.
    const bool onlyTheThree = std::all_of(missing.begin(), missing.end(), [](const std::string& tag) {
      return tag == "Tattoo_Name" || tag == "Afro" || tag == "Chinese";
    });
    if (!onlyTheThree) {
      engine::Log::Warning("\"{0}.txt\" lacks tags of a fighter file: the missing ones get their default values",
                           Fighter_File_Name);
    }
    // The lightweight's default file leaves the tattoo to the template, so the next line sets it
    // for the repair. With onlyMissing set, tags already in the file keep their values.
    FighterSaveFile::Overrides fill = multiplayer ? MultiplayerFile() : LightweightFile();
    fill.Tattoo_Name = "Tattoo 0";  // "Afro" and "Chinese" are 0 in both default files
    fill.onlyMissing = true;
    FighterSaveFile::Write(*record, Fighter_File_Name, true, fill);
    return;
  }
  // A custom fighter without a template still goes on to the batch, so it gains the common tags
  // even though its other gaps stay.
  if (multiplayer || Fighter_File_Name == LightweightFighter) {
    engine::Log::Error("No fighter template for \"{0}\": its missing tags are not added", Fighter_File_Name);
  }
  // Collects the additions and commits them together. A missing tag outside the three is passed
  // over, because there is no template to take a value from.
  auto batch = Stores::Saves().BeginBatch(FighterSaveFile::FileOf(Fighter_File_Name));
  for (const std::string& tag : missing) {
    if (tag == "Tattoo_Name") batch.Save(tag, std::string("Tattoo 0"));
    if (tag == "Afro" || tag == "Chinese") batch.Save(tag, 0.0f);
  }
  if (!batch.Commit()) engine::Log::Error("\"{0}.txt\" could not be repaired", Fighter_File_Name);
}

void CreateNewPlayer::CreateNewFighters() {
  if (!Stores::Ready()) return;
  FindTemplates();
  WriteLightweightWhenMissing();
  Stores::Prefs().SetInt("Created_Fighter", 1);
}

// The list is rebuilt from empty, so repeated calls do not add duplicates. The four slots are not
// cleared: a slot without a flagged template keeps its old value, and when two templates carry the
// same flag the later one wins.
void CreateNewPlayer::FindTemplates() {
  AllFighters.clear();
  for (engine::GameObject* fighter : GameContent::LoadAllTemplates("Fighters")) {
    AllFighters.push_back(fighter);
    const FighterStats* record = fighter->GetComponent<FighterStats>();
    // An object without a record stays in AllFighters but cannot fill a slot.
    if (record == nullptr) continue;
    if (record->Your_Customize_Fighter_LW) Light_Weight = fighter;
    if (record->Your_Customize_Fighter_MW) Middle_Weight = fighter;
    if (record->Your_Customize_Fighter_HW) Heavy_Weight = fighter;
    if (record->Your_Customize_Fighter_Multiplayer) Multiplayer = fighter;
  }
}

void CreateNewPlayer::WriteLightweightWhenMissing() {
  // An existing file is left untouched, which keeps the player's own changes when
  // CreateNewFighters is called again.
  if (FileExists(LightweightFighter)) return;
  // The whole file first, in one write; then the ownership.
  if (Save_Custom_SaveFile(Light_Weight.Get(), LightweightFighter)) RosterServices::AddOwned(LightweightFighter);
}

void CreateNewPlayer::OwnWhenFileExists(const std::string& fighter) {
  // Ownership is written after the file: a start killed in between left the file unowned.
  if (!FileExists(fighter) || RosterServices::OwnsFighter(fighter)) return;
  engine::Log::Warning("\"{0}.txt\" exists but the fighter was not recorded as owned: it is recorded now", fighter);
  RosterServices::AddOwned(fighter);
}

FighterStats* CreateNewPlayer::TemplateOf(const std::string& fileName) {
  // A reference to the slot, not a copy, so that what FindTemplates stores is seen by the return
  // below. Any name other than the multiplayer fighter's selects the lightweight slot, so callers
  // must pass one of those two.
  engine::Ref<engine::GameObject>& slot = fileName == MultiplayerFighter ? Multiplayer : Light_Weight;
  if (!slot) FindTemplates();
  return slot ? slot->GetComponent<FighterStats>() : nullptr;
}

}  // namespace game
