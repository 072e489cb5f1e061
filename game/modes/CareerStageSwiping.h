#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/common/CareerLadderPlace.h"

namespace engine {
class Button;
class MethodTable;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class FighterStats;
class LevelSystemCareer;
class Unboxing;

// The career ladder: the career fighter's 150 stages as 30 pages of five stage buttons. It draws
// up the fighter's opponent list from three tiers of the roster the first time the ladder is
// shown (and on refresh), lengthens an older shorter list, shows the page of the next stage,
// the reward box after every fifth won stage, and starts a stage's fight.
//
// Stored per career fighter F: "<F>Career.txt" (CareerStage, Career_Opponent_Stage<i>,
// Career_Max_Stages) and "<F>CareerRewards.txt" (CareerBoxStage).
class CareerStageSwiping : public CareerLadderPlace {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  static constexpr std::int32_t Pages = 30;
  static constexpr std::int32_t StagesPerPage = 5;
  static constexpr std::int32_t Stages = Pages * StagesPerPage;
  static_assert(Stages == LadderStages);
  // The first stage of the legendary block.
  static constexpr std::int32_t LegendaryFrom = 123;

  // "<F>Career.txt" and "<F>CareerRewards.txt".
  static std::string CareerFile(const std::string& fighter) { return fighter + "Career.txt"; }
  static std::string RewardsFile(const std::string& fighter) { return fighter + "CareerRewards.txt"; }
  // "Current_Career_Fighter", "My_LW_Fighter" when empty.
  static std::string CareerFighter();

  void Start() override;

  // Opening and reloading: generates or extends the list when needed, then shows the page.
  void Load_On_Start();
  // Draws up and stores F's whole opponent list (progress kept). False when no tier could be
  // collected (nothing is written then).
  bool First_Time_Career(const std::string& LoadCurrentFighter);
  // Lengthens F's stored list of OldMAx entries by DifferenceInCareer real fighters and ends it
  // with END_Career_Fight_LW.
  bool ExpandCareer(const std::string& LoadCurrentFighter, std::int32_t DifferenceInCareer, std::int32_t OldMAx);
  // Ascending strength, equal strengths in input order; the input list is left empty.
  void SortFunction(std::vector<engine::Ref<engine::GameObject>>& List_To_Sort_By_TotalStrength);
  void SortFunctionLegendary(std::vector<engine::Ref<engine::GameObject>>& List_To_Sort_By_TotalStrength);
  // Shuffles the generic tier in place.
  void RandomizeGenerics();

  // The buttons.
  void StartFight(std::int32_t ButtonInt);
  void SwipeStageLeft();
  void SwipeStageRight();
  void PressOnBox();
  void RefreshCareer();
  // Development builds only: books the started stage as won and reloads.
  void SimulateFight();

  // The display steps.
  void CheckCurrentStage();
  void ActivateCurrentBtn();
  void Calc_If_Box();
  void Calc_Classes();

  // The box opening's input block, reveal and return to the next stage's page.
  engine::Routine OpenBox();

  // Generation state (rebuilt on every generation).
  std::vector<engine::Ref<engine::GameObject>> ALL_Fighters;
  std::vector<engine::Ref<engine::GameObject>> ALL_Generic_Fighters;
  std::vector<engine::Ref<engine::GameObject>> All_Real_Guys;
  std::vector<engine::Ref<engine::GameObject>> All_Legendary_Guys;
  std::vector<engine::Ref<engine::GameObject>> All_Real_Guys_Sorted;
  std::vector<engine::Ref<engine::GameObject>> All_Legendary_Guys_Sorted;
  std::vector<engine::Ref<engine::GameObject>> Complete_LightWeightCareer;
  std::int32_t AddCounter = 0;
  std::int32_t PreInt_RealGuys = 0;
  std::int32_t Add_Real_Guys = 0;
  // Stand-by opponents of a real-tier career fighter and the last opponent of an extended
  // career (scene settings).
  engine::Ref<engine::GameObject> DummyFighter_LW, DummyFighter_MW, DummyFighter_HW, END_Career_Fight_LW;
  bool LightWeightBool = true;
  bool MiddleWeightBool = false;
  bool HeavyWeightBool = false;

  // Ladder state, read and written by the hub, the prompts, the reward box and the level gate
  // (CurrentStageCounter, MaxStages, PageCounter_Index and careerStageCityCounter are the place's).
  std::int32_t TotalPages = Pages;
  std::int32_t My_Current_Page = 0;
  std::int32_t CurrentBtnInt = 0;
  std::int32_t AvaibleBoxes = 0;
  std::int32_t LoadMaxStages = 0;

  // Scene references.
  std::vector<engine::Ref<engine::GameObject>> ALL_Stage_Btns_LightWeight;
  std::vector<engine::Ref<engine::GameObject>> Stars_List;
  engine::Ref<engine::Text> CareerStage_Text;
  engine::Ref<engine::GameObject> SwipeLeft_GO, SwipeRight_GO;
  std::vector<engine::Ref<engine::GameObject>> Career_Classes, Career_Stage_Classes;
  std::vector<std::shared_ptr<engine::Sprite>> regularRingSprites;
  std::shared_ptr<engine::Sprite> blueHOFRing, blackHOFRing;
  engine::Ref<engine::GameObject> BoxGO;
  std::shared_ptr<engine::Sprite> BoxImage, BrokenBoxImage, BoxImage_GOLD, BrokenBoxImage_GOLD;
  engine::Ref<engine::GameObject> BlockingLayer;
  // The reward box presentation and the level gate.
  engine::Ref<Unboxing> unboxing_script;
  engine::Ref<LevelSystemCareer> LSC;
  // Carries the scene router.
  engine::Ref<engine::GameObject> LoadingScreenGO;

  static constexpr engine::Color Grey{0.49803922f, 0.49803922f, 0.49803922f, 0.6901961f};

 private:
  // Collects the three tiers for the career fighter's template (false: no class to match).
  bool CollectTiers(const std::string& fighter);
  // Replaces the career fighter's own entry in the real tier by stand-bys.
  void ReplaceSelf(const std::string& fighter, bool onlyLightweight);
  void SortInto(std::vector<engine::Ref<engine::GameObject>>& input,
                std::vector<engine::Ref<engine::GameObject>>& output);
  void PlaceStages();
  bool StoreList(const std::string& fighter);
  // CareerStage into CurrentStageCounter (created with 0 when missing), MaxStages 150, the page.
  void ReadStageAndShow(const std::string& fighter);
  // The stored list's length when no Career_Max_Stages is stored: its count of stage tags.
  std::int32_t CountStageTags(const std::string& fighter);
  void Label(std::int32_t page);
  void SetButton(std::int32_t index, bool enabled, bool white, bool animated, bool star);
  void SetBox(bool white, const std::shared_ptr<engine::Sprite>& sprite);
  void LoadScene(const std::string& scene);
};

}  // namespace game
