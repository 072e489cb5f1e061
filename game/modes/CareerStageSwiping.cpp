/*
 * Builds, stores and displays a fighter's career ladder, a saved list of opponent names with a
 * stage counter marking progress. Load_On_Start reads the save, then First_Time_Career creates a
 * missing list or ExpandCareer lengthens a short one; both sort their fighters and end in
 * StoreList. For display, CheckCurrentStage picks the page and ActivateCurrentBtn paints it, in
 * that order, and the latter ends in Calc_If_Box, which can hold the player on a completed page
 * until its box is opened. StartFight records the chosen stage in preferences before changing
 * scene.
 */
#include "game/modes/CareerStageSwiping.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Wait.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/economy/LevelSystemCareer.h"
#include "game/economy/Unboxing.h"
#include "game/modes/LeagueSorting.h"
#include "game/shell/LoadLevel.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;
using FighterList = std::vector<Ref<GameObject>>;

// Null both for an unset reference and for an object without a record, so callers need one test
// for the two cases.
FighterStats* RecordOf(const Ref<GameObject>& fighter) {
  GameObject* object = fighter.Get();
  return object != nullptr ? object->GetComponent<FighterStats>() : nullptr;
}

// Stages count from 0, so the first opponent is stored under "Career_Opponent_Stage0", the tag
// that also tells whether a list exists.
std::string StageTag(std::int32_t stage) {
  return "Career_Opponent_Stage" + std::to_string(stage);
}

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* go = object.Get()) go->SetActive(active);
}

// The next entry of a list walked round and round.
const Ref<GameObject>& Cycled(const FighterList& list, std::int32_t& cursor) {
  // A cursor outside the list starts over at 0: with three entries, successive calls give 0, 1, 2,
  // 0. It is left one past the entry given. The result refers into the list itself, which must
  // hold at least one entry.
  if (cursor < 0 || cursor >= static_cast<std::int32_t>(list.size())) cursor = 0;
  return list[static_cast<std::size_t>(cursor++)];
}

}  // namespace

void CareerStageSwiping::RegisterMethods(engine::MethodTable& table) {
  table.Add("Load_On_Start", &CareerStageSwiping::Load_On_Start);
  table.Add("StartFight", &CareerStageSwiping::StartFight);
  table.Add("SwipeStageLeft", &CareerStageSwiping::SwipeStageLeft);
  table.Add("SwipeStageRight", &CareerStageSwiping::SwipeStageRight);
  table.Add("PressOnBox", &CareerStageSwiping::PressOnBox);
  table.Add("RefreshCareer", &CareerStageSwiping::RefreshCareer);
  table.Add("SimulateFight", &CareerStageSwiping::SimulateFight);
  table.Add("CheckCurrentStage", &CareerStageSwiping::CheckCurrentStage);
  table.Add("ActivateCurrentBtn", &CareerStageSwiping::ActivateCurrentBtn);
  table.Add("Calc_If_Box", &CareerStageSwiping::Calc_If_Box);
  table.Add("Calc_Classes", &CareerStageSwiping::Calc_Classes);
}

// Save addresses and box keys are built from this name, so going through this method keeps readers
// and writers on the same file, even while no fighter has been chosen.
std::string CareerStageSwiping::CareerFighter() {
  std::string fighter = Stores::Prefs().GetString("Current_Career_Fighter", "");
  return fighter.empty() ? "My_LW_Fighter" : fighter;
}

void CareerStageSwiping::Start() {
  Load_On_Start();
}

// SimulateFight runs this again, so it first clears what an earlier load left. The saved page is
// painted before the list is lengthened, and the XP gate is asked last, except on the early
// returns, which skip it.
void CareerStageSwiping::Load_On_Start() {
  ALL_Fighters.clear();
  ALL_Generic_Fighters.clear();
  All_Real_Guys.clear();
  All_Legendary_Guys.clear();
  All_Real_Guys_Sorted.clear();
  All_Legendary_Guys_Sorted.clear();
  CurrentStageCounter = 0;
  TotalPages = Pages;
  MaxStages = 0;
  PageCounter_Index = 0;
  CurrentBtnInt = 0;
  AvaibleBoxes = 0;
  const std::string fighter = CareerFighter();
  engine::SaveFileStore& saves = Stores::Saves();
  const std::string file = CareerFile(fighter);
  // The name comes from a preference and becomes part of a file name, so it is checked before any
  // address is built. On failure MaxStages stays 0, which keeps SwipeStageRight on the first page.
  if (!Stores::ValidSaveName(file)) {
    engine::Log::Error("No career for the fighter \"{0}\": the name cannot name a save file", fighter);
    return;
  }
  // One tag can stand for the whole list because StoreList writes all the tags in a single batch.
  if (!saves.Exists(Stores::Address(file, StageTag(0)))) {
    First_Time_Career(fighter);
    return;
  }
  MaxStages = Stages;
  if (auto stage = saves.LoadInt(Stores::Address(file, "CareerStage"))) CurrentStageCounter = stage.Value();
  // This sets the two page numbers that ActivateCurrentBtn compares, so it has to come first.
  CheckCurrentStage();
  ActivateCurrentBtn();
  // A list without its length (a restore sends none for an old list) counts its stage tags;
  // else a stale length would overwrite the whole list.
  if (auto length = saves.LoadInt(Stores::Address(file, "Career_Max_Stages"))) {
    LoadMaxStages = length.Value();
  } else {
    LoadMaxStages = CountStageTags(fighter);
  }
  Complete_LightWeightCareer.clear();
  // The arguments are how many stages to add and how many to keep. A stored list of full length or
  // more is left untouched.
  if (LoadMaxStages < MaxStages) ExpandCareer(fighter, MaxStages - LoadMaxStages, LoadMaxStages);
  if (LevelSystemCareer* gate = LSC.Get()) gate->CheckUnlockedXP();
}

// Counting stops at the first missing tag: with tags 0, 1, 2 and 4 stored the result is 3, and the
// stage after the hole is later replaced. The count never exceeds Stages.
std::int32_t CareerStageSwiping::CountStageTags(const std::string& fighter) {
  engine::SaveFileStore& saves = Stores::Saves();
  std::int32_t count = 0;
  while (count < Stages && saves.Exists(Stores::Address(CareerFile(fighter), StageTag(count)))) ++count;
  return count;
}

// A missing stage is stored as 0 at once, so later readers find a value. An existing stage is
// kept, which is why rebuilding the list does not cost the player progress.
void CareerStageSwiping::ReadStageAndShow(const std::string& fighter) {
  engine::SaveFileStore& saves = Stores::Saves();
  const std::string address = Stores::Address(CareerFile(fighter), "CareerStage");
  if (auto stage = saves.LoadInt(address)) {
    CurrentStageCounter = stage.Value();
  } else {
    CurrentStageCounter = 0;
    saves.Save(address, 0);
  }
  MaxStages = Stages;
  CheckCurrentStage();
  ActivateCurrentBtn();
}

bool CareerStageSwiping::CollectTiers(const std::string& fighter) {
  ALL_Fighters.clear();
  ALL_Generic_Fighters.clear();
  All_Real_Guys.clear();
  All_Legendary_Guys.clear();
  Complete_LightWeightCareer.clear();
  for (GameObject* templ : GameContent::LoadAllTemplates("Fighters")) ALL_Fighters.emplace_back(templ);
  GameObject* own = GameContent::LoadTemplate("Fighters/" + fighter);
  FighterStats* career = own != nullptr ? own->GetComponent<FighterStats>() : nullptr;
  if (career == nullptr) {
    engine::Log::Error("No career list for \"{0}\": no fighter template of that name", fighter);
    return false;
  }
  career->Weight_Classes();
  const std::string& ownClass = career->WeightClassString;
  // A pointer to member picks, once, which custom-fighter flag bars a record from the generic tier
  // in the loop below. It stays null for an unknown class, and that ends the build before anything
  // is stored.
  bool FighterStats::*genericFlag = nullptr;
  if (ownClass == "Lightweight") genericFlag = &FighterStats::Your_Customize_Fighter_LW;
  if (ownClass == "Middleweight") genericFlag = &FighterStats::Your_Customize_Fighter_MW;
  if (ownClass == "Heavyweight") genericFlag = &FighterStats::Your_Customize_Fighter_HW;
  if (genericFlag == nullptr) {
    engine::Log::Error("No career list for \"{0}\": its weight class \"{1}\" is none of the three", fighter, ownClass);
    return false;
  }
  for (const Ref<GameObject>& entry : ALL_Fighters) {
    FighterStats* record = RecordOf(entry);
    if (record == nullptr) continue;
    record->Weight_Classes();
    // Skips the career fighter by record name, so it does not become its own opponent.
    if (record->Not_In_Career || record->Name == career->Name) continue;
    const std::string& weight = record->WeightClassString;
    // The tiers are told apart by weight class and store flag: heavyweights outside the store are
    // generic, store lightweights are real, store middleweights are legendary. The career
    // fighter's own class affects just the generic flag; records matching no branch are left out.
    if (weight == "Heavyweight" && !record->Avaible_Store && !(record->*genericFlag)) {
      ALL_Generic_Fighters.push_back(entry);
    } else if (weight == "Lightweight" && record->Avaible_Store && !record->Your_Customize_Fighter_LW) {
      All_Real_Guys.push_back(entry);
    } else if (weight == "Middleweight" && record->Avaible_Store && !record->Your_Customize_Fighter_LW) {
      All_Legendary_Guys.push_back(entry);
    }
  }
  return true;
}

void CareerStageSwiping::ReplaceSelf(const std::string& fighter, bool onlyLightweight) {
  for (std::size_t i = 0; i < All_Real_Guys.size(); ++i) {
    const FighterStats* record = RecordOf(All_Real_Guys[i]);
    if (record == nullptr || record->Name != fighter) continue;
    All_Real_Guys.erase(All_Real_Guys.begin() + static_cast<std::ptrdiff_t>(i));
    // Erasing shifts the next entry into slot i, so i steps back to visit it. At i = 0 the
    // unsigned value wraps round and the loop's increment brings it back to 0.
    --i;
    auto add = [this](const Ref<GameObject>& standIn) {
      if (RecordOf(standIn) != nullptr) {
        All_Real_Guys.push_back(standIn);
      } else {
        engine::Log::Warning("The career ladder has no stand-by opponent set");
      }
    };
    if (onlyLightweight) {
      add(DummyFighter_LW);
      continue;
    }
    if (LightWeightBool) add(DummyFighter_LW);
    if (MiddleWeightBool) add(DummyFighter_MW);
    if (HeavyWeightBool) add(DummyFighter_HW);
  }
}

// The input is emptied once its sorted copy is taken, so later steps have to read the sorted list.
void CareerStageSwiping::SortInto(FighterList& input, FighterList& output) {
  output = LeagueSorting::Sorted(input);
  input.clear();
}

void CareerStageSwiping::SortFunction(FighterList& List_To_Sort_By_TotalStrength) {
  SortInto(List_To_Sort_By_TotalStrength, All_Real_Guys_Sorted);
}

void CareerStageSwiping::SortFunctionLegendary(FighterList& List_To_Sort_By_TotalStrength) {
  SortInto(List_To_Sort_By_TotalStrength, All_Legendary_Guys_Sorted);
}

void CareerStageSwiping::RandomizeGenerics() {
  const auto g = static_cast<std::int32_t>(ALL_Generic_Fighters.size());
  for (std::int32_t i = 0; i < g; ++i) {
    // Each slot swaps with itself or a later one, which shuffles in place without losing or
    // repeating an entry. The draw has to stop short of g, which is no valid index.
    const std::int32_t k = engine::Random::Range(i, g);
    std::swap(ALL_Generic_Fighters[static_cast<std::size_t>(i)], ALL_Generic_Fighters[static_cast<std::size_t>(k)]);
  }
  // AddCounter marks the next unused generic fighter, so a fresh shuffle starts a fresh round.
  AddCounter = 0;
}

void CareerStageSwiping::PlaceStages() {
  const auto n = static_cast<std::int32_t>(All_Real_Guys_Sorted.size());
  const auto g = static_cast<std::int32_t>(ALL_Generic_Fighters.size());
  const auto legendary = static_cast<std::int32_t>(All_Legendary_Guys_Sorted.size());
  // With n = 10, a is 40 and the cursor starts at 10 - 40 / 5 = 2. Below index 90 there are 18
  // fifth stages: eight take entries 2 to 9 and ten take 0 to 9, so the sorted order finishes just
  // as the closing run begins again from 0. With n = 16, a is 4 and starting at 0 gives the same
  // finish.
  const std::int32_t a = 100 - 6 * n;
  // Fewer than 9 real fighters would start the cursor below zero: it starts at the weakest.
  PreInt_RealGuys = a < 5 ? 0 : std::max(0, n - a / 5);
  Add_Real_Guys = 0;
  // A tier without fighters leaves gaps; they take the other tiers' fighters in turn.
  FighterList others = All_Real_Guys_Sorted;
  others.insert(others.end(), All_Legendary_Guys_Sorted.begin(), All_Legendary_Guys_Sorted.end());
  others.insert(others.end(), ALL_Generic_Fighters.begin(), ALL_Generic_Fighters.end());
  std::int32_t gapCursor = 0;
  std::int32_t gaps = 0;
  auto gap = [&]() {
    ++gaps;
    Complete_LightWeightCareer.push_back(Cycled(others, gapCursor));
  };
  for (std::int32_t j = 0; j < Stages; ++j) {
    // In this stretch indexes 4, 9, 14 and so on take a real fighter, and generic ones fill the
    // places between.
    if (j < 100 - n) {
      // When the round is used up the generics are shuffled anew, so one comes back only after all
      // entries have had their turn. This also keeps AddCounter below g where it is used as an
      // index.
      if (AddCounter == g && g > 0) RandomizeGenerics();
      if ((j + 1) % 5 == 0) {
        if (n == 0) {
          gap();
          continue;
        }
        Complete_LightWeightCareer.push_back(Cycled(All_Real_Guys_Sorted, PreInt_RealGuys));
      } else {
        if (g == 0) {
          gap();
          continue;
        }
        Complete_LightWeightCareer.push_back(ALL_Generic_Fighters[static_cast<std::size_t>(AddCounter++)]);
      }
    } else if (j < LegendaryFrom) {
      if (n == 0) {
        gap();
        continue;
      }
      Complete_LightWeightCareer.push_back(Cycled(All_Real_Guys_Sorted, Add_Real_Guys));
    } else if (j - LegendaryFrom < legendary) {
      // Index LegendaryFrom takes entry 0, and each legendary fighter appears once in sorted
      // order. Stages past the last of them become gaps.
      Complete_LightWeightCareer.push_back(All_Legendary_Guys_Sorted[static_cast<std::size_t>(j - LegendaryFrom)]);
    } else {
      gap();
    }
  }
  if (gaps > 0) {
    engine::Log::Warning(
        "The career roster is short ({0} real, {1} legendary, {2} generic): {3} stages take other tiers' fighters", n,
        legendary, g, gaps);
  }
}

// The names and the length go into one batch, so a list is not left beside a length that belongs
// to another. The stored length is MaxStages rather than the list's size, so callers must build
// exactly that many entries.
bool CareerStageSwiping::StoreList(const std::string& fighter) {
  engine::SaveFileStore::Batch batch = Stores::Saves().BeginBatch(CareerFile(fighter));
  for (std::size_t i = 0; i < Complete_LightWeightCareer.size(); ++i) {
    const FighterStats* record = RecordOf(Complete_LightWeightCareer[i]);
    // A missing record is stored as an empty name, which keeps the later stages at their own
    // numbers.
    batch.Save(StageTag(static_cast<std::int32_t>(i)), record != nullptr ? record->Name : std::string());
  }
  batch.Save("Career_Max_Stages", MaxStages);
  const engine::SaveStatus status = batch.Commit();
  if (!status) {
    engine::Log::Error("The career list of \"{0}\" was not stored; the old list stays", fighter);
    return false;
  }
  return true;
}

// The saved page is shown first, so the screen is painted even when no list can be built. Each
// false return before StoreList leaves the save's opponent tags as they were.
bool CareerStageSwiping::First_Time_Career(const std::string& LoadCurrentFighter) {
  ReadStageAndShow(LoadCurrentFighter);
  if (!CollectTiers(LoadCurrentFighter)) return false;
  if (ALL_Generic_Fighters.empty() && All_Real_Guys.empty() && All_Legendary_Guys.empty()) {
    engine::Log::Error("No career list for \"{0}\": the roster has no career fighters", LoadCurrentFighter);
    return false;
  }
  ReplaceSelf(LoadCurrentFighter, false);
  SortFunction(All_Real_Guys);
  SortFunctionLegendary(All_Legendary_Guys);
  RandomizeGenerics();
  PlaceStages();
  return StoreList(LoadCurrentFighter);
}

// Keeps the first OldMAx opponents by name and adds DifferenceInCareer real fighters behind them.
// With 10 kept, 3 added and sorted fighters A and B, the new stages are A, B and A, and the last
// of these gives way to the closing opponent if one is set.
bool CareerStageSwiping::ExpandCareer(const std::string& LoadCurrentFighter, std::int32_t DifferenceInCareer,
                                      std::int32_t OldMAx) {
  ALL_Fighters.clear();
  All_Real_Guys.clear();
  Complete_LightWeightCareer.clear();
  for (GameObject* templ : GameContent::LoadAllTemplates("Fighters")) {
    ALL_Fighters.emplace_back(templ);
    FighterStats* record = templ->GetComponent<FighterStats>();
    if (record == nullptr) continue;
    record->Weight_Classes();
    if (record->WeightClassString == "Lightweight" && record->Avaible_Store && !record->Your_Customize_Fighter_LW &&
        !record->Not_In_Career) {
      All_Real_Guys.emplace_back(templ);
    }
  }
  ReadStageAndShow(LoadCurrentFighter);
  ReplaceSelf(LoadCurrentFighter, true);
  SortFunction(All_Real_Guys);
  if (All_Real_Guys_Sorted.empty()) {
    engine::Log::Error("The career list of \"{0}\" cannot be lengthened: the roster has no real-tier fighters",
                       LoadCurrentFighter);
    return false;
  }
  engine::SaveFileStore& saves = Stores::Saves();
  const std::string file = CareerFile(LoadCurrentFighter);
  std::int32_t cursor = 0;
  for (std::int32_t i = 0; i < std::max(0, OldMAx); ++i) {
    const std::string name = saves.LoadString(Stores::Address(file, StageTag(i))).ValueOr(std::string());
    // Stored names become part of a template path, so a name with a slash or backslash is refused;
    // it could point outside the Fighters folder. Existence is tested before loading.
    const bool plain = !name.empty() && name.find_first_of("/\\") == std::string::npos;
    GameObject* templ = !plain || !engine::Resources::TemplateExists("Fighters/" + name)
                            ? nullptr
                            : GameContent::LoadTemplate("Fighters/" + name);
    if (templ != nullptr && templ->GetComponent<FighterStats>() != nullptr) {
      Complete_LightWeightCareer.emplace_back(templ);
      continue;
    }
    // A stage that names no usable fighter is filled rather than dropped, since dropping it would
    // shift each later opponent down by one stage.
    const Ref<GameObject>& stand = Cycled(All_Real_Guys_Sorted, cursor);
    engine::Log::Warning("Career stage {0} of \"{1}\" named no fighter (\"{2}\"); it becomes \"{3}\"", i,
                         LoadCurrentFighter, name, RecordOf(stand)->Name);
    Complete_LightWeightCareer.push_back(stand);
  }
  cursor = 0;
  for (std::int32_t i = 0; i < DifferenceInCareer; ++i) {
    Complete_LightWeightCareer.push_back(Cycled(All_Real_Guys_Sorted, cursor));
  }
  if (!Complete_LightWeightCareer.empty()) {
    // Load_On_Start calls this with at least one stage to add, so the entry replaced is a new one
    // and not a kept opponent.
    if (RecordOf(END_Career_Fight_LW) != nullptr) {
      Complete_LightWeightCareer.back() = END_Career_Fight_LW;
    } else {
      engine::Log::Warning("The career ladder has no end-of-career opponent set; the last stage stays a real fighter");
    }
  }
  return StoreList(LoadCurrentFighter);
}

// Pages count from 0 in the code and from 1 on the label, so page 0 reads "1/" and the total.
void CareerStageSwiping::Label(std::int32_t page) {
  if (engine::Text* text = CareerStage_Text.Get()) {
    text->SetText(std::to_string(page + 1) + "/" + std::to_string(TotalPages));
  }
}

void CareerStageSwiping::CheckCurrentStage() {
  // A negative stored stage (a damaged file) shows the first page.
  PageCounter_Index = My_Current_Page = std::max(0, CurrentStageCounter / StagesPerPage);
  if (PageCounter_Index == 0) SetActive(SwipeLeft_GO, false);
  // Just the shown page is pulled back to the last one. My_Current_Page keeps the higher value, so
  // once the counter has run past the final page ActivateCurrentBtn sees that page as finished.
  if (PageCounter_Index >= Pages) {
    PageCounter_Index = Pages - 1;
    Label(Pages - 1);
  } else {
    Label(PageCounter_Index);
  }
  if (PageCounter_Index == Pages - 1) SetActive(SwipeRight_GO, false);
  Calc_Classes();
}

// Everything is switched off first, so one class entry at most is lit per list whatever page was
// shown before.
void CareerStageSwiping::Calc_Classes() {
  for (const auto& entry : Career_Classes) SetActive(entry, false);
  for (const auto& entry : Career_Stage_Classes) SetActive(entry, false);
  const std::size_t buttons = ALL_Stage_Btns_LightWeight.size();
  auto ring = [this](std::size_t i, const std::shared_ptr<engine::Sprite>& sprite) {
    GameObject* button = ALL_Stage_Btns_LightWeight[i].Get();
    if (engine::Image* image = button != nullptr ? button->GetComponent<engine::Image>() : nullptr)
      image->SetSprite(sprite);
  };
  // Each class spans two pages: pages 4 and 5 both give entry 2. The last two pages take the other
  // branch, which lights the final entry and leaves careerStageCityCounter unchanged.
  if (PageCounter_Index < Pages - 2) {
    for (std::size_t i = 0; i < buttons; ++i) ring(i, i < regularRingSprites.size() ? regularRingSprites[i] : nullptr);
    const auto city = static_cast<std::size_t>(PageCounter_Index / 2);
    if (city < Career_Classes.size()) SetActive(Career_Classes[city], true);
    if (city < Career_Stage_Classes.size()) SetActive(Career_Stage_Classes[city], true);
    careerStageCityCounter = PageCounter_Index / 2;
  } else {
    // The last button of these pages gets the black ring and the others the blue one.
    for (std::size_t i = 0; i < buttons; ++i) ring(i, i + 1 < buttons ? blueHOFRing : blackHOFRing);
    if (!Career_Classes.empty()) SetActive(Career_Classes.back(), true);
    if (!Career_Stage_Classes.empty()) SetActive(Career_Stage_Classes.back(), true);
  }
}

// An index outside the buttons is ignored. ActivateCurrentBtn depends on that, because a counter
// beyond the shown page or below zero gives a button number with no button.
void CareerStageSwiping::SetButton(std::int32_t index, bool enabled, bool white, bool animated, bool star) {
  if (index < 0 || index >= static_cast<std::int32_t>(ALL_Stage_Btns_LightWeight.size())) return;
  if (GameObject* button = ALL_Stage_Btns_LightWeight[static_cast<std::size_t>(index)].Get()) {
    if (auto* image = button->GetComponent<engine::Image>()) image->SetColor(white ? engine::Color::White() : Grey);
    if (auto* clickable = button->GetComponent<engine::Button>()) clickable->SetEnabled(enabled);
    if (auto* animation = button->GetComponent<engine::Animator>()) animation->SetEnabled(animated);
  }
  if (index < static_cast<std::int32_t>(Stars_List.size()))
    SetActive(Stars_List[static_cast<std::size_t>(index)], star);
}

// A null sprite changes the tint and keeps the present picture.
void CareerStageSwiping::SetBox(bool white, const std::shared_ptr<engine::Sprite>& sprite) {
  GameObject* box = BoxGO.Get();
  if (box == nullptr) return;
  if (auto* image = box->GetComponent<engine::Image>()) {
    image->SetColor(white ? engine::Color::White() : Grey);
    if (sprite) image->SetSprite(sprite);
  }
}

// Everything starts disabled and grey, so a page ahead of the current one needs no branch of its
// own. The gold sprite comes after SetBox, which would overwrite it, and Calc_If_Box comes last
// because it may lock the buttons enabled here.
void CareerStageSwiping::ActivateCurrentBtn() {
  const auto buttons = static_cast<std::int32_t>(ALL_Stage_Btns_LightWeight.size());
  for (std::int32_t i = 0; i < buttons; ++i) SetButton(i, false, false, false, false);
  if (PageCounter_Index == My_Current_Page) {
    // If the counter is 7 past the page's first stage, button 7 is enabled and animated, and
    // buttons 0 to 6 stay open for replay with their stars.
    CurrentBtnInt = CurrentStageCounter - StagesPerPage * PageCounter_Index;
    SetButton(CurrentBtnInt, true, true, true, false);
    for (std::int32_t i = 0; i < std::min(CurrentBtnInt, buttons); ++i) SetButton(i, true, true, false, true);
  }
  if (PageCounter_Index < My_Current_Page) {
    for (std::int32_t i = 0; i < buttons; ++i) SetButton(i, true, true, false, true);
    SetBox(true, BrokenBoxImage);
  } else {
    SetBox(false, BoxImage);
  }
  if (PageCounter_Index == Pages - 1) {
    const bool opened = Stores::Prefs().GetInt("BrokenBox_26" + CareerFighter(), 0) == 1;
    if (GameObject* box = BoxGO.Get()) {
      if (auto* image = box->GetComponent<engine::Image>())
        image->SetSprite(opened ? BrokenBoxImage_GOLD : BoxImage_GOLD);
    }
  }
  Calc_If_Box();
}

// Offers a box when more pages are complete than boxes are recorded as opened, and puts the screen
// into a state where the box comes before the next fight.
void CareerStageSwiping::Calc_If_Box() {
  AvaibleBoxes = CurrentStageCounter / StagesPerPage;
  engine::SaveFileStore& saves = Stores::Saves();
  const std::string address = Stores::Address(RewardsFile(CareerFighter()), "CareerBoxStage");
  auto opened = saves.LoadInt(address);
  // The first call for a fighter just records zero opened boxes; a box can be offered from the
  // next call on.
  if (!opened) {
    saves.Save(address, 0);
    return;
  }
  if (opened.Value() >= AvaibleBoxes) return;
  if (GameObject* box = BoxGO.Get()) {
    if (auto* animation = box->GetComponent<engine::Animator>()) animation->SetEnabled(true);
    if (auto* button = box->GetComponent<engine::Button>()) button->SetEnabled(true);
    if (auto* image = box->GetComponent<engine::Image>()) image->SetColor(engine::Color::White());
  }
  const auto buttons = static_cast<std::int32_t>(ALL_Stage_Btns_LightWeight.size());
  // With the stage buttons locked, opening the box is the way forward on this page.
  for (std::int32_t i = 0; i < buttons; ++i) SetButton(i, false, false, false, false);
  // On a page boundary the counter already belongs to the next page, so the view steps back to the
  // one just completed: two full pages divide to 2 and show page index 1. Swiping away with the
  // box unopened therefore returns here.
  if (CurrentStageCounter % StagesPerPage == 0 && CurrentStageCounter >= StagesPerPage &&
      CurrentStageCounter <= Stages) {
    PageCounter_Index = CurrentStageCounter / StagesPerPage - 1;
  }
  // The completed page counts as current until CheckCurrentStage works it out again after the box
  // is opened.
  My_Current_Page = PageCounter_Index;
  SetActive(SwipeLeft_GO, true);
  SetActive(SwipeRight_GO, true);
  if (PageCounter_Index == 0) SetActive(SwipeLeft_GO, false);
  if (PageCounter_Index == Pages - 1) SetActive(SwipeRight_GO, false);
  Label(PageCounter_Index);
  Calc_Classes();
}

// The opened count is raised to the number of complete pages, so with 1 recorded and 3 complete it
// becomes 3. It is saved before the routine starts, and the button is disabled, so leaving or
// pressing again during the delay does not offer the box twice.
void CareerStageSwiping::PressOnBox() {
  AvaibleBoxes = CurrentStageCounter / StagesPerPage;
  Stores::Saves().Save(Stores::Address(RewardsFile(CareerFighter()), "CareerBoxStage"), AvaibleBoxes);
  if (GameObject* box = BoxGO.Get()) {
    if (auto* animation = box->GetComponent<engine::Animator>()) animation->SetEnabled(false);
    if (auto* button = box->GetComponent<engine::Button>()) button->SetEnabled(false);
    if (auto* image = box->GetComponent<engine::Image>()) image->SetColor(Grey);
  }
  StartRoutine(OpenBox());
}

engine::Routine CareerStageSwiping::OpenBox() {
  SetActive(BlockingLayer, true);
  const bool final = CurrentStageCounter / StagesPerPage == Pages;
  // Set before the repaint below, where ActivateCurrentBtn reads this key to choose the gold box's
  // open or closed picture.
  if (final) Stores::Prefs().SetInt("BrokenBox_26" + CareerFighter(), 1);
  if (GameObject* box = BoxGO.Get()) {
    if (auto* image = box->GetComponent<engine::Image>())
      image->SetSprite(final ? BrokenBoxImage_GOLD : BrokenBoxImage);
  }
  if (auto* sound = GetComponent<PlaySingleAudio>()) sound->SucessSound();
  // The blocking layer stays up for half a second while the opened box is shown, and comes down
  // before the reward starts.
  co_await engine::WaitForSeconds(0.5f);
  SetActive(BlockingLayer, false);
  if (Unboxing* reward = unboxing_script.Get()) reward->BlizzardFunc();
  // The box is already recorded as opened, so this repaint is free to move on to the next page.
  CheckCurrentStage();
  ActivateCurrentBtn();
  if (LevelSystemCareer* gate = LSC.Get()) gate->CheckUnlockedXP();
  Stores::Prefs().SetInt("_ChangedData", 1);
}

// ButtonInt counts from 0 within the shown page: button 3 on page index 2 is stage 3 + 2 *
// StagesPerPage. The preferences and mode file are written before the scene load, so the next
// scene can read them.
void CareerStageSwiping::StartFight(std::int32_t ButtonInt) {
  GameModeFile::Write("Career");
  const std::int32_t stage = ButtonInt + StagesPerPage * PageCounter_Index;
  engine::PreferenceStore& prefs = Stores::Prefs();
  prefs.SetInt("My_Selected_Opponent_Career_Stage", stage);
  prefs.SetInt("Current_Career_Opponent_Int", stage);
  // The saved stage wins over the counter in memory, which serves as the fallback when none can be
  // read.
  const auto careerStage =
      Stores::Saves().LoadInt(Stores::Address(CareerFile(CareerFighter()), "CareerStage")).ValueOr(CurrentStageCounter);
  CurrentStageCounter = careerStage;
  if (ButtonInt == StagesPerPage - 1) {
    if (careerStage != 0 && careerStage % 10 == 0) prefs.SetInt("FinalStageMatch", 1);
    LoadScene("CareerPress");
  } else {
    LoadScene("CareerShow");
  }
}

// Without a router the error is logged and the player stays here, though StartFight's preferences
// are already written.
void CareerStageSwiping::LoadScene(const std::string& scene) {
  GameObject* holder = LoadingScreenGO.Get();
  LoadLevel* router = holder != nullptr ? holder->GetComponent<LoadLevel>() : nullptr;
  if (router == nullptr) {
    engine::Log::Error("The career ladder has no scene router; \"{0}\" is not loaded", scene);
    return;
  }
  router->LoadLevelFunc(scene);
}

// The right arrow returns first, since leaving the last page makes it usable again. Calc_Classes
// runs before ActivateCurrentBtn, whose box check may change the page once more.
void CareerStageSwiping::SwipeStageLeft() {
  SetActive(SwipeRight_GO, true);
  PageCounter_Index = std::max(0, PageCounter_Index - 1);
  if (PageCounter_Index == 0) SetActive(SwipeLeft_GO, false);
  Label(PageCounter_Index);
  Calc_Classes();
  ActivateCurrentBtn();
}

void CareerStageSwiping::SwipeStageRight() {
  SetActive(SwipeLeft_GO, true);
  // The limit follows MaxStages, and the clamp turns the -1 of an unloaded career into 0, so the
  // page stays put.
  const std::int32_t last = std::clamp(MaxStages / StagesPerPage - 1, 0, Pages - 1);
  PageCounter_Index = std::min(last, PageCounter_Index + 1);
  if (PageCounter_Index == Pages - 1) SetActive(SwipeRight_GO, false);
  Label(PageCounter_Index);
  Calc_Classes();
  ActivateCurrentBtn();
}

// Rebuilds and overwrites the opponent list with a new shuffle of the generics, keeping the stored
// stage.
void CareerStageSwiping::RefreshCareer() {
  First_Time_Career(CareerFighter());
}

// Has an effect in development builds alone. Reloading at the end repaints the ladder from the
// save just written.
void CareerStageSwiping::SimulateFight() {
  if (!engine::BuildInfo::IsDevelopmentBuild()) return;
  engine::SaveFileStore& saves = Stores::Saves();
  const std::string address = Stores::Address(CareerFile(CareerFighter()), "CareerStage");
  if (auto stage = saves.LoadInt(address)) {
    // The stage moves on just when the selected opponent is the current one; picking an already
    // beaten stage changes nothing.
    if (stage.Value() == Stores::Prefs().GetInt("My_Selected_Opponent_Career_Stage"))
      saves.Save(address, stage.Value() + 1);
  } else {
    saves.Save(address, 1);
  }
  Load_On_Start();
}

}  // namespace game
