/*
 * Drives a shop screen where paging through fighters, styles and moves redraws what depends on
 * them. CreatePlayer1 makes a fighter current, then goes through StepStyle for an own fighter or
 * Show_Custom_Fighter_Btns for another, and either path finishes by pressing move 0, which draws
 * that move's level, price and bars. The fighter, style and slot counters are shared by these
 * steps, so the current record must be set before levels or ownership are looked up. Both
 * purchases check the wallet, record the gain and then charge. Do_Not_Perform_The_Move is a
 * one-shot flag that keeps presses made by code from animating the model.
 */
#include "game/customization/Moves_Custom.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/render/Sprite.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterModel.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/GameContent.h"
#include "game/common/MoveLevels.h"
#include "game/common/Moves.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/StyleOwnership.h"
#include "game/common/Transcript.h"
#include "game/common/UI_Sequence.h"
#include "game/common/Wallets.h"
#include "game/customization/CreationPurchase.h"
#include "game/customization/CustomFighterFile.h"
#include "game/economy/GlobalExpScript.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/roster/LoadCustomPlayers.h"

namespace game {

namespace {

using engine::GameObject;

constexpr const char* kCareerFighterKey = "Current_Career_Fighter";
constexpr const char* kMultiplayerFighter = "My_Multiplayer_Fighter";
// About 0.68, the tint of the move slots that are not selected; the selected one is drawn at full
// white.
constexpr float kGrey = 174.0f / 255.0f;

// Like the helpers below, this takes an unset reference as nothing to do, so a screen lacking one
// widget still carries out the rest of the calling method.
void SetActive(const engine::Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

// The clamp matters for combo moves: a share of 1.5 is drawn as a full bar.
void Fill(const engine::Ref<engine::Image>& image, float amount) {
  if (engine::Image* i = image.Get()) i->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

// The display format "0": halves away from zero.
std::string Whole(float value) {
  return std::to_string(std::lround(value));
}

Moves* MoveOf(GameObject* object) {
  return object != nullptr ? object->GetComponent<Moves>() : nullptr;
}

// One flag out of the four is enough. The answer decides in CreatePlayer1 whether styles can be
// paged and bought or the fighter shows its fixed roster list.
bool IsOwnFighter(const FighterStats& r) {
  return r.Your_Customize_Fighter_LW || r.Your_Customize_Fighter_MW || r.Your_Customize_Fighter_HW ||
         r.Your_Customize_Fighter_Multiplayer;
}

engine::Animator* AnimatorOf(const engine::Ref<GameObject>& object) {
  GameObject* o = object.Get();
  return o != nullptr ? o->GetComponent<engine::Animator>() : nullptr;
}

// A stand-up or ground tab: whether its button reacts, white or grey.
void Tab(const engine::Ref<GameObject>& object, bool reacts, bool white) {
  GameObject* o = object.Get();
  if (o == nullptr) return;
  if (auto* button = o->GetComponent<engine::Button>()) button->SetInteractable(reacts);
  const float c = white ? 1.0f : 0.5f;
  if (auto* image = o->GetComponent<engine::Image>()) image->SetColor({c, c, c, 1});
}

}  // namespace

const std::vector<Moves_Custom::BasicMove>& Moves_Custom::BasicMoves() {
  // The numbers index All_Moves, so they depend on the order in which LoadAllTemplates hands over
  // the move templates. A style text that is not listed here gets no basic move.
  static const std::vector<BasicMove> table{
      {"K1", 0},        {"KICKBOXING", 0},        {"KICKBOXING BRAWL", 0},  {"KICKBOXING ORIGINS", 0},
      {"MUAY THAI", 1}, {"MUAY THAI EXTREME", 1}, {"MUAY THAI ORIGINS", 1}, {"MUAY THAI TRADITIONAL", 1},
      {"WUSHU", 1},     {"CAPOEIRA", 1},
  };
  return table;
}

// Moves with these exact names have no level: their label and damage stay blank, the upgrade
// widgets are hidden and UpgradeMove refuses them.
bool Moves_Custom::IsClinchMove(const std::string& name) {
  return name == "Clinch" || name == "Knee Clinch";
}

// ---- opening ----

void Moves_Custom::Start() {
  if (!Multiplayerbool) {
    if (LoadCustomPlayers* loader = GetComponent<LoadCustomPlayers>()) {
      AllAvaibleFighters = loader->All_MY_Avaible_CustomFighters;
    }
    for (const engine::Ref<GameObject>& fighter : AllAvaibleFighters) {
      FighterStats* record = fighter ? fighter->GetComponent<FighterStats>() : nullptr;
      if (record == nullptr) continue;
      // Runs before WeightClassString is read below, the same order CreatePlayer1 keeps.
      record->Weight_Classes();
      // Middleweights go into the same list as lightweights, so both are paged under weight-class
      // counter 0. A record without QuickFight is left out.
      if (record->QuickFight &&
          (record->WeightClassString == "Lightweight" || record->WeightClassString == "Middleweight")) {
        Light_Weight_list.push_back(fighter);
      }
    }
    // With one fighter a swipe would wrap back to the same one, so both arrows go.
    if (Light_Weight_list.size() == 1) {
      SetActive(SwipePlayerBtnL, false);
      SetActive(SwipePlayerBtnR, false);
    }
  }

  // The two vectors grow together: picture j belongs to move j. SetSlotPicture and the level cache
  // rely on this shared index, so a move must not be added to one vector alone.
  for (GameObject* move : GameContent::LoadAllTemplates("MovesPrefab")) {
    All_Moves.push_back(move);
    All_Move_Images.push_back(GameContent::LoadSprite("MoveSprites/" + move->Name()));
  }

  if (!Multiplayerbool) {
    const std::string wanted = Stores::Prefs().GetString(kCareerFighterKey, "");
    GameObject* templ = wanted.empty() ? nullptr : GameContent::LoadTemplate("Fighters/" + wanted);
    const FighterStats* career = templ != nullptr ? templ->GetComponent<FighterStats>() : nullptr;
    bool found = false;
    // The lists are searched in the order 0, 1, 2 and the first record with the career fighter's
    // name wins. Without a career template the loop does not run and the fallback below takes the
    // first entry of the light list.
    for (std::int32_t list = 0; career != nullptr && list < 3 && !found; ++list) {
      std::vector<engine::Ref<GameObject>>& fighters = *ListOf(list);
      for (std::size_t i = 0; i < fighters.size(); ++i) {
        const FighterStats* record = fighters[i] ? fighters[i]->GetComponent<FighterStats>() : nullptr;
        if (record == nullptr || record->Name != career->Name) continue;
        // The fighter comes before ChangeWeightClass, because that call presses move 0 and needs
        // the current record to find the move list and its level.
        CreatePlayer1(fighters[i].Get(), Player1GO.Get());
        Player1Counter = static_cast<std::int32_t>(i);
        ++Career_Fist_Time_Int;
        ChangeWeightClass(list);
        found = true;
        break;
      }
    }
    if (!found && !Light_Weight_list.empty()) {
      CreatePlayer1(Light_Weight_list.front().Get(), Player1GO.Get());
      Player1Counter = 0;
    }
  } else {
    GameObject* templ = GameContent::LoadTemplate(std::string("Fighters/") + kMultiplayerFighter);
    if (templ != nullptr && templ->GetComponent<FighterStats>() != nullptr) {
      // The saved values are read into a copy, which leaves the loaded template as it was, and
      // before CreatePlayer1, which draws from the record.
      GameObject* fighter = GameContent::CopyTemplate(templ);
      fighter->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
      FighterSaveFile::Read(*fighter->GetComponent<FighterStats>(), kMultiplayerFighter);
      AllAvaibleFighters.push_back(fighter);
      CreatePlayer1(fighter, Player1GO.Get());
    } else {
      engine::Log::Error("Moves: no template Fighters/{0}; the shop shows no fighter", kMultiplayerFighter);
    }
  }

  RefreshOwnership();
  RebuildLevels();
  // One step left and one right end on the same fighter: from index 1 of 3 the counter goes to 0
  // and back to 1, from index 0 to 2 and back to 0. Each step rebuilds the display.
  Player1SwipeL();
  Player1SwipeR();
}

// ---- fighters ----

std::vector<engine::Ref<GameObject>>* Moves_Custom::ListOf(std::int32_t counter) {
  // The pointer refers to the member list itself, not a copy. A counter outside 0 to 2 gives null,
  // which StepFighter checks; Start passes just 0 to 2.
  switch (counter) {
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

std::string Moves_Custom::FighterName() const {
  const FighterStats* record = Script_Prefab_Player1.Get();
  return record != nullptr ? record->Name : std::string();
}

void Moves_Custom::Player1SwipeL() {
  StepFighter(-1);
}

void Moves_Custom::Player1SwipeR() {
  StepFighter(1);
}

void Moves_Custom::StepFighter(int step) {
  std::vector<engine::Ref<GameObject>>* list = ListOf(WeightClass_Counter);
  if (list == nullptr || list->empty()) return;
  const auto count = static_cast<std::int32_t>(list->size());
  Player1Counter += step;
  // With 3 fighters, a step left from 0 lands on 2 and a step right from 2 lands on 0. The tests
  // also catch a counter left over from a longer list: 4 in a list of 2 becomes 0 on a step right.
  if (Player1Counter < 0) Player1Counter = count - 1;
  if (Player1Counter >= count) Player1Counter = 0;
  CreatePlayer1((*list)[static_cast<std::size_t>(Player1Counter)].Get(), Player1GO.Get());
  // On the ground tab the extra press of move 0 is left out. The flag is raised first so that
  // paging does not make the model strike.
  if (!GroundBool) {
    Do_Not_Perform_The_Move = true;
    Move_StandUp_Btn_Pressed(0);
  }
}

void Moves_Custom::ChangeWeightClass(std::int32_t n) {
  // Changing the class neither swaps the fighter nor resets Player1Counter; the next swipe picks
  // from the new list.
  WeightClass_Counter = n;
  for (std::size_t i = 0; i < Weight_Clasees_image.size(); ++i) {
    if (engine::Image* image = Weight_Clasees_image[i].Get()) {
      image->SetColor(static_cast<std::int32_t>(i) == n ? engine::Color{1, 1, 1, 1}
                                                        : engine::Color{0.5f, 0.5f, 0.5f, 1});
    }
  }
  if (!GroundBool) {
    Do_Not_Perform_The_Move = true;
    Move_StandUp_Btn_Pressed(0);
  }
}

void Moves_Custom::CreatePlayer1(GameObject* fighter, GameObject* stand) {
  FighterStats* record = fighter != nullptr ? fighter->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) return;
  // Set before the rest because FighterName, RefreshOwnership, RebuildLevels and WriteStyle all go
  // through this reference. The preference written next is what Start searches for at the next
  // ordinary opening.
  Script_Prefab_Player1 = record;
  Stores::Prefs().SetString(kCareerFighterKey, record->Name);

  SetText(Player1Country, record->CountryName);
  SetText(Player1Name, record->ShownName);
  SetText(Player1SurName, record->Surname);
  if (engine::Image* flag = Player1FlagImage.Get())
    flag->SetSprite(GameContent::LoadSprite("Flags/" + record->CountryName));
  record->Weight_Classes();
  if (engine::Image* weight = Player1WeightClassImage.Get()) {
    weight->SetSprite(GameContent::LoadSprite("Weights/" + record->WeightClassString));
  }
  record->Fighting_Style();
  record->CalcAvaiblePunches();

  if (IsOwnFighter(*record)) {
    MY_OwnFighters_Bool = true;
    SetActive(Swipe_StyleBtnL, true);
    SetActive(Swipe_StyleBtnR, true);
    const std::string saved = CustomFighterFile::ReadString(record->Name, "fightingStyle").value_or("");
    // Must run before SwipeStyleL: StepStyle reads Unlocked to choose between saving the style and
    // showing it as locked, and the flags may still describe another fighter.
    RefreshOwnership();
    // Points the counter at the middle list, which Start does not fill. While that list is empty
    // StepFighter returns at once and the online fighter stays on the stand.
    if (Multiplayerbool) WeightClass_Counter = 1;
    for (std::size_t i = 0; i < AllStyles.size(); ++i) {
      const Fighting_Styles* style = StyleAt(static_cast<std::int32_t>(i));
      // One too high on purpose, since SwipeStyleL below steps back by one. A saved style at index
      // 2 sets 3 and is shown at 2; the last index sets the counter to the list size, and the step
      // makes it valid again.
      if (style != nullptr && style->FightingStyle == saved) StyleCounterInt = static_cast<std::int32_t>(i) + 1;
    }
    ShowStyleTexts(saved);
    SwipeStyleL();
  } else {
    // Unlocked lives on style objects shared by all fighters, so what an own fighter left there is
    // cleared. RefreshOwnership fills it in again for the next own fighter.
    for (std::size_t i = 0; i < AllStyles.size(); ++i) {
      if (Fighting_Styles* style = StyleAt(static_cast<std::int32_t>(i))) style->Unlocked = false;
    }
    if (engine::Image* frame = ShowUnlockBorderGO.Get()) frame->GetGameObject().SetActive(false);
    SetActive(Bloacked_BorderGO, false);
    MY_OwnFighters_Bool = false;
    SetActive(Swipe_StyleBtnL, false);
    SetActive(Swipe_StyleBtnR, false);
    SetText(Player1Style, record->FightinStyle_String);
    Show_Custom_Fighter_Btns();
  }

  record->Weight_Classes();
  FighterModel::Options options;
  options.controller = "NewBoxerAC 1";
  options.look = FighterLook::SelectionLook();
  options.look.monsterTextures = false;
  options.look.shorts = false;
  options.look.prisonGloves = false;
  options.look.modeGloves = false;
  options.look.faceAndSlimShapes = false;
  // The stand grows in proportion to the fighter's height: a Height of 73 gives about 4.8, used on
  // all three axes so the shape is not distorted.
  const float standScale = static_cast<float>(record->Height) * 0.06575342f;
  options.holderScale = engine::Vector3{standScale, standScale, standScale};
  options.modelScale = FighterModel::ScreenAspect() * 6.75f;
  options.worldScale = true;
  FighterModel::Show(*record, stand, PreviousPlayer1GO, options);
  // Set after Show, so that it reaches the model PreviousPlayer1GO then refers to. Paging styles
  // later replaces the value with the style's idleStyle.
  if (engine::Animator* animator = AnimatorOf(PreviousPlayer1GO)) animator->SetFloat("IdleFloat", 1.0f);
}

// ---- styles ----

Fighting_Styles* Moves_Custom::StyleAt(std::int32_t index) const {
  // Returns null for an index outside the list, an empty entry or an object without the component,
  // so callers test the pointer alone.
  if (index < 0 || static_cast<std::size_t>(index) >= AllStyles.size()) return nullptr;
  GameObject* object = AllStyles[static_cast<std::size_t>(index)].Get();
  return object != nullptr ? object->GetComponent<Fighting_Styles>() : nullptr;
}

void Moves_Custom::RefreshOwnership() {
  const std::string name = FighterName();
  const auto variant = Multiplayerbool ? StyleOwnership::Variant::Multiplayer : StyleOwnership::Variant::Ordinary;
  for (std::size_t i = 0; i < AllStyles.size(); ++i) {
    if (Fighting_Styles* style = StyleAt(static_cast<std::int32_t>(i))) {
      // The flag holds for the current fighter and the current variant only, so it has to be
      // recomputed when either changes. With no current fighter the styles count as locked.
      style->Unlocked = !name.empty() && StyleOwnership::Owns(name, *style, variant);
    }
  }
}

void Moves_Custom::ShowStyleTexts(const std::string& text) {
  SetText(Player1Style, text);
  SetText(Fighting_Style_Text, text);
}

void Moves_Custom::SwipeStyleL() {
  StepStyle(-1);
}

void Moves_Custom::SwipeStyleR() {
  StepStyle(1);
}

void Moves_Custom::WriteStyle(const Fighting_Styles& style) {
  FighterStats* record = Script_Prefab_Player1.Get();
  if (record == nullptr) return;
  // The carousel position doubles as the enum value, so the first eight styles must stand in enum
  // order: position 3 is saved as 3. From position 8 on, the record's present number is kept.
  const std::int32_t value =
      StyleCounterInt >= 0 && StyleCounterInt <= 7 ? StyleCounterInt : static_cast<std::int32_t>(record->fightingStyle);
  CustomFighterFile::Write(record->Name, "fightingStyle", style.FightingStyle);
  CustomFighterFile::Write(record->Name, "fightingStyleInt", value);
  record->fightingStyle = static_cast<FighterStats::FightingStyle>(value);
}

void Moves_Custom::StepStyle(int step) {
  // A roster fighter has no style to choose, so the call just redraws its own move list.
  if (!MY_OwnFighters_Bool) {
    Show_Custom_Fighter_Btns();
    return;
  }
  Do_Not_Perform_The_Move = true;
  const auto count = static_cast<std::int32_t>(AllStyles.size());
  if (count == 0) return;
  // The carousel wraps at both ends whatever the weight-class counter.
  StyleCounterInt += step;
  if (StyleCounterInt < 0) StyleCounterInt = count - 1;
  if (StyleCounterInt >= count) StyleCounterInt = 0;
  Fighting_Styles* style = ShownStyle();
  if (style == nullptr) return;

  if (style->Unlocked) {
    SetActive(Bloacked_BorderGO, false);
    if (engine::Image* frame = ShowUnlockBorderGO.Get()) frame->GetGameObject().SetActive(false);
    // There is no confirm step: paging across three owned styles writes the fighter's file three
    // times, and the last one shown stays chosen.
    WriteStyle(*style);
  } else {
    if (engine::Image* frame = ShowUnlockBorderGO.Get()) {
      frame->GetGameObject().SetActive(true);
      const auto index = static_cast<std::size_t>(StyleCounterInt);
      frame->SetSprite(index < ALL_Styles_Images.size() ? ALL_Styles_Images[index] : nullptr);
    }
    // The amount is in Silver, whatever the widget's name suggests; Buy_New_Style charges the same
    // SilverPrice.
    SetText(GoldPriceText, std::to_string(style->SilverPrice));
    SetActive(Bloacked_BorderGO, true);
    SetActive(GOld_Price_GeneralGO, true);
    // A purchase leaves the stamp visible and the buy button hidden. A locked style needs the
    // reverse, so both are put back here.
    if (engine::Animator* stamp = AnimatorOf(Hired_Sequence)) stamp->Play("New State");
    SetActive(Hired_Sequence, false);
    SetActive(HiredBtnGO, true);
  }
  // Slots are first hidden and then shown again up to the style's move count, so a style of 5
  // moves after one of 7 leaves no stale buttons.
  for (const engine::Ref<engine::Image>& slot : All_StandUp_Btns) {
    if (slot) slot->GetGameObject().SetActive(false);
  }
  // Rebuilt before the labels below read it, so that they show this fighter's levels.
  RebuildLevels();
  const std::size_t shown = std::min(style->Standup_List.size(), All_StandUp_Btns.size());
  for (std::size_t i = 0; i < shown; ++i) {
    if (All_StandUp_Btns[i]) All_StandUp_Btns[i]->GetGameObject().SetActive(true);
    // Slot i follows the style's list while j follows All_Moves, where the levels and pictures are
    // kept. A move not found there leaves the slot's label and picture unchanged.
    const std::size_t j = IndexOfMove(style->Standup_List[i].Get());
    if (j < All_Moves.size()) {
      SetLevelLabel(i, std::to_string(All_Moves_Level_int[j]));
      SetSlotPicture(i, j);
    }
  }
  // A closing clinch move loses its level label. The size test makes sure the last visible slot
  // really holds the list's last move: with 8 moves and 6 slots, slot 5 shows another move and
  // keeps its number.
  if (!style->Standup_List.empty() && shown > 0) {
    const Moves* last = MoveOf(style->Standup_List.back().Get());
    if (last != nullptr && IsClinchMove(last->Name) && shown == style->Standup_List.size()) {
      SetLevelLabel(shown - 1, "");
    }
  }
  ShowStyleTexts(style->FightingStyle);
  if (engine::Animator* animator = AnimatorOf(PreviousPlayer1GO)) {
    animator->SetFloat("IdleFloat", static_cast<float>(style->idleStyle));
  }
  Move_StandUp_Btn_Pressed(0);
}

std::string Moves_Custom::BalancesText() const {
  return "Gold " + std::to_string(Wallets::Read("Gold")) + ", Silver " + std::to_string(Wallets::Read("Silver"));
}

// The common way out of a refused purchase: the reason and both balances go to the transcript,
// then the sound plays. It changes no wallet.
void Moves_Custom::Beep(const std::string& why) {
  Transcript::Current().Add("Moves: " + why + " (" + BalancesText() + ")");
  CreationPurchase::Play(BeepSoundGO.Get());
}

void Moves_Custom::Buy_New_Style() {
  Fighting_Styles* style = ShownStyle();
  // A style already unlocked is ignored, so a second press after a purchase does not charge again
  // once RefreshOwnership has run.
  if (style == nullptr || !MY_OwnFighters_Bool || style->Unlocked) return;
  const std::int32_t price = style->SilverPrice;
  // Having exactly the price is enough: 500 Silver buys a style costing 500.
  if (Wallets::Read("Silver") < price) {
    Beep("style " + style->FightingStyle + " refused, it costs " + std::to_string(price) + " Silver");
    return;
  }
  const std::string name = FighterName();
  const auto variant = Multiplayerbool ? StyleOwnership::Variant::Multiplayer : StyleOwnership::Variant::Ordinary;
  // The ownership first: a refused write takes no Silver.
  if (!StyleOwnership::Record(name, *style, variant)) {
    Beep("style " + style->FightingStyle + " could not be recorded");
    return;
  }
  SetActive(GOld_Price_GeneralGO, false);
  SetActive(Hired_Sequence, true);
  if (engine::Animator* stamp = AnimatorOf(Hired_Sequence)) stamp->Play("StamAnimation");
  SetActive(HiredBtnGO, false);
  SetActive(Bloacked_BorderGO, false);

  Wallets::Add("Silver", -static_cast<std::int64_t>(price));
  // The amount is 0 because the price has already been taken from the wallet above.
  if (GlobalExpScript* silver = GlobalSilverGo.Get()) silver->CalcSilver(0);
  CreationPurchase::Play(GetComponent<PlaySingleAudio>());
  StartRoutine(MovesSequence(0.0f));

  engine::Log::Info("Save: {0}", style->Name());
  // The bought style also becomes the fighter's chosen one. Unlocked is then read back through
  // StyleOwnership instead of being set by hand, so it reflects what was recorded.
  WriteStyle(*style);
  RefreshOwnership();
  for (std::size_t i = 0; i < AllStyles.size(); ++i) {
    if (const Fighting_Styles* s = StyleAt(static_cast<std::int32_t>(i))) {
      engine::Log::Info("{0}{1}", s->Unlocked ? "" : "Not owned: ", s->Name());
    }
  }
  Stores::Prefs().SetInt("_ChangedData", 1);
  Transcript::Current().Add("Moves: bought style " + style->FightingStyle + " for " + std::to_string(price) +
                            " Silver (" + BalancesText() + ")");
}

void Moves_Custom::ActivateStandup() {
  GroundBool = false;
  SetActive(GroundMovesGO, false);
  SetActive(StandupMovesGO, true);
  // The open tab's own button stops reacting and turns white; the other turns grey but can be
  // pressed.
  Tab(GroundBtnGO, true, false);
  Tab(StandupBtnGO, false, true);
}

void Moves_Custom::ActivateGround() {
  // While this is set, UpgradeMove does nothing, and StepFighter and ChangeWeightClass skip their
  // own press of move 0.
  GroundBool = true;
  SetActive(StandupMovesGO, false);
  Tab(StandupBtnGO, true, false);
  Tab(GroundBtnGO, false, true);
  SetActive(Clinch_Btn_GO, false);
}

// ---- moves ----

std::size_t Moves_Custom::IndexOfMove(const GameObject* move) const {
  for (std::size_t j = 0; j < All_Moves.size(); ++j) {
    if (All_Moves[j].Get() == move) return j;
  }
  // The list size stands for "not found", so callers must compare the result with All_Moves.size()
  // before indexing. The match is by object identity, not by name.
  return All_Moves.size();
}

void Moves_Custom::SetLevelLabel(std::size_t slot, const std::string& text) {
  if (slot < All_Moves_LevelText.size()) SetText(All_Moves_LevelText[slot], text);
}

void Moves_Custom::SetSlotPicture(std::size_t slot, std::size_t moveIndex) {
  if (slot >= All_StandUp_Btns.size() || moveIndex >= All_Move_Images.size()) return;
  if (engine::Image* image = All_StandUp_Btns[slot].Get()) image->SetSprite(All_Move_Images[moveIndex]);
}

void Moves_Custom::RebuildLevels() {
  All_Moves_Level_int.clear();
  const std::string name = FighterName();
  for (const engine::Ref<GameObject>& object : All_Moves) {
    const Moves* move = MoveOf(object.Get());
    // Unusable entries still get a 1, which keeps level j in line with move j. The same 1 is used
    // while no fighter is current.
    All_Moves_Level_int.push_back(move != nullptr && !name.empty() ? MoveLevels::LevelOrOne(name, move->Name) : 1);
  }
}

std::vector<GameObject*> Moves_Custom::FighterMoveList() const {
  std::vector<GameObject*> list;
  if (MY_OwnFighters_Bool) {
    if (const Fighting_Styles* style = ShownStyle()) {
      // Empty entries are kept as null, because a position in this list is also the button's slot
      // number. Callers test the pointer through MoveOf.
      for (const engine::Ref<GameObject>& move : style->Standup_List) list.push_back(move.Get());
    }
  } else {
    for (const engine::Ref<GameObject>& move : All_CustomStyles) list.push_back(move.Get());
  }
  return list;
}

void Moves_Custom::Show_Custom_Fighter_Btns() {
  FighterStats* record = Script_Prefab_Player1.Get();
  All_CustomStyles.clear();
  CounterInt = 0;
  RebuildLevels();
  if (record == nullptr) return;
  auto addSupers = [&](const std::vector<std::int32_t>& ids) {
    // The outer loop runs over All_Moves, so the slots follow template order, not the order of the
    // ids. For ids 7 and 3, a move with Attack_Int 3 at position 2 comes before one with 7 at
    // position 5. An id listed twice takes two slots.
    for (std::size_t j = 0; j < All_Moves.size(); ++j) {
      const Moves* move = MoveOf(All_Moves[j].Get());
      if (move == nullptr) continue;
      for (std::int32_t id : ids) {
        if (id != move->Attack_Int) continue;
        All_CustomStyles.push_back(All_Moves[j]);
        const auto slot = static_cast<std::size_t>(CounterInt);
        SetLevelLabel(slot, std::to_string(All_Moves_Level_int[j]));
        SetSlotPicture(slot, j);
        ++CounterInt;
      }
    }
  };
  addSupers(record->SuperPunchesList);
  addSupers(record->SuperKicksList);
  // Runs before FightinStyle_String is compared with the table and shown.
  record->Fighting_Style();
  for (const BasicMove& basic : BasicMoves()) {
    if (record->FightinStyle_String != basic.styleText || basic.position >= All_Moves.size()) continue;
    All_CustomStyles.push_back(All_Moves[basic.position]);
    // CounterInt equals the number of super moves here, so with 4 of them the basic move takes
    // slot 4. Its label is blank at this point.
    SetLevelLabel(static_cast<std::size_t>(CounterInt), "");
    SetSlotPicture(static_cast<std::size_t>(CounterInt), basic.position);
    break;
  }
  // With 8 slots, 3 moves light slots 0 to 2, while 8 or more moves light slots 0 to 6.
  for (std::size_t i = 0; i < All_StandUp_Btns.size(); ++i) {
    if (!All_StandUp_Btns[i]) continue;
    // The last slot never shows a roster fighter's move.
    All_StandUp_Btns[i]->GetGameObject().SetActive(i < All_CustomStyles.size() && i + 1 < All_StandUp_Btns.size());
  }
  ShowStyleTexts(record->FightinStyle_String);
  Do_Not_Perform_The_Move = true;
  Move_StandUp_Btn_Pressed(0);
}

void Moves_Custom::ShowUpgrade(std::int32_t level) {
  // Exactly one of the two widgets is shown, the button below the top level and the notice from it
  // on. Clinch moves bypass this method, since they need neither.
  const bool more = level < MoveLevels::MaxLevel;
  SetActive(UpgradeBtnGO, more);
  SetActive(Max_Upgrade_GO, !more);
}

void Moves_Custom::DrawMove(const Moves& move, std::int32_t level) {
  const FighterStats* record = Script_Prefab_Player1.Get();
  const float power = record != nullptr ? record->Power : 0.0f;
  const float speed = record != nullptr ? record->Speed : 0.0f;
  const float damage = MoveLevels::ShownDamage(move.BaseDamage, power, speed, level);
  // The label goes to the selected slot, so Selected_StandupBtn must be set before this method is
  // called.
  const auto n = static_cast<std::size_t>(Selected_StandupBtn);
  const bool clinch = IsClinchMove(move.Name);
  if (clinch) {
    SetText(Base_Damage_Text, "");
    SetLevelLabel(n, "");
  } else {
    SetText(Base_Damage_Text, Whole(damage) + (move.ComboBool ? ComboSuffix : ""));
    SetLevelLabel(n, std::to_string(level));
  }
  SetText(Move_Name_Text, move.Name);
  const float L = static_cast<float>(level);
  const float B = move.BaseDamage, E = move.EnergyCost, K = move.KnockoutValue;
  // A combo counts as three hits. With base damage 120 the full bar is 360 / 600 = 0.6, and at
  // level 5 the current bar is 0.6 / 10 * 5 = 0.3; at level 10 the two meet.
  const float r = (move.ComboBool ? 3.0f * B : B) / Max_Base_Damage;
  Fill(DamageBarMax, r);
  Fill(DamageBar, r / 10.0f * L);
  Fill(StaminaBarMax, E / Max_Base_StaminaCost);
  // Starts at half the full bar and gains a twentieth of it per level. A cost of 12 gives a full
  // bar of 0.4 and, at level 5, 0.2 + 0.1 = 0.3. The knockout bars follow the same pattern.
  Fill(StaminaBar, E * 0.5f / Max_Base_StaminaCost + E / Max_Base_StaminaCost / 20.0f * L);
  Fill(KnockoutBarMax, K / Max_KnockoutValueF);
  Fill(KnockoutBar, K * 0.5f / Max_KnockoutValueF + K / Max_KnockoutValueF / 20.0f * L);
  SetText(StaminaCostText, Whole(E * 0.5f + E / Max_Base_StaminaCost / 20.0f * L));
  SetText(KnockoutPotentialText, Whole(K * 0.5f + K / Max_KnockoutValueF / 20.0f * L));
  engine::Log::Info("Base Damage is {0}", damage);
}

void Moves_Custom::Move_StandUp_Btn_Pressed(std::int32_t n) {
  const std::vector<GameObject*> list = FighterMoveList();
  // The flag is read and cleared before the early returns, so a quiet press that finds no move
  // cannot silence the player's next one.
  const bool quiet = Do_Not_Perform_The_Move;
  Do_Not_Perform_The_Move = false;
  // A slot beyond the list is ignored and the earlier selection stays, which covers fighters with
  // an empty move list.
  if (n < 0 || static_cast<std::size_t>(n) >= list.size()) return;
  const Moves* move = MoveOf(list[static_cast<std::size_t>(n)]);
  if (move == nullptr) return;
  Selected_StandupBtn = n;
  for (const engine::Ref<engine::Image>& slot : All_StandUp_Btns) {
    if (slot) slot->SetColor({kGrey, kGrey, kGrey, 1});
  }
  if (!quiet) {
    if (engine::Animator* animator = AnimatorOf(PreviousPlayer1GO)) {
      // Starts the strike; Stop_Animation sets the value back to 0 shortly after, so that the
      // attack number does not stay set.
      animator->SetInteger("Attack", move->Attack_Int);
      StartRoutine(Stop_Animation());
    }
  }
  // Asked from MoveLevels by fighter and move name, not taken from the cached list, so the price
  // and bars do not depend on when that list was last rebuilt.
  const std::int32_t level = MoveLevels::LevelOrOne(FighterName(), move->Name);
  load_Level_Move_Int = level;
  SetText(GoldPrice_Move, std::to_string(MoveLevels::UpgradePrice(level)));
  const bool clinch = IsClinchMove(move->Name);
  SetActive(Clinch_Btn_GO, clinch);
  if (clinch) {
    SetActive(UpgradeBtnGO, false);
    SetActive(Max_Upgrade_GO, false);
  } else {
    ShowUpgrade(level);
  }
  DrawMove(*move, level);
  if (static_cast<std::size_t>(n) < All_StandUp_Btns.size()) {
    if (engine::Image* slot = All_StandUp_Btns[static_cast<std::size_t>(n)].Get()) slot->SetColor({1, 1, 1, 1});
  }
}

void Moves_Custom::UpgradeMove() {
  if (GroundBool) return;
  const std::vector<GameObject*> list = FighterMoveList();
  const auto n = static_cast<std::size_t>(Selected_StandupBtn);
  // The sign is tested on the original number, because the cast turns a negative selection into a
  // huge index.
  if (Selected_StandupBtn < 0 || n >= list.size()) {
    Beep("no move to upgrade");
    return;
  }
  const Moves* move = MoveOf(list[n]);
  if (move == nullptr) return;
  const std::int32_t gold = Wallets::Read("Gold");
  const std::int32_t level = MoveLevels::LevelOrOne(FighterName(), move->Name);
  load_Level_Move_Int = level;
  const std::int32_t price = MoveLevels::UpgradePrice(level);
  if (IsClinchMove(move->Name)) {
    Beep(move->Name + " has no level");
    return;
  }
  if (gold < price) {
    Beep(move->Name + " upgrade refused, it costs " + std::to_string(price) + " Gold");
    return;
  }
  // Stops a further raise, so a level at the maximum is neither rewritten nor charged.
  if (level >= MoveLevels::MaxLevel) {
    ShowUpgrade(level);
    Beep(move->Name + " is at the highest level");
    return;
  }
  const std::int32_t next = level + 1;
  // The level first: a refused write takes no Gold.
  if (!MoveLevels::SetLevel(FighterName(), move->Name, next)) {
    engine::Log::Error("Moves: the level of {0} could not be written; no Gold taken", move->Name);
    Beep(move->Name + " upgrade not recorded");
    return;
  }
  Wallets::Add("Gold", -static_cast<std::int64_t>(price));
  if (GlobalGoldScript* counter = GlobalGold_GO.Get()) counter->CalcGold(0);
  StartRoutine(MovesSequence(0.0f));
  ShowUpgrade(next);
  // Shows the price of the following step: after a raise from 3 to 4, the price for leaving level
  // 4.
  SetText(GoldPrice_Move, std::to_string(MoveLevels::UpgradePrice(next)));
  DrawMove(*move, next);
  if (n < AllBtns_Sequences.size()) {
    if (GameObject* flash = AllBtns_Sequences[n].Get()) {
      flash->SetActive(true);
      if (auto* sequence = flash->GetComponent<UI_Sequence>()) sequence->BlizzardFunc();
    }
  }
  // Brings the cached level in line with the one just recorded, without asking for the others
  // again.
  for (std::size_t j = 0; j < All_Moves.size() && j < All_Moves_Level_int.size(); ++j) {
    if (All_Moves[j].Get() == list[n]) All_Moves_Level_int[j] = next;
  }
  SetLevelLabel(n, std::to_string(next));
  CreationPurchase::Play(GetComponent<PlaySingleAudio>());
  Stores::Prefs().SetInt("_ChangedData", 1);
  Transcript::Current().Add("Moves: upgraded " + move->Name + " to level " + std::to_string(next) + " for " +
                            std::to_string(price) + " Gold (" + BalancesText() + ")");
}

engine::Routine Moves_Custom::MovesSequence(float waitTime) {
  // Being a routine, this does not hold up the purchase that starts it. The widget is shown for
  // one second after the wait.
  co_await engine::WaitForSeconds(waitTime);
  SetActive(movesSEQ, true);
  co_await engine::WaitForSeconds(1.0f);
  SetActive(movesSEQ, false);
}

engine::Routine Moves_Custom::Stop_Animation() {
  co_await engine::WaitForSeconds(0.65f);
  engine::Log::Info("RESET");
  // The animator is looked up after the wait, since the model may have been replaced in those 0.65
  // seconds; if there is none, nothing is reset.
  if (engine::Animator* animator = AnimatorOf(PreviousPlayer1GO)) animator->SetInteger("Attack", 0);
}

}  // namespace game
