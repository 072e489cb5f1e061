/*
 * Builds the offer in Start and from then on works by Player1Counter, the index into
 * AllAvaibleFighters that the swipes move, ShowAt turns into a preview and BuyFighter buys. A
 * purchase takes its fighter out of that list. The preview is a copy of the template placed at the
 * anchor; a purchase makes a separate copy, writes it to a save file and destroys it. Start has to
 * run first, since swiping and buying return at once on an empty list.
 */
#include "game/economy/Store_Fighter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterModel.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/economy/CurrencyCounter.h"
#include "game/economy/GlobalGoldScript.h"

namespace game {

namespace {

// Holds one entry per bought fighter, with the fighter's name as both key and value: BuyFighter
// writes the entry and Start tests for it.
constexpr const char* kOwned = "ALL_MY_FIGHTERS.txt";

void Set(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

// Gives null for an empty reference as well as for an object without FighterStats, so callers test
// both with one check.
const FighterStats* RecordOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<FighterStats>() : nullptr;
}

}  // namespace

void Store_Fighter::RegisterMethods(engine::MethodTable& table) {
  table.Add("SwipeLeft", &Store_Fighter::SwipeLeft);
  table.Add("SwipeRight", &Store_Fighter::SwipeRight);
  table.Add("BuyFighter", &Store_Fighter::BuyFighter);
}

void Store_Fighter::Start() {
  // Emptied first, so that running Start again does not list fighters twice.
  AllFighters.clear();
  AllAvaibleFighters.clear();
  auto& saves = Stores::Saves();
  for (engine::GameObject* fighter : GameContent::LoadAllTemplates("Fighters")) AllFighters.push_back(fighter);
  for (const auto& fighter : AllFighters) {
    const FighterStats* record = RecordOf(fighter);
    if (record == nullptr || !record->Avaible_Store) continue;
    // The name becomes a save file name when the fighter is bought, so a name that cannot serve as
    // one is left out of the offer.
    if (!Stores::ValidSaveName(FighterSaveFile::FileOf(record->Name))) continue;
    if (saves.Exists(Stores::Address(kOwned, record->Name))) continue;
    // Shown and bought by "Fighters/" + Name: a template elsewhere is not offered.
    if (!engine::Resources::TemplateExists("Fighters/" + record->Name)) {
      engine::Log::Warning("Store_Fighter: {0} is on sale but not at Fighters/{0}; not offered", record->Name);
      continue;
    }
    AllAvaibleFighters.push_back(fighter);
  }
  Player1Counter = 0;
  if (AllAvaibleFighters.empty()) {
    Transcript::Current().Add("Fighter store: nothing on sale");
    return;
  }
  ShowAt(0);
}

// Expects an index within AllAvaibleFighters: Start calls it with 0 on a filled list, and the
// swipes wrap the counter before they call it.
void Store_Fighter::ShowAt(std::int32_t index) {
  const FighterStats* record = RecordOf(AllAvaibleFighters[static_cast<std::size_t>(index)]);
  if (record != nullptr) CreatePlayer1(record->Name, Player1GO.Get());
}

void Store_Fighter::SwipeLeft() {
  if (AllAvaibleFighters.empty()) return;
  --Player1Counter;
  // Wraps to the last fighter: with three on sale, 0 becomes -1 and then 2. Values below -1 wrap
  // the same way, which BuyFighter needs after buying the first fighter.
  if (Player1Counter < 0) Player1Counter = static_cast<std::int32_t>(AllAvaibleFighters.size()) - 1;
  ShowAt(Player1Counter);
}

void Store_Fighter::SwipeRight() {
  if (AllAvaibleFighters.empty()) return;
  ++Player1Counter;
  if (Player1Counter > static_cast<std::int32_t>(AllAvaibleFighters.size()) - 1) Player1Counter = 0;
  ShowAt(Player1Counter);
}

void Store_Fighter::CreatePlayer1(const std::string& Player_To_Load, engine::GameObject* Player_GO) {
  engine::GameObject* templ = GameContent::LoadTemplate("Fighters/" + Player_To_Load);
  // Tested before the old instance is destroyed, so a missing template or anchor leaves the
  // current preview standing.
  if (templ == nullptr || Player_GO == nullptr) return;
  if (engine::GameObject* old = shownInstance_.Get()) engine::Object::Destroy(old);
  engine::GameObject* instance = GameContent::CopyTemplate(templ);
  instance->GetTransform().SetPositionAndRotation(Player_GO->GetTransform().Position(),
                                                  Player_GO->GetTransform().Rotation());
  // Remembered before the record is tested, so the next call can destroy this instance even when
  // it has no FighterStats.
  shownInstance_ = instance;
  FighterStats* record = instance->GetComponent<FighterStats>();
  Script_Prefab_Player1 = record;
  if (record == nullptr) return;
  // Has to run before WeightClassString goes into the sprite path; in the same way Fighting_Style
  // runs before FightinStyle_String is shown.
  record->Weight_Classes();
  if (engine::Image* image = Player1WeightClassImage.Get()) {
    image->SetSprite(GameContent::LoadSprite("Weights/" + record->WeightClassString));
  }
  Set(PlayerName_Text, record->ShownName + " " + record->Surname);
  Set(Country_Text, record->CountryName);
  Set(StartPrice_Text, std::to_string(record->Price));
  record->Fighting_Style();
  Set(FightingStyle_Text, record->FightinStyle_String);
  const float strength = record->Power + record->Speed + record->Stamina + record->Health + record->Defense;
  // A bought fighter starts at a tenth of its stats, so both ends are shown with the fractions cut
  // off: stats adding up to 327.5 give 32 at the start and 327 in full.
  const auto start = static_cast<long long>(std::trunc(strength / 10.0f));
  const auto full = static_cast<long long>(std::trunc(strength));
  Set(TotalStartStrength, std::to_string(start));
  Set(TotalEndStrength, std::to_string(full));
  const int height = engine::Screen::Height();
  // The screen's shape relative to 16:9: 1920 by 1080 gives 1.0 and 2160 by 1080 gives 1.125. A
  // height of zero gives 1.0 instead of dividing by zero.
  const float scale =
      height > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(height) * 0.5625f : 1.0f;
  FighterModel::Show(*record, Player_GO, PreviousPlayer1GO, FighterModel::Store(Controller, scale));
  Transcript::Current().Add("Fighter store shows: " + record->Name + " for " + std::to_string(record->Price) +
                            " Gold, strength " + std::to_string(start) + " of " + std::to_string(full));
}

void Store_Fighter::ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                                   engine::GameObject* PlayerGO) {
  FighterLook::ChangeTextures(PlayerMesh, Playerer_Script, PlayerGO, FighterLook::SelectionLook());
}

bool Store_Fighter::Save_Custom_SaveFile(engine::GameObject* Fighter, const std::string& Fighter_File_Name) {
  FighterStats* record = Fighter != nullptr ? Fighter->GetComponent<FighterStats>() : nullptr;
  // A null object or one without FighterStats counts as not written, and BuyFighter then stops
  // before ownership and Gold are touched.
  if (record == nullptr) return false;
  return FighterSaveFile::Write(*record, Fighter_File_Name, false);
}

void Store_Fighter::BuyFighter() {
  if (AllAvaibleFighters.empty()) return;
  const auto index = static_cast<std::size_t>(Player1Counter);
  // A negative counter becomes a huge unsigned value in the cast above, so this one test covers
  // both ends of the range.
  if (index >= AllAvaibleFighters.size()) return;
  // The roster's own values, whatever the preview's instance became.
  engine::GameObject* templ = GameContent::LoadTemplate("Fighters/" + RecordOf(AllAvaibleFighters[index])->Name);
  engine::GameObject* fighter = GameContent::CopyTemplate(templ);
  if (fighter == nullptr) return;
  const FighterStats& record = *fighter->GetComponent<FighterStats>();
  const std::string name = record.Name;
  auto& prefs = Stores::Prefs();
  auto& transcript = Transcript::Current();
  const std::int32_t gold = prefs.GetInt(GlobalGoldScript::Key);
  // The price must be below the Gold held, not equal to it: at a price of 500, holding 500 is
  // refused and holding 501 buys.
  if (record.Price >= gold) {
    transcript.Add("Fighter store refused: " + name + " for " + std::to_string(record.Price) + " Gold (" +
                   std::to_string(gold) + " held)");
    Beep();
    engine::Object::Destroy(fighter);
    return;
  }
  // The fighter's file first, then its ownership, then the Gold and preferences: a crash
  // leaves at worst a fighter unpaid, never an owned fighter read from a partial file.
  const bool written = Save_Custom_SaveFile(fighter, name);
  engine::Object::Destroy(fighter);
  if (!written) {
    engine::Log::Error("Store_Fighter: the save file of {0} could not be written; not bought", name);
    Beep();
    return;
  }
  // A failure here leaves the fighter's own file behind but no ownership entry. The Gold is
  // untouched and the fighter stays on offer, because Start looks at the ownership entry and not
  // at that file.
  if (!Stores::Saves().Save(Stores::Address(kOwned, name), name).Ok()) {
    engine::Log::Error("Store_Fighter: {0} could not be written; {1} is not bought", kOwned, name);
    Beep();
    return;
  }
  prefs.SetString("Current_Career_Fighter", name);
  prefs.SetString("Player1", name);
  engine::Log::Info("{0}", name);
  // With a Gold display in the scene the payment goes through it, and CalcGold gets the price as a
  // positive number. Without one the wallet is changed directly, by a negative amount.
  if (engine::GameObject* go = GlobalGold_GO.Get(); go != nullptr && go->GetComponent<GlobalGoldScript>() != nullptr) {
    go->GetComponent<GlobalGoldScript>()->CalcGold(record.Price);
  } else {
    CurrencyCounter::AddToWallet(GlobalGoldScript::Key, -static_cast<std::int64_t>(record.Price));
  }
  prefs.SetInt("_ChangedData", 1);
  // A failed write is only logged: the fighter is already owned on disk, so the purchase runs on
  // to its end.
  if (!prefs.Save())
    engine::Log::Error("Store_Fighter: the Gold could not be written yet; it is kept for the next save");
  if (auto* sound = GetComponent<PlaySingleAudio>()) sound->SucessSound();
  transcript.Add("Fighter store bought: " + name + " for " + std::to_string(record.Price) + " Gold");
  AllAvaibleFighters.erase(AllAvaibleFighters.begin() + static_cast<std::ptrdiff_t>(index));
  // The erase moved the later fighters down by one, and SwipeLeft below steps back once more.
  // Buying index 2 of four leaves three, and the counter goes to 1 here and to 0 in SwipeLeft.
  // Buying index 0 gives -1, then -2, which wraps to the last fighter.
  --Player1Counter;
  if (AllAvaibleFighters.empty()) {
    // Nothing more on sale: the preview goes.
    if (engine::GameObject* old = PreviousPlayer1GO.Get()) engine::Object::Destroy(old);
    PreviousPlayer1GO = nullptr;
    // Back to the value Start sets, since the empty list returns before SwipeLeft could wrap the
    // -1.
    Player1Counter = 0;
    transcript.Add("Fighter store: nothing on sale");
    return;
  }
  SwipeLeft();
}

// Plays refusals and failed writes through SucessSound too; what is heard depends on the
// PlaySingleAudio of the BeepSound object. Without that object or component it stays silent.
void Store_Fighter::Beep() {
  if (engine::GameObject* go = BeepSound.Get()) {
    if (auto* sound = go->GetComponent<PlaySingleAudio>()) sound->SucessSound();
  }
}

}  // namespace game
