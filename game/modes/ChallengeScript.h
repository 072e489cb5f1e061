#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/common/ModeWords.h"
#include "game/modes/BracketRules.h"

namespace engine {
class Image;
class MethodTable;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class FighterStats;
class UploadDB;

// The challenge hub of "Ch_Tree" and "Tournament_Tree": builds the road of a challenge (seven
// stages against a fixed order of opponents) or the eight-fighter tree of a tournament or of the
// league play-offs from the mode's save files, switches modes by its tabs, starts a stage's
// fight after a short pause, resets a mode and pays out a road's stored gold.
class ChallengeScript : public engine::Component {
 public:
  using FighterList = std::vector<engine::Ref<engine::GameObject>>;

  // One challenge or tournament mode: its stored names (`ModeWords`) and its screen's tab.
  struct Mode {
    const char* name;
    std::int32_t tab;       // the mode tab lit by its road or tree
    const char* tabPicker;  // where its tab leads without an entry

    const ModeWords& Words() const;
    bool Tournament() const { return Words().tournament; }
    std::string EntryFile() const { return std::string(Words().entryFile); }
    std::string StageFile() const { return std::string(Words().stageFile); }
    // Empty for the LW and HW roads.
    std::string OpponentsFile() const { return std::string(Words().opponentsFile); }
    // The MW, Rumble and Prison roads: their rings or locations file; else empty.
    std::string RingFile() const { return std::string(Words().ringsFile); }
    // Empty for the modes without stored gold.
    std::string StoredGoldKey() const { return std::string(Words().bank); }
    // The MW, Rumble and Prison roads: drawn once, kept in files, paying stored gold.
    bool OwnRoad() const { return !Words().ringsFile.empty(); }
  };
  // The nine modes; null for any other name.
  static const Mode* FindMode(const std::string& mode);

  static constexpr std::int32_t RoadStages = 7;
  static constexpr std::int32_t TreeStages = 3;
  static constexpr float StartPause = 2.5f;
  static constexpr float GoldPause = 0.5f;
  static constexpr const char* PlayOffs = "CyberLeague_PlayOffs";
  static constexpr const char* League = "CyberLeague";
  static constexpr const char* WorldTour = "Brawling_WorldTour";

  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  void FixedUpdate() override;

  // Builds the road or tree of `mode`; any other mode does nothing.
  void CheckGameMode(const std::string& mode);
  // A mode tab: builds the mode when its entry exists, else opens the mode's picker.
  void ChangeGameMode(const std::string& mode);
  // The stage buttons: the stage's fight after StartPause.
  void StartChallenge(std::int32_t StageID);
  // The road's start button: the saved stage's fight (MW, Rumble and Prison roads only).
  void StartChallengeNew();
  void Reset_Challenge();
  void TakeTheGold();
  // "Map" = brawlingRingNames[gameMap].
  void SaveGameMap(std::int32_t gameMap);
  void ResetIcons();

  // The road order from `list`, ascending by strength (equal strengths in list order).
  void SortFunction(const FighterList& list);
  // Appends the stronger of a computer pair to the semi-finals; on equal strength the second.
  void ClacWhoWin(engine::GameObject* Opponent1, engine::GameObject* Opponent2);
  void CalcNames();
  // The road line drawing itself and wiping itself out, every physics step.
  void Challenge_Animated_RoadMap(float step);

  // The previews: the road's (a fighter dressed from its save file) and the tree's.
  void CreatePlayer(const std::string& playerName);
  void CreateFighter(const std::string& gameMode);

  // Fisher-Yates on the engine's seeded random source; returns the same list.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
      const auto j = i + static_cast<std::size_t>(engine::Random::NextDouble() * static_cast<double>(n - i));
      std::swap(list[i], list[j < n ? j : n - 1]);
    }
    return list;
  }

  // The mode of the road or tree on show, and whether it was built from sound files.
  const std::string& ShownMode() const { return mode_; }
  bool Built() const { return built_; }

  // Road.
  FighterList ChallengeSorted_List;
  FighterList Challange_Fighters_LW, Challange_Fighters_MW, Challange_Fighters_HW, Challange_Fighters_Rumble,
      Challange_Fighters_Warzone, Challange_Fighters_Prison;
  engine::Ref<engine::GameObject> DummyFighter_LW, DummyFighter_MW, DummyFighter_HW, DummyFighter_Rumble;
  FighterList allPrefabs, allRealFighters;
  std::vector<std::int32_t> all_Challenge_fighter_ids;
  engine::Ref<engine::GameObject> YourFighter;
  std::int32_t YourStageInt = 0;
  std::vector<std::int32_t> locationIDs;
  std::vector<std::string> brawlingRingNames;
  std::vector<std::shared_ptr<engine::Sprite>> brawlingRingsSprites, brawlingBGSprites, standardRingsSprites,
      prisonRingsSprites;
  std::shared_ptr<engine::Sprite> standardBGSprite, prisonBGSprite, brawlingBGSprite, playOffBGSprite,
      lockedFighterSprite, emptyBanner;
  engine::Ref<engine::Image> chBackground, roadMap;
  float roadMapFillSpeed = 0.5f;
  bool isChallenge = false;
  std::vector<engine::Ref<engine::Image>> rings, opponentImages;
  engine::Ref<engine::Text> stageText, currentGoldReward;
  FighterList stageSlots;
  engine::Ref<engine::GameObject> goldCase, cashSound, LoadLevelGO;
  engine::Ref<UploadDB> udb;
  std::vector<engine::Ref<engine::Image>> ChallengeImages;

  // Tree.
  FighterList Tournament_Stage1_List, Tournament_Stage2_List, Tournament_Stage3_List;
  std::vector<engine::Ref<engine::Text>> Tournament_Stage1_Names, Tournament_Stage2_Names, Tournament_Stage3_Names;
  std::vector<engine::Ref<engine::Image>> Tournament_Stage1_Fighter_Icons, Tournament_Stage2_Fighter_Icons,
      Tournament_Stage3_Fighter_Icons;
  FighterList sortedPlayOffFighters;
  engine::Ref<engine::Text> CurrentMatchText;
  FighterList playerStages;

  // Previews.
  engine::Ref<engine::GameObject> playerPos, currentMesh, yourFighterMesh, spawnPos;
  engine::Ref<FighterStats> currentStats;
  engine::Ref<engine::Text> fighterStrength, fighterName, fighterSurname;
  engine::Ref<engine::Image> fighterCountry, playerIcon;

 private:
  engine::Routine PopulateList(float wait);
  engine::Routine StartDelay(std::int32_t StageID);
  engine::Routine TakeGoldEscape(const Mode* mode);
  engine::Routine LeaveAfterPush();

  // The road order of a mode prepared at creation (and for a road without opponents file).
  void PrepareRoad(const std::string& mode);
  void BuildRoad(const Mode& mode);
  void BuildTree(const Mode* mode);
  // Reads the MW road's locations, drawing and saving them when missing or bad.
  void ReadLocations();
  // Rumble and Prison rings, drawn once and saved.
  void ReadRings(const Mode& mode, const std::vector<std::shared_ptr<engine::Sprite>>& pictures);
  // A damaged mode: logged, reset as Reset_Challenge does (stored gold kept), its picker opened.
  void Damaged(const Mode& mode, const std::string& what);
  void ResetMode(const Mode& mode, bool forfeitGold);
  // The transcript's line of a stage fight about to load.
  static void StageStarts(const std::string& mode, std::int32_t stage, const std::string& opponent);
  // Through the tabs' router (LoadLevelGO), else at once.
  void OpenScene(const std::string& scene);
  void ShowRoadState(const Mode& mode, std::int32_t poolSize);
  void LightTab(std::int32_t tab);
  engine::GameObject* TreeOpponent();
  BracketRules::Rounds Rounds();

  std::string preparedFor_;
  std::string mode_;
  bool built_ = false;
  bool leaving_ = false;
};

}  // namespace game
