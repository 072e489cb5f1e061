#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/modes/BracketRules.h"

namespace engine {
class Image;
class MethodTable;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class LoadCustomPlayers;

// The older bracket screen of the challenges and tournaments: the four challenges as ladders of
// stage buttons, the four tournaments and the league play-offs as eight-fighter trees, built by
// the challenge hub's rules (`BracketRules`) from the same save files. No scene of the game
// carries it (the router sends these modes to the hub's scenes).
class League_PlayOffs : public engine::Component {
 public:
  using FighterList = std::vector<engine::Ref<engine::GameObject>>;

  static constexpr float StartPause = 1.0f;
  static constexpr const char* PlayOffs = "CyberLeague_PlayOffs";

  static void RegisterMethods(engine::MethodTable& table);

  // The roster loader on the same object, then the current mode's preview and its build.
  void Start() override;

  // Builds the ladder or tree of `mode`; any other mode does nothing.
  void CheckGameMode(const std::string& mode);
  // A mode tab: builds the mode when its entry exists, else opens the mode's picker.
  void ChangeGameMode(const std::string& mode);
  // The stage buttons: the shown stage's fight after StartPause (stages 0 to 2 only).
  void StartChallenge(std::int32_t StageID);
  // Forgets the shown challenge's or tournament's entry and stage.
  void Reset_Challenge();
  // The tree preview: the mode's fighter at spawnPos; in every mode the preview takes its place.
  void CreateFighter(const std::string& gameMode);
  void ResetIcons();

  // The ladder order from `list`, ascending by strength.
  void SortFunction(const FighterList& list);
  // Appends the pair's winner to the semi-finals.
  void ClacWhoWin(engine::GameObject* Opponent1, engine::GameObject* Opponent2);
  // The semi-final and final names and icons; the player's picture on the stage buttons.
  void CalcNames();

  // Whether the shown mode was built from sound files.
  bool Built() const { return built_; }

  engine::Ref<engine::GameObject> YourFighter, yourFighterMesh;
  std::int32_t YourStageInt = 0;
  // Ladder: a star per stage, the stage buttons (image, button, animation), buttons whose
  // interactable state follows a tree's stage.
  FighterList Stars_List, Challenge_Btns_List, Other_Challenge_Btns;

  FighterList Tournament_Stage1_List, Tournament_Stage2_List, Tournament_Stage3_List;
  std::vector<engine::Ref<engine::Text>> Tournament_Stage1_Names, Tournament_Stage2_Names, Tournament_Stage3_Names;
  // The quarter-final icons are the opponents' (icon i shows opponent i).
  std::vector<engine::Ref<engine::Image>> Tournament_Stage1_Fighter_Icons, Tournament_Stage2_Fighter_Icons,
      Tournament_Stage3_Fighter_Icons;

  FighterList Challange_Fighters_LW, Challange_Fighters_MW, Challange_Fighters_HW, Challange_Fighters_Rumble;
  engine::Ref<engine::GameObject> DummyFighter_LW, DummyFighter_MW, DummyFighter_HW, DummyFighter_Rumble;
  std::vector<engine::Ref<engine::Image>> ChallengeImages;
  engine::Ref<LoadCustomPlayers> FighterData;
  FighterList ChallengeSorted_List;
  engine::Ref<engine::GameObject> spawnPos, LoadLevelGO;
  FighterList sortedPlayOffFighters;
  std::shared_ptr<engine::Sprite> emptyBanner;
  engine::Ref<engine::Text> CurrentMatchText;
  FighterList playerStages;

  // One mode of this screen: its stored names, its tab and its editor list.
  struct Mode;
  // The four challenges, the four tournaments and the play-offs; null for any other name.
  static const Mode* FindMode(const std::string& mode);

 private:
  engine::Routine StartDelay(std::int32_t stage);
  void BuildLadder(const Mode& mode);
  void BuildTree(const Mode* mode);
  void ShowTreeStage(const std::string& mode, const FighterStats& me);
  // The player's fighter of a tree: a scene copy of its template with its save file applied.
  engine::GameObject* PlayerCopy(const std::string& name);
  void OpenScene(engine::GameObject* routerObject, const std::string& scene);
  BracketRules::Rounds Rounds();

  std::string mode_;
  bool built_ = false;
  bool leaving_ = false;
  engine::Ref<engine::GameObject> playerCopy_;
};

}  // namespace game
