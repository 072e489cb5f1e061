/*
 * Steps through lists of fighters and makes the one reached both the shown and the selected
 * fighter. Swipes go through Move, which wraps the counter and hands the entry to CreatePlayer1;
 * that fills the labels and images, shows the model and writes the "Player1" preference. The swipe
 * methods recalculate boosts afterwards, once the new record is in place. Challenge modes bypass
 * the lists and give CreatePlayer1 a private copy of a template.
 */
#include "game/modes/CareerSelection.h"

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterCard.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterModel.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/economy/Boosts.h"
#include "game/modes/CareerStageSwiping.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

void ShowSprite(const engine::Ref<engine::Image>& image, const std::string& path) {
  if (engine::Image* i = image.Get()) i->SetSprite(GameContent::LoadSprite(path));
}

}  // namespace

void CareerSelection::RegisterMethods(engine::MethodTable& table) {
  table.Add("Player1SwipeL", &CareerSelection::Player1SwipeL);
  table.Add("Player1SwipeR", &CareerSelection::Player1SwipeR);
  table.Add("SwipeL_WeightClass_player1", &CareerSelection::SwipeL_WeightClass_player1);
  table.Add("SwipeR_WeightClass_player1", &CareerSelection::SwipeR_WeightClass_player1);
  table.Add("Check_WeightClass_Left", &CareerSelection::Check_WeightClass_Left);
  table.Add("Check_WeightClass_Right", &CareerSelection::Check_WeightClass_Right);
  table.Add("CheckGameMode", &CareerSelection::CheckGameMode);
}

// A copy without a FighterStats still takes its place in the list; CreatePlayer1 ignores it when
// reached, so the previous fighter stays on show.
void CareerSelection::TakeOwnedFighter(engine::GameObject& copy) {
  if (auto* record = copy.GetComponent<FighterStats>()) record->Weight_Classes();
  Light_Weight_list.push_back(&copy);
}

void CareerSelection::Start() {
  // From counter 0: the left swipe shows the last, the right one wraps to the first.
  Player1SwipeL();
  Player1SwipeR();
}

// Gives the live list, not a copy, and null for a class outside 0 to 2, which Move takes as
// nothing to do.
std::vector<engine::Ref<engine::GameObject>>* CareerSelection::List(std::int32_t weightClass) {
  switch (weightClass) {
    case 0:
      return &Light_Weight_list;
    case 1:
      return &Middle_Weight_list;
    case 2:
      return &Heavy_Weight_list;
    default:
      return nullptr;
  }
}

void CareerSelection::Move(std::int32_t weightClass, int step) {
  auto* list = List(weightClass);
  if (list == nullptr) return;
  if (list->empty()) {
    engine::Log::WarningOnce("CareerSelection.empty", "The career picker's class list is empty");
    return;
  }
  // With five entries, 4 + 1 wraps to 0 and 0 - 1 wraps to 4. The counter is shared by the three
  // classes, so it may lie past the end of the new list; that also gives 0.
  const auto last = static_cast<std::int32_t>(list->size()) - 1;
  Player1Counter += step;
  if (Player1Counter < 0) Player1Counter = last;
  if (Player1Counter > last) Player1Counter = 0;
  CreatePlayer1((*list)[static_cast<std::size_t>(Player1Counter)].Get(), Player1GO.Get());
}

void CareerSelection::Check_WeightClass_Left(std::int32_t weightClass) {
  Move(weightClass, -1);
}

void CareerSelection::Check_WeightClass_Right(std::int32_t weightClass) {
  Move(weightClass, 1);
}

// Check_WeightClass_Left alone changes the fighter without recalculating boosts; this adds that
// step.
void CareerSelection::Player1SwipeL() {
  Check_WeightClass_Left(WeightClass_Counter);
  RefreshBoosts();
}

void CareerSelection::Player1SwipeR() {
  Check_WeightClass_Right(WeightClass_Counter);
  RefreshBoosts();
}

void CareerSelection::SwipeL_WeightClass_player1() {
  // Class 0 goes left to 2. The swipe that follows also moves the counter on by one, so the new
  // class opens at the next index, or at its first fighter when that is past the end.
  WeightClass_Counter = WeightClass_Counter - 1 < 0 ? 2 : WeightClass_Counter - 1;
  Player1SwipeR();
}

void CareerSelection::SwipeR_WeightClass_player1() {
  WeightClass_Counter = WeightClass_Counter + 1 > 2 ? 0 : WeightClass_Counter + 1;
  Player1SwipeR();
}

void CareerSelection::CheckGameMode(const std::string& mode) {
  if (mode == "QuickFight") {
    // Stepping back and forward lands on index 8 again when the list has nine or more fighters. A
    // shorter list wraps on the way: with five, 7 becomes 0 and the second swipe shows index 1.
    Player1Counter = 8;
    Player1SwipeL();
    Player1SwipeR();
    return;
  }
  if (mode == "Career") {
    Player1SwipeL();
    return;
  }
  const char* entry = mode == "LW_Challenge"       ? "MY_Challange_Lightweight.txt?tag=Name"
                      : mode == "MW_Challenge"     ? "MY_Challange_Middleweight.txt?tag=Name"
                      : mode == "HW_Challenge"     ? "MY_Challange_Heavyweight.txt?tag=Name"
                      : mode == "Rumble_Challenge" ? "MY_Challange_Rumble.txt?tag=Name"
                                                   : nullptr;
  if (entry == nullptr) return;
  const std::string name = Stores::Saves().LoadString(entry).ValueOr("");
  engine::GameObject* templ = name.empty() ? nullptr : GameContent::LoadTemplate("Fighters/" + name);
  // Checked before the old copy is destroyed, so a bad entry leaves the present fighter on show.
  if (templ == nullptr || templ->GetComponent<FighterStats>() == nullptr) {
    engine::Log::Warning("The {0} entry names no fighter", mode);
    return;
  }
  // The template's own values, no save file applied.
  if (shownTemplate_ != nullptr) engine::Object::Destroy(shownTemplate_);
  // This object owns the copy and destroys it when the next challenge replaces it. The copy stays
  // inactive because it serves as the source of the record, while FighterModel::Show provides what
  // is seen.
  shownTemplate_ = GameContent::CopyTemplate(templ);
  shownTemplate_->SetActive(false);
  CreatePlayer1(shownTemplate_, Player1GO.Get());
  RefreshBoosts();
}

void CareerSelection::CreatePlayer1(engine::GameObject* fighter, engine::GameObject* holder) {
  FighterStats* record = fighter != nullptr ? fighter->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) return;
  const float holderScale = record->Height * HolderScalePerHeight;
  if (holder != nullptr) holder->GetTransform().SetLocalScale({holderScale, holderScale, holderScale});
  Script_Prefab_Player1 = record;
  FighterCard::ShowStats(
      {Player1Health, Player1Stamina, Player1Power, Player1Defence, Player1Speed, Player1TotalStrength}, *record,
      static_cast<float>(RosterServices::PermanentBoost(record->Name)), 0.0f, "0");
  Show(Player1Country, record->CountryName);
  // Fighting_Style runs before its string is read, as Weight_Classes does further down; keep each
  // call ahead of the display it feeds.
  record->Fighting_Style();
  Show(Player1Style, record->FightinStyle_String);
  Show(Player1Name, record->ShownName);
  Show(Player1SurName, record->Surname);
  // With no country the flag image keeps its previous sprite.
  if (!record->CountryName.empty()) ShowSprite(Player1FlagImage, "Flags/" + record->CountryName);
  auto stage = Stores::Saves().LoadInt(CareerStageSwiping::CareerFile(record->Name) + "?tag=CareerStage");
  Show(CareerStage, stage ? std::to_string(stage.Value()) : "1");
  record->Weight_Classes();
  ShowSprite(Player1WeightClassImage, "Weights/" + record->WeightClassString);
  ShowSprite(Player1_WeightClassImage, "Weights/" + record->WeightClassString);
  // The model's own scale follows the screen's aspect, whatever the holder's.
  const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  // A 16:9 screen gives 1.778 * 16.875 = 30. Dividing by the holder's scale below cancels that
  // scale: a height of 182.5 makes the holder about 30, so the model gets about 1. A height of 0
  // skips the division.
  const float modelScale = aspect * ModelScalePerAspect;
  FighterModel::Show(*record, holder, PreviousPlayer1GO,
                     FighterModel::Selection("Animators/SelectionAnimP1", FighterLook::SelectionLook(),
                                             holderScale > 0.0f ? modelScale / holderScale : modelScale));
  // Merely showing a fighter selects it; the early return for a missing record leaves the earlier
  // choice stored.
  Stores::Prefs().SetString("Player1", record->Name);
}

void CareerSelection::ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record,
                                     engine::GameObject* model) {
  FighterLook::ChangeTextures(body, record, model, FighterLook::SelectionLook());
}

void CareerSelection::RefreshBoosts() {
  engine::GameObject* object = RecalcBoosts.Get();
  if (Boosts* boosts = object != nullptr ? object->GetComponent<Boosts>() : nullptr) boosts->CalcAndShow_Boosts();
}

FighterStats* CareerSelection::ShownFighterRecord() const {
  return Script_Prefab_Player1.Get();
}

}  // namespace game
