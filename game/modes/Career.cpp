/*
 * Runs the career hub's choice of fighter: it lists the player's custom fighters, shows one with
 * stats and model, and keeps the choice in the preferences. Start fills the record labels and
 * shows the stored fighter; the swipes then move Player1Counter through Light_Weight_list, and
 * CreatePlayer1 redraws the card for each new entry. CreatePlayer1 also sets
 * Script_Prefab_Player1, which the swipes read to store the new name. The ladder is a
 * CareerStageSwiping component on the same object, reloaded after a swipe and skipped when absent.
 */
#include "game/modes/Career.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterCard.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterModel.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/economy/Boosts.h"
#include "game/modes/CareerStageSwiping.h"
#include "game/roster/LoadCustomPlayers.h"

namespace game {

namespace {

constexpr const char* kCareerFighter = "Current_Career_Fighter";

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

// Copies position and rotation in world space but the scale in local space, so the size matches
// only if both parents are scaled alike. Does nothing when either object is missing.
void Place(const engine::Ref<engine::GameObject>& object, const engine::Ref<engine::GameObject>& pose) {
  engine::GameObject* o = object.Get();
  const engine::GameObject* p = pose.Get();
  if (o == nullptr || p == nullptr) return;
  o->GetTransform().SetPositionAndRotation(p->GetTransform().Position(), p->GetTransform().Rotation());
  o->GetTransform().SetLocalScale(p->GetTransform().LocalScale());
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// The hub's dressing: "_Spec", no monster skins or mode gloves, only "Beard Wood" reshaped, no
// shorts.
FighterLook::Options HubLook() {
  FighterLook::Options look = FighterLook::SelectionLook();
  look.modeGloves = false;
  look.onlyBeardWoodShape = true;
  return look;
}

}  // namespace

// The table finds methods by these texts, so renaming a C++ method must leave its text as it is.
void Career::RegisterMethods(engine::MethodTable& table) {
  table.Add("CheckFighterStats", &Career::CheckFighterStats);
  table.Add("LoadNewFighter", &Career::LoadNewFighter);
  table.Add("ShowCurrentFighter", &Career::ShowCurrentFighter);
  table.Add("Select_New_CareerFighter", &Career::Select_New_CareerFighter);
  table.Add("Player1SwipeR", &Career::Player1SwipeR);
  table.Add("Player1SwipeL", &Career::Player1SwipeL);
  table.Add("Check_WeightClass_Right", &Career::Check_WeightClass_Right);
  table.Add("Check_WeightClass_Left", &Career::Check_WeightClass_Left);
  table.Add("ChangeWeightClass", &Career::ChangeWeightClass);
}

// Looked up at each use and null without the component, so callers test it.
CareerStageSwiping* Career::Ladder() const {
  return GetComponent<CareerStageSwiping>();
}

void Career::Start() {
  CheckFighterStats();
  // Stores the model's starting pose in PortraitPos, which Select_New_CareerFighter later
  // restores. It must run before OpenCarousel moves Player1GO.
  Place(PortraitPos, Player1GO);
  LoadNewFighter();
}

void Career::CheckFighterStats() {
  const std::string f = CareerStageSwiping::CareerFighter();
  auto& saves = Stores::Saves();
  // A tag that was never saved shows "-" and counts as 0, while a saved 0 shows "0".
  auto count = [&saves, &f](const char* tag, const engine::Ref<engine::Text>& label) {
    const std::string address = FighterSaveFile::Address(f, tag);
    if (!saves.Exists(address)) {
      Show(label, "-");
      return 0;
    }
    const std::int32_t value = saves.LoadInt(address).ValueOr(0);
    Show(label, std::to_string(value));
    return value;
  };
  const std::int32_t wins = count("Career_Wins", C_TotalWins);
  const std::int32_t losses = count("Career_Loses", C_TotalLoses);
  const std::int32_t fights = wins + losses;
  Show(C_TotalFights, fights == 0 ? "-" : std::to_string(fights));
  // Without fights there is no percentage, and the division below would be by zero.
  if (fights == 0) {
    Show(C_TotalPCT, "-");
  } else {
    // The casts matter: 3 wins and 1 loss give 0.75 and so 75%, where whole-number division would
    // give 0.
    const float pct = static_cast<float>(wins) / static_cast<float>(fights) * 100.0f;
    Show(C_TotalPCT, engine::NumberFormat::Format(pct, "0.") + "%");
  }
}

// Rebuilds the list from the roster and shows the stored career fighter. If none in the list has
// that name, the card and Player1Counter stay as they were.
void Career::LoadNewFighter() {
  Light_Weight_list.clear();
  if (const LoadCustomPlayers* roster = GetComponent<LoadCustomPlayers>()) {
    for (const auto& copy : roster->All_MY_Avaible_CustomFighters) {
      if (FighterStats* r = copy ? copy->GetComponent<FighterStats>() : nullptr) {
        r->Weight_Classes();
        // Despite the list's name, every custom fighter with a record goes in, whatever its weight
        // class.
        Light_Weight_list.push_back(copy);
      }
    }
  }
  auto& prefs = Stores::Prefs();
  std::string f = prefs.GetString(kCareerFighter, "");
  // With no choice stored, or with the multiplayer fighter stored, the light-weight fighter takes
  // over, and the preference is rewritten so later reads agree.
  if (f.empty() || f == "My_Multiplayer_Fighter") {
    f = "My_LW_Fighter";
    prefs.SetString(kCareerFighter, f);
  }
  if (engine::GameObject* templ = GameContent::LoadTemplate("Fighters/" + f)) {
    if (FighterStats* r = templ->GetComponent<FighterStats>()) r->Weight_Classes();
  } else {
    // Only a warning: the search below goes through the roster's copies and does not need the
    // template.
    engine::Log::Warning("The career fighter \"{0}\" has no template", f);
  }
  if (CareerStageSwiping* ladder = Ladder()) {
    ladder->LightWeightBool = true;
    ladder->MiddleWeightBool = false;
    ladder->HeavyWeightBool = false;
  }
  for (std::size_t i = 0; i < Light_Weight_list.size(); ++i) {
    // The record needs no null check because the loop above admits only copies that have one.
    if (Light_Weight_list[i]->GetComponent<FighterStats>()->Name != f) continue;
    Player1Counter = static_cast<std::int32_t>(i);
    CreatePlayer1(Light_Weight_list[i].Get(), Player1GO.Get());
    return;
  }
}

// Fills the whole card for one fighter and makes it the current one. Without a record it returns
// before changing anything, so the previous fighter stays shown and current.
void Career::CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO) {
  FighterStats* record = List_Player != nullptr ? List_Player->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) return;
  Script_Prefab_Player1 = record;
  const float p = static_cast<float>(RosterServices::PermanentBoost(record->Name));
  Show(Player1Country2, record->CountryName);
  record->Fighting_Style();
  Show(Player1Style, record->FightinStyle_String);
  for (const auto* label : {&Player1Name, &Player1Name2}) Show(*label, record->ShownName);
  for (const auto* label : {&Player1SurName, &Player1SurName2}) Show(*label, record->Surname);
  // A fighter without a boosts tag has none (not the previous fighter's).
  Load_All_Boosts = Stores::Saves().LoadInt(FighterSaveFile::Address(record->Name, "Boosts")).ValueOr(0);
  // The permanent boost and the saved boosts go in as one sum: 10 and 5 are passed as 15.
  FighterCard::ShowStats(
      {Player1Health, Player1Stamina, Player1Power, Player1Defence, Player1Speed, Player1TotalStrength}, *record,
      p + static_cast<float>(Load_All_Boosts), 0.0f, "0");
  // Copies the text that ShowStats has just written, so it has to come after that call; earlier it
  // would repeat the previous fighter's total.
  Show(Player1TotalStrength2, Player1TotalStrength ? Player1TotalStrength->GetText() : "");
  if (engine::Image* flag = Player1FlagImage.Get()) {
    // An empty country clears the flag, so the previous fighter's does not stay beside the new
    // name.
    flag->SetSprite(record->CountryName.empty() ? nullptr : GameContent::LoadSprite("Flags/" + record->CountryName));
  }
  engine::GameObject* model =
      FighterModel::Show(*record, Player_GO, PreviousPlayer1GO,
                         FighterModel::Selection("Animators/PoseAnimator Freeze", HubLook(), 10.0f));
  // The "Mesh" animator is switched off only while "Career" is the active scene; in other scenes
  // it is left as FighterModel::Show set it up.
  if (model != nullptr && engine::SceneManager::ActiveSceneName() == "Career") {
    if (engine::Transform* mesh = TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "Mesh")) {
      if (auto* animator = mesh->GetGameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
    }
  }
  // This is a different key from the career choice: "Player1" follows each fighter shown, while
  // Current_Career_Fighter is written by the two swipes and by the default in LoadNewFighter.
  Stores::Prefs().SetString("Player1", record->Name);
  RefreshBoosts();
}

void Career::RefreshBoosts() {
  engine::GameObject* object = RecalcBoosts.Get();
  if (Boosts* boosts = object != nullptr ? object->GetComponent<Boosts>() : nullptr) boosts->CalcAndShow_Boosts();
}

// Moves the model to the selection pose; Select_New_CareerFighter moves it back and closes the
// carousel.
void Career::OpenCarousel() {
  SetActive(BtnRightSwipe, true);
  SetActive(CareerSelectionGO, true);
  Place(Player1GO, SelectionPos);
}

void Career::ShowCurrentFighter() {
  if (CareerStageSwiping* ladder = Ladder()) ladder->LightWeightBool = true;
  SetActive(BtnLeftSwipe, true);
  OpenCarousel();
}

// Stores nothing, as the swipes have already saved the choice by the time the carousel closes.
void Career::Select_New_CareerFighter() {
  Place(Player1GO, PortraitPos);
  SetActive(CareerSelectionGO, false);
}

// Moves through the list as a ring: with three fighters, 2 + 1 goes to 0 and 0 - 1 goes to 2.
// Passing an end lands on the opposite end whatever the size of the step, so it suits steps of
// one.
void Career::Step(int step) {
  // An empty list would make `last` -1 and leave no valid index.
  if (Light_Weight_list.empty()) return;
  const auto last = static_cast<std::int32_t>(Light_Weight_list.size()) - 1;
  Player1Counter += step;
  if (Player1Counter < 0) Player1Counter = last;
  if (Player1Counter > last) Player1Counter = 0;
  CreatePlayer1(Light_Weight_list[static_cast<std::size_t>(Player1Counter)].Get(), Player1GO.Get());
}

void Career::Player1SwipeR() {
  if (Light_Weight_list.empty()) return;
  // Step comes first because it sets Script_Prefab_Player1, read on the next line. The name is
  // then stored before the ladder and the record labels are refreshed.
  Step(1);
  const std::string name = Script_Prefab_Player1->Name;
  Stores::Prefs().SetString(kCareerFighter, name);
  // A saved opponent for stage 0 means this fighter already has a ladder, which is reloaded in
  // place. Otherwise the whole scene is loaded again.
  if (Stores::Saves().Exists(CareerStageSwiping::CareerFile(name) + "?tag=Career_Opponent_Stage0")) {
    if (CareerStageSwiping* ladder = Ladder()) ladder->Load_On_Start();
  } else {
    engine::SceneManager::LoadScene("Career");
  }
  CheckFighterStats();
}

// Unlike the right swipe, this reloads the ladder in place without looking for a saved opponent
// and never reloads the scene.
void Career::Player1SwipeL() {
  if (Light_Weight_list.empty()) return;
  Step(-1);
  Stores::Prefs().SetString(kCareerFighter, Script_Prefab_Player1->Name);
  if (CareerStageSwiping* ladder = Ladder()) ladder->Load_On_Start();
  CheckFighterStats();
}

// The argument is ignored. Only the card changes: the career choice, the ladder and the win and
// loss labels stay with the fighter last swiped to.
void Career::Check_WeightClass_Right(std::int32_t) {
  Step(1);
}

void Career::Check_WeightClass_Left(std::int32_t) {
  Step(-1);
}

// Sets the ladder's class flags: 1 gives light false, middle true, heavy false. A value outside 0
// to 2 leaves all three false and does not open the carousel.
void Career::ChangeWeightClass(std::int32_t WeightClassInt) {
  CareerStageSwiping* ladder = Ladder();
  if (ladder != nullptr) {
    ladder->LightWeightBool = false;
    ladder->MiddleWeightBool = false;
    ladder->HeavyWeightBool = false;
  }
  if (WeightClassInt >= 0 && WeightClassInt <= 2) {
    if (ladder != nullptr) {
      ladder->LightWeightBool = WeightClassInt == 0;
      ladder->MiddleWeightBool = WeightClassInt == 1;
      ladder->HeavyWeightBool = WeightClassInt == 2;
    }
    SetActive(BtnLeftSwipe, true);
    OpenCarousel();
  }
  // Runs for any value and moves on to the next fighter in the list, which is not filtered by the
  // class. With a single fighter the step wraps round to the same one.
  Player1SwipeR();
}

// Null until CreatePlayer1 has shown a fighter with a record.
FighterStats* Career::ShownFighterRecord() const {
  return Script_Prefab_Player1.Get();
}

}  // namespace game
