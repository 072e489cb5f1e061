/*
 * Spends ability points on a fighter's five stats and shows the result. Start picks the fighter,
 * from the online screen in multiplayer or from the owned roster otherwise, and CreatePlayer1
 * displays it. Press is the paid path and Recalc the ticket path; both measure the stat against
 * the fighter's roster template, save it, and only then change the record in memory and redraw.
 * Both work on the record in Script_Prefab_Player1. Permanent boosts are added for display and
 * never saved into a stat.
 */
#include "game/economy/Abillity_Script.h"

#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/FighterCard.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterModel.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/OwnedRoster.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/RosterServices.h"
#include "game/common/ShownRecordScreen.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/economy/GlobalAbillityPoints.h"
#include "game/economy/GlobalMultiplayerAttributes.h"
#include "game/economy/Send_Training.h"
#include "game/economy/TrainingPoints.h"

namespace game {

namespace {

const char* StatName(Abillity_Script::Stat stat) {
  switch (stat) {
    case Abillity_Script::Stat::Health:
      return "Health";
    case Abillity_Script::Stat::Power:
      return "Power";
    case Abillity_Script::Stat::Stamina:
      return "Stamina";
    case Abillity_Script::Stat::Speed:
      return "Speed";
    case Abillity_Script::Stat::Defense:
      return "Defense";
  }
  return "";
}

// Sound is optional: an unset object or one without the component stays silent.
void Play(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* o = object.Get();
  if (auto* sound = o != nullptr ? o->GetComponent<PlaySingleAudio>() : nullptr) sound->SucessSound();
}

}  // namespace

void Abillity_Script::RegisterMethods(engine::MethodTable& table) {
  table.Add("ADD_Abillity_Points_Health", &Abillity_Script::ADD_Abillity_Points_Health);
  table.Add("ADD_Abillity_Points_Power", &Abillity_Script::ADD_Abillity_Points_Power);
  table.Add("ADD_Abillity_Points_Stamina", &Abillity_Script::ADD_Abillity_Points_Stamina);
  table.Add("ADD_Abillity_Points_Speed", &Abillity_Script::ADD_Abillity_Points_Speed);
  table.Add("ADD_Abillity_Points_Defense", &Abillity_Script::ADD_Abillity_Points_Defense);
  table.Add("Player1SwipeL", &Abillity_Script::Player1SwipeL);
  table.Add("Player1SwipeR", &Abillity_Script::Player1SwipeR);
  table.Add("ChangeWeightClass", &Abillity_Script::ChangeWeightClass);
  table.Add("ShowMax_Border", &Abillity_Script::ShowMax_Border);
}

// Each entry is 0.91 times the one before: 1, 0.91, 0.8281 and so on, so training yields less as a
// stat grows.
std::array<float, Abillity_Script::GainEntries> Abillity_Script::GainTable() {
  std::array<float, GainEntries> table{};
  table[0] = 1.0f;
  for (std::size_t k = 1; k < GainEntries; ++k) table[k] = table[k - 1] * 0.91f;
  return table;
}

// Values step to the next entry at each full hundred from 200 on: 199 gives 0, 200 gives 1, and
// 350 gives 2 because 2.5 is truncated. Large values stay on the last entry. The bounds are tested
// before the cast, since converting an out-of-range float to an integer is undefined.
std::size_t Abillity_Script::GainEntry(float value) {
  const float k = std::trunc((value - 100.0f) / 100.0f);
  if (!(k > 0.0f)) return 0;  // below 200, and NaN
  return k >= static_cast<float>(GainEntries - 1) ? GainEntries - 1 : static_cast<std::size_t>(k);
}

// Larger balances spend in larger steps: 100 gives 1, 101 gives 5, 200 gives 10 and 500 gives 25.
// Each step above 1 is smaller than the balances that select it, so a payment cannot overdraw the
// wallet; a balance below 1 also gives 1, and Press refuses it separately.
std::int32_t Abillity_Script::PointsPerPress(std::int32_t balance) {
  if (balance <= 100) return 1;
  if (balance <= 199) return 5;
  if (balance <= 499) return 10;
  return 25;
}

// The enum value is the index, so the rows must keep the order of Stat. A row ties together the
// record member, the save tag, the label and the bar.
const Abillity_Script::StatSlot& Abillity_Script::SlotOf(Stat stat) {
  static const StatSlot slots[] = {
      {&FighterStats::Health, "Health", &Abillity_Script::Player1Health, &Abillity_Script::HealthBar_Image},
      {&FighterStats::Power, "Power", &Abillity_Script::Player1Power, &Abillity_Script::PowerBar_Image},
      {&FighterStats::Stamina, "Stamina", &Abillity_Script::Player1Stamina, &Abillity_Script::StaminaBar_Image},
      {&FighterStats::Speed, "Speed", &Abillity_Script::Player1Speed, &Abillity_Script::SpeedBar_Image},
      {&FighterStats::Defense, "Defense", &Abillity_Script::Player1Defence, &Abillity_Script::Defence_Image},
  };
  return slots[static_cast<std::size_t>(stat)];
}

const char* Abillity_Script::WalletKey() const {
  return MultiplayerBool ? "MultiplayerAbillityPoints" : "AbillityPoints";
}

// Null when this object has no ShownRecordScreen.
FighterStats* Abillity_Script::MultiplayerFighter() const {
  // The online fighter's screen beside the training (ShowMultiplayerFighter).
  const auto* shown = GetComponent<ShownRecordScreen>();
  return shown != nullptr ? shown->ShownFighterRecord() : nullptr;
}

void Abillity_Script::Start() {
  const auto table = GainTable();
  Attribute_Multiplier.assign(table.begin(), table.end());
  // Multiplayer takes its fighter from the online screen and returns before the roster, the tabs
  // and the career preference are touched.
  if (MultiplayerBool) {
    if (FighterStats* online = MultiplayerFighter()) Script_Prefab_Player1 = online;
    if (engine::Image* bar = HealthBar_Image.Get()) {
      if (auto* rect = bar->GetGameObject().GetComponent<engine::RectTransform>()) BarStartSize = rect->SizeDelta().x;
    }
    return;
  }
  if (const auto* roster = GetComponent<OwnedRoster>()) AllAvaibleFighters = roster->OwnedFighterCopies();
  for (const engine::Ref<engine::GameObject>& fighter : AllAvaibleFighters) {
    FighterStats* record = fighter ? fighter->GetComponent<FighterStats>() : nullptr;
    if (record == nullptr) continue;
    // Only fighters with QuickFight set once Weight_Classes has run join the list that the swipes
    // step through.
    record->Weight_Classes();
    if (record->QuickFight) Light_Weight_list.push_back(fighter);
  }
  // The full bar width is read before any fighter is shown, because Re_Calc_Bars resizes this same
  // bar and a later reading would give the shortened width.
  if (engine::Image* bar = HealthBar_Image.Get()) {
    if (auto* rect = bar->GetGameObject().GetComponent<engine::RectTransform>()) BarStartSize = rect->SizeDelta().x;
  }
  // No tab has index -1, so all of them turn grey until a fighter is chosen.
  ColourTabs(-1);

  const std::string career = Stores::Prefs().GetString("Current_Career_Fighter", "");
  // The name becomes part of a template path, so one containing a separator counts as not existing
  // and the first listed fighter is used instead.
  const bool exists = !career.empty() && career.find_first_of("/\\") == std::string::npos &&
                      engine::Resources::TemplateExists("Fighters/" + career);
  if (!exists) {
    if (!Light_Weight_list.empty()) {
      CreatePlayer1(Light_Weight_list.front().Get(), Player1GO.Get());
      WeightClass_Counter = 0;
      ColourTabs(0);
    }
  } else {
    const engine::GameObject* templ = GameContent::LoadTemplate("Fighters/" + career);
    const FighterStats* templRecord = templ != nullptr ? templ->GetComponent<FighterStats>() : nullptr;
    // Fighters are matched by the template record's Name, not by the stored string.
    nameOfMyCurrentCareerFighter = templRecord != nullptr ? templRecord->Name : "";
    nameOfMyCurrentCareerFighter1 = nameOfMyCurrentCareerFighter;
    for (const engine::Ref<engine::GameObject>& fighter : Light_Weight_list) {
      const FighterStats* record = fighter->GetComponent<FighterStats>();
      if (record != nullptr && record->Name == nameOfMyCurrentCareerFighter) {
        CreatePlayer1(fighter.Get(), Player1GO.Get());
        WeightClass_Counter = 0;
        ColourTabs(0);
      }
    }
  }
  // Reached with no fighter when the list is empty or the career fighter is not in it.
  if (!HasFighter()) {
    engine::Log::Info("Attribute training: no fighter on offer to train");
    DisableTraining();
  }
}

bool Abillity_Script::HasFighter() const {
  return Script_Prefab_Player1.Get() != nullptr;
}

// Switches off the training buttons that point to this script, leaving those of other instances
// alone, and the ticket's train button.
void Abillity_Script::DisableTraining() {
  for (Send_Training* button : engine::Object::FindObjectsOfType<Send_Training>(true)) {
    if (button->trainingScript.Get() != this) continue;
    if (auto* clickable = button->GetGameObject().GetComponent<engine::Button>()) clickable->SetInteractable(false);
  }
  engine::GameObject* train = nullptr;
  if (auto* ticket = GetComponent<TrainingPoints>()) train = ticket->TrainButtonGO.Get();
  if (auto* clickable = train != nullptr ? train->GetComponent<engine::Button>() : nullptr) {
    clickable->SetInteractable(false);
  }
}

void Abillity_Script::ColourTabs(std::int32_t white) {
  for (std::size_t i = 0; i < Weight_Clasees_image.size(); ++i) {
    if (engine::Image* tab = Weight_Clasees_image[i].Get()) {
      tab->SetColor(static_cast<std::int32_t>(i) == white ? engine::Color::White() : engine::Color::Grey());
    }
  }
}

// The record is stored first because Re_Calc_Bars, reached through ShowStat, reads its name to
// choose the bar scale. A null object or one without a record leaves the previous fighter shown.
void Abillity_Script::CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO) {
  FighterStats* record = List_Player != nullptr ? List_Player->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) return;
  Script_Prefab_Player1 = record;
  // Start reads this key to restore the fighter, so a multiplayer fighter must not overwrite it.
  if (!MultiplayerBool) Stores::Prefs().SetString("Current_Career_Fighter", record->Name);
  const auto permanent = static_cast<float>(RosterServices::PermanentBoost(record->Name));
  for (Stat stat : {Stat::Health, Stat::Stamina, Stat::Power, Stat::Defense, Stat::Speed}) {
    ShowStat(*record, stat, permanent);
  }
  ShowTotal(*record, permanent);
  FighterCard::ShowIdentity(
      {Player1Name, Player1SurName, Player1Country, Player1Style, Player1FlagImage, Player1WeightClassImage, {}},
      *record);
  FighterModel::Options options = FighterModel::Preview("Animators/SelectionAnimP1");
  options.look = FighterLook::PreviewLook();
  FighterModel::Show(*record, Player_GO, PreviousPlayer1GO, options);
  Stores::Prefs().SetString("Player1", record->Name);
  Transcript::Current().Add("Training shows: " + record->Name + ", health " +
                            FighterCard::Format(FighterCard::Boosted(record->Health, permanent), "0.0") + ", total " +
                            FighterCard::Format(FighterCard::Boosted(FighterCard::Total(*record), permanent), "0"));
}

// The label includes the permanent boost, but the bar is drawn from the unboosted value.
void Abillity_Script::ShowStat(const FighterStats& shown, Stat stat, float permanent) {
  const StatSlot& slot = SlotOf(stat);
  const float v = shown.*slot.value;
  FighterCard::Show(this->*slot.text, FighterCard::Format(FighterCard::Boosted(v, permanent), "0.0"));
  Re_Calc_Bars((this->*slot.bar).Get(), v);
}

void Abillity_Script::ShowTotal(const FighterStats& shown, float permanent) {
  const std::string total = FighterCard::Format(FighterCard::Boosted(FighterCard::Total(shown), permanent), "0");
  FighterCard::Show(Player1TotalStrength, total);
  if (MultiplayerBool) FighterCard::Show(player1TotalStrength2, total);
}

// The width is proportional to the value, with the scene's original width as full. With a start
// width of 400, a value of 1000 gives 400 / 4000 * 1000 = 100, or 200 for "My_LW_Fighter", whose
// bar is full at 2000.
void Abillity_Script::Re_Calc_Bars(engine::Image* Bar_Iamge, float Current_Attribute_Value) {
  if (Bar_Iamge == nullptr) return;
  auto* rect = Bar_Iamge->GetGameObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const FighterStats* shown = Script_Prefab_Player1.Get();
  const float full = shown != nullptr && shown->Name == "My_LW_Fighter" ? 2000.0f : 4000.0f;
  Bar_Multiplikator = BarStartSize / full;
  engine::Vector2 size = rect->SizeDelta();
  size.x = Bar_Multiplikator * Current_Attribute_Value;
  rect->SetSizeDelta(size);
}

void Abillity_Script::ShowMax_Border() {
  Show(MAX_AbillityPointsBorderGO);
}

void Abillity_Script::Show(const engine::Ref<engine::GameObject>& object) {
  if (engine::GameObject* o = object.Get()) o->SetActive(true);
}

void Abillity_Script::Beep() {
  Play(BeepSoundGO);
}

// The template holds the values that training measures against. Null means the name contains a
// path separator, or the template or its record is absent; both callers then stop without changing
// anything.
const FighterStats* Abillity_Script::Template(const FighterStats& shown) const {
  const std::string path = "Fighters/" + shown.Name;
  const engine::GameObject* templ =
      shown.Name.find_first_of("/\\") == std::string::npos && engine::Resources::TemplateExists(path)
          ? GameContent::LoadTemplate(path)
          : nullptr;
  const FighterStats* record = templ != nullptr ? templ->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) engine::Log::Error("Training: no roster template \"{0}\" to measure the stats by", path);
  return record;
}

// The file name is validated before the store is asked to save. On false the callers return before
// touching the record, so memory and save file stay in step.
bool Abillity_Script::SaveStat(const FighterStats& shown, Stat stat, float value) {
  const std::string address = FighterSaveFile::Address(shown.Name, SlotOf(stat).tag);
  if (!Stores::ValidSaveName(FighterSaveFile::FileOf(shown.Name)) || !Stores::Saves().Save(address, value)) {
    engine::Log::Error("Training: {0} could not be saved to {1}", StatName(stat), address);
    return false;
  }
  return true;
}

// Refusals are tested in a fixed order: no fighter, no template, total at maximum, stat at
// maximum, no points. A maxed fighter is therefore reported as such even when the wallet is empty.
// Start must have filled the gain table, since at() throws on an empty one.
void Abillity_Script::Press(Stat stat) {
  const char* key = WalletKey();
  std::int32_t b = Stores::Prefs().GetInt(key, 0);
  GetCurrentAbillityPoints = b;
  ToBoostInt = PointsPerPress(b);
  // The online screen may show another record since the last press, so the fighter is fetched
  // again.
  if (MultiplayerBool) {
    if (FighterStats* online = MultiplayerFighter()) Script_Prefab_Player1 = online;
  }
  FighterStats* shown = Script_Prefab_Player1.Get();
  if (shown == nullptr) {
    engine::Log::Warning("Training: no fighter shown to train");
    Beep();
    return;
  }
  const FighterStats* templ = Template(*shown);
  if (templ == nullptr) {
    Beep();
    Transcript::Current().Add(std::string("Training refused: ") + StatName(stat) + ", no roster template");
    return;
  }
  const StatSlot& slot = SlotOf(stat);
  float v = shown->*slot.value;
  // The total can block a stat that is still below its own template value, because ticket training
  // may have carried another stat above its value.
  if (FighterCard::Total(*shown) >= FighterCard::Total(*templ)) {
    Beep();
    Show(Max_PermanentBorderGO);
    Transcript::Current().Add(std::string("Training refused: ") + StatName(stat) + ", the fighter is at its maximum");
    return;
  }
  if (v >= templ->*slot.value) {
    Show(MAX_AbillityPointsBorderGO);
    Beep();
    Transcript::Current().Add(std::string("Training refused: ") + StatName(stat) + " is at its maximum");
    return;
  }
  if (b < 1) {
    Beep();
    if (MultiplayerBool) Show(MP_Points_GO);
    Transcript::Current().Add(std::string("Training refused: ") + StatName(stat) + ", no points");
    return;
  }
  const float before = v;
  // With a stat of 350, a balance of 150 and a TrainingBoost of 1, the gain is 0.8281 * 5, about
  // 4.14, and 5 points are paid.
  v = v + Attribute_Multiplier.at(GainEntry(v)) * static_cast<float>(ToBoostInt) * shown->TrainingBoost;
  // Stopping at the template's value does not lower the price: a stat one short of it still costs
  // the full step.
  if (v >= templ->*slot.value) v = templ->*slot.value;
  // Power's and Defense's total is taken before the 4000 limit, as the game has always shown it.
  const float uncapped = v;
  if (v >= StatLimit) v = StatLimit;
  // Recorded first, then paid: a stat the store refuses costs nothing.
  if (!SaveStat(*shown, stat, v)) {
    Beep();
    Transcript::Current().Add(std::string("Training refused: ") + StatName(stat) + " could not be saved");
    return;
  }
  b -= ToBoostInt;
  Stores::Prefs().SetInt(key, b);
  GetCurrentAbillityPoints = b;
  // Each mode has its own counter component, redrawn after the new balance is stored.
  if (engine::GameObject* counter = Global_AbillityPointsGO.Get()) {
    if (MultiplayerBool) {
      if (auto* points = counter->GetComponent<GlobalMultiplayerAttributes>()) points->CalcAbillityPoints(0);
    } else if (auto* points = counter->GetComponent<GlobalAbillityPoints>()) {
      points->CalcAbillityPoints(0);
    }
  }
  const auto permanent = static_cast<float>(RosterServices::PermanentBoost(shown->Name));
  // The record carries the uncapped value just long enough for ShowTotal to count it. The saved
  // value must go back before ShowStat, or the label and later presses would use a number the file
  // does not hold.
  shown->*slot.value = (stat == Stat::Power || stat == Stat::Defense) ? uncapped : v;
  ShowTotal(*shown, permanent);
  shown->*slot.value = v;
  ShowStat(*shown, stat, permanent);
  Play(Add_AbillitySound_GO);
  Transcript::Current().Add(std::string("Training: ") + StatName(stat) + " " +
                            FighterCard::Format(FighterCard::Boosted(before, permanent), "0.0") + " to " +
                            FighterCard::Format(FighterCard::Boosted(v, permanent), "0.0") + " for " +
                            std::to_string(ToBoostInt) + " points, " + std::to_string(b) + " left");
}

// Applies a ticket's gain without touching the points wallet. At 350 an amount of 20 raises health
// by 0.8281 * 20 to about 366.6, but raises any other stat to 370.
void Abillity_Script::Recalc(Stat stat, float amount) {
  FighterStats* shown = Script_Prefab_Player1.Get();
  if (shown == nullptr) {
    engine::Log::Warning("Training: no fighter shown to apply the ticket training to");
    return;
  }
  const FighterStats* templ = Template(*shown);
  if (templ == nullptr) return;
  const StatSlot& slot = SlotOf(stat);
  float v = shown->*slot.value;
  // A stat already at its template's value takes nothing of the gain.
  if (v >= templ->*slot.value) return;
  // The table is filled here when Start has not done so, because at() would throw on an empty one.
  if (Attribute_Multiplier.empty()) {
    const auto table = GainTable();
    Attribute_Multiplier.assign(table.begin(), table.end());
  }
  // Only health goes through the gain table, and no gain stops at the template's value.
  v = stat == Stat::Health ? v + Attribute_Multiplier.at(GainEntry(v)) * amount : v + amount;
  // Every stat's total uses the uncapped value here, unlike in Press: 3990 plus 50 counts as 4040
  // in the total, while 4000 is saved and shown.
  const float uncapped = v;
  if (v >= StatLimit) v = StatLimit;
  if (!SaveStat(*shown, stat, v)) return;
  const auto permanent = static_cast<float>(RosterServices::PermanentBoost(shown->Name));
  shown->*slot.value = uncapped;
  ShowTotal(*shown, permanent);
  shown->*slot.value = v;
  ShowStat(*shown, stat, permanent);
  Transcript::Current().Add(std::string("Ticket training: ") + StatName(stat) + " " +
                            FighterCard::Format(FighterCard::Boosted(v, permanent), "0.0"));
}

// Wraps around the list: with three fighters, -1 shows index 2 and 3 shows index 0. An empty list
// changes nothing.
void Abillity_Script::ShowOffered(std::int32_t index) {
  if (Light_Weight_list.empty()) return;
  const auto last = static_cast<std::int32_t>(Light_Weight_list.size()) - 1;
  if (index < 0) index = last;
  if (index > last) index = 0;
  Player1Counter = index;
  CreatePlayer1(Light_Weight_list[static_cast<std::size_t>(index)].Get(), Player1GO.Get());
}

// Swipes act only for weight class 0; any other class leaves the shown fighter in place.
void Abillity_Script::Check_WeightClass_Left(std::int32_t Weight_C_Counter) {
  if (Weight_C_Counter != 0) return;
  ShowOffered(Player1Counter - 1);
}

void Abillity_Script::Check_WeightClass_Right(std::int32_t Weight_C_Counter) {
  if (Weight_C_Counter != 0) return;
  ShowOffered(Player1Counter + 1);
}

// Only the stored class and the tab colours change; the fighter on show stays until another is
// created.
void Abillity_Script::ChangeWeightClass(std::int32_t Weight_C_Counter) {
  WeightClass_Counter = Weight_C_Counter;
  ColourTabs(Weight_C_Counter);
}

// Uses the same preview look as CreatePlayer1, so a retextured model matches the one first shown.
void Abillity_Script::ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                                     engine::GameObject* PlayerGO) {
  FighterLook::ChangeTextures(PlayerMesh, Playerer_Script, PlayerGO, FighterLook::PreviewLook());
}

}  // namespace game
