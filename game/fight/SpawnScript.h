/*
 * Declares the component that prepares both sides of a fight and holds what it sets up as public
 * members. The create and load methods return nothing, so their results reach other code through
 * side effects on fighter objects, records or these members. The private BuildPlayer holds the
 * steps common to two builds, which keeps a change to them in one place. ResetZombieToIdle is the
 * one method that hands back a routine.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
// Forward declarations are enough because these types appear here just as pointers or Ref
// arguments; a source file that uses their members needs the full headers.
class Animator;
class Image;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

class AICombat;
class Ending;
class FighterStats;
class Fighting_Styles;
class HealthScript;
class InputScript;
class CornerMiniGame;
class Sounds;
class StartScript;
class Tackle;

// The fight set-up: builds both fighters from their records and save files, turns their stats
// into fight values, has the player's moves loaded and tunes the computer opponent.
class SpawnScript : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // The override keyword makes a signature that drifts from Component's fail to compile instead of
  // silently becoming a separate method.
  void Awake() override;

  void CreatePlayer1(const std::string& name);
  void Create_Your_Player(engine::GameObject* fighter);
  void CreatePlayer2(const std::string& name);
  // The record comes in as a non-const reference, so whatever is written to it stays in the
  // caller's record.
  void BodyStructure(FighterStats& record, bool player1);
  // Takes a whole number while the strength totals below are floats: a total of 87.9 passed in
  // arrives as 87.
  void MultiPlayerStrenght(std::int32_t strengthInt);
  void CreateNextZombie();
  void LoadSpecialAbillities(FighterStats& record);
  // The wait time is passed by value, so the routine does not depend on a caller's variable that
  // may be gone when it resumes.
  engine::Routine ResetZombieToIdle(float waitTime);

  // Applies "<saveFileName>.txt" onto the fighter record of the given fighter object (a fresh
  // copy of its template); missing tags keep the template's values.
  void Load_Saved_PlayerStats_To_GO(engine::GameObject* fighter, const std::string& saveFileName);
  // Paints the fighter model from the record (the look dressing), with this set-up's
  // prisoner flag.
  void ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model);

  std::string infectedAnimator;
  std::string mutantAnimator;
  engine::Ref<Fighting_Styles> player1Style;
  engine::Ref<Fighting_Styles> player2Style;
  engine::Ref<engine::GameObject> secondaryModel;
  engine::Ref<engine::GameObject> secondaryModelAI;
  engine::Ref<Sounds> soundScript;
  std::vector<std::int32_t> EntyFee_Int;
  // Both text lists start empty, so check the size before indexing.
  std::vector<engine::Ref<engine::Text>> Player1Text;
  std::vector<engine::Ref<engine::Text>> Player2Text;
  // A Ref can be empty, so test the result of Get() before using it, as StartFireHim does with its
  // own.
  engine::Ref<engine::GameObject> Player1;
  engine::Ref<engine::GameObject> Player2;
  engine::Ref<engine::GameObject> Player1_Dummy_Rig;
  engine::Ref<engine::GameObject> Player2_Dummy_Rig;
  engine::Ref<engine::GameObject> Player1_Dummy_Mesh;
  engine::Ref<engine::GameObject> Player2_Dummy_Mesh;
  // The player 1 parts from here to BloodDropsPlayer1 have counterparts in the same order further
  // down, while GlasGO has none. The underscores differ between the sides, so swapping the digit
  // does not give the other name.
  engine::Ref<engine::GameObject> headCollider_Player1;
  engine::Ref<engine::GameObject> LowerLegLegPlayer1_Left;
  engine::Ref<engine::GameObject> LowerLegPassivPlayer1_Left;
  engine::Ref<engine::GameObject> LowerLegLegPlayer1_Right;
  engine::Ref<engine::GameObject> LowerLegPassivPlayer1_Right;
  engine::Ref<engine::GameObject> LeftArmPlayer1;
  engine::Ref<engine::GameObject> RightArmPlayer1;
  engine::Ref<engine::GameObject> HeadPlayer1;
  engine::Ref<engine::GameObject> BodyColliderPlayer1;
  engine::Ref<engine::GameObject> WaterDropsPlayer1;
  engine::Ref<engine::GameObject> BloodDropsPlayer1;
  engine::Ref<engine::GameObject> GlasGO;
  engine::Ref<engine::GameObject> headCollider_Player2;
  engine::Ref<engine::GameObject> LowerLegLeg_Player2_Left;
  engine::Ref<engine::GameObject> LowerLegPassiv_Player2_Left;
  engine::Ref<engine::GameObject> LowerLegLeg_Player2_Right;
  engine::Ref<engine::GameObject> LowerLegPassiv_Player2_Right;
  engine::Ref<engine::GameObject> LeftArm_Player2;
  engine::Ref<engine::GameObject> RightArm_Player2;
  engine::Ref<engine::GameObject> Head_Player2;
  engine::Ref<engine::GameObject> BodyCollider_Player2;
  engine::Ref<engine::GameObject> WaterDrops_Player2;
  engine::Ref<engine::GameObject> BloodDrops_Player2;
  engine::Ref<engine::Image> Winboard_FlagPlayer1;
  engine::Ref<engine::Image> Winboard_FlagPlayer2;
  float TotalStrengthP1 = 0.0f;
  float TotalStrengthP2 = 0.0f;
  bool TutorialBool = false;
  engine::Ref<engine::GameObject> Player1_Prefab_GO;
  engine::Ref<StartScript> startscript;
  engine::Ref<Tackle> Player2TackleScript;
  engine::Ref<Tackle> Player1TackleScript;
  engine::Ref<HealthScript> playe1healthscript;
  engine::Ref<HealthScript> playe2healthscript;
  engine::Ref<engine::Animator> player1Animator;
  engine::Ref<engine::Animator> player2Animator;
  engine::Ref<InputScript> player1Inputscript;
  engine::Ref<InputScript> player2Inputscript;
  // Both sides have an input script, but only the second has a computer-combat one.
  engine::Ref<AICombat> player2AIcombat;
  bool MultiplayerBool = false;
  // Three separate flags per side: the types do not keep them exclusive, and all false means that
  // no class has been set.
  bool Player1Lightweight = false;
  bool Player2Lightweight = false;
  bool Player1Middleweight = false;
  bool Player2Middleweight = false;
  bool Player1Heavyweight = false;
  bool Player2Heavyweight = false;
  engine::Ref<CornerMiniGame> AI_CornerMinigame;
  std::int32_t Agressiv = 0;
  std::vector<engine::Ref<engine::GameObject>> All_Moves_AI;
  // ChangeTextures takes no prisoner argument and uses this flag, so it must hold its final value
  // before a model is painted.
  bool isPrisoner = false;
  engine::Ref<FighterStats> Script_Prefab_Player1;
  engine::Ref<FighterStats> Script_Prefab_Player2;
  float OverallMultiplicator = 1.0f;
  std::string CheckGameMode;
  // Separate flags rather than one enum, so none or several can be true at once.
  bool ChallangeBool = false;
  bool TournamentBool = false;
  bool LeagueBool = false;
  bool PlayOffsBool = false;
  bool SurvivalBool = false;
  float HealthP2 = 0.0f;
  float PowerP2 = 0.0f;
  float DefenceP2 = 0.0f;
  float SpeedP2 = 0.0f;
  float StaminaP2 = 0.0f;
  // The boosts start at 1, which is neutral for a factor; a start at 0 would wipe out any product
  // they enter.
  float SpeedBoostF = 1.0f;
  float DamageBoostF = 1.0f;
  float StaminaRegenF = 1.0f;
  engine::Ref<engine::GameObject> opponentGO;
  // A second reference lets the earlier opponent stay reachable once opponentGO points to the next
  // one.
  engine::Ref<engine::GameObject> prevOpponentGO;
  std::int32_t Load_All_Boosts = 0;
  // The tutorial's two fixed fighters (scene values of the tutorial scene).
  std::string TutorialPlayer1Name;
  std::string TutorialPlayer2Name;
  // The ending, for its celebration flag.
  engine::Ref<Ending> endingScript;

 private:
  // The steps both player builds share; `owned` picks the owned build's variants.
  void BuildPlayer(FighterStats& record, bool owned);
};

}  // namespace game
