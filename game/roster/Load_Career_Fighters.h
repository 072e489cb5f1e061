#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/FighterStats.h"
#include "game/common/ShownFighters.h"
#include "game/common/ShownRecordScreen.h"

namespace engine {
class Image;
class SkinnedMeshRenderer;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The fighters of the screens around a fight: the versus and press screens before it and the
// celebrations after a won one. Builds a scene instance of each fighter's template by game
// mode, applies the player's save file, fills the stat, name, country, style, flag and
// weight-class displays and shows a dressed, animated model of each on its holder. Versus
// screens write the shown fighters back to "Player1" and "Player2", which the fight reads; a
// celebration shows the player's fighter arms up (with the belt when one was won) and clears
// the event-final flag. The opponent card always shows the career opponent's strength rule.
class Load_Career_Fighters : public ShownFighters, public ShownRecordScreen {
 public:
  FighterStats* ShownFighterRecord() const override;
  engine::GameObject* ShownModel1() const override { return PreviousPlayer1GO.Get(); }
  engine::GameObject* ShownModel2() const override { return PreviousPlayer2GO.Get(); }
  // The scenes that show the player's fighter in the victory pose; the first three also pick
  // the celebration's fighter table.
  static constexpr std::array<const char*, 6> CelebrationScenes{
      "CelebrationScene",     "CelebrationScene_Multiplayer", "GRAND FINAL CELEBRATION",
      "Celebration BRAWLING", "Celebration PRISON",           "Celebration WAR ZONE"};
  static bool IsCelebration(const std::string& scene);       // one of the six
  static bool IsCelebrationSetUp(const std::string& scene);  // one of the first three

  // The career opponent's total strength at a ladder stage:
  // (stage x 0.2 + ((stage + 1) div 5) x 4) x 96 + 420 in single precision.
  static float CareerOpponentStrength(std::int32_t stage);

  // The set-up by game mode and scene.
  void Start() override;
  // Applies "<Player_SaveFileName>.txt" to the record on the object (tattoo included).
  void Load_Saved_PlayerStats_To_GO(engine::GameObject* PrefabGO, const std::string& Player_SaveFileName);
  // Shows the player's fighter (permanent boost added) on the holder; writes "Player1" outside
  // the celebrations.
  void CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO);
  // Shows the opponent at the career opponent's strength on the holder and writes "Player2".
  void CreatePlayer2(engine::GameObject* List_Player, engine::GameObject* Player_GO);
  // The screen's dressing of a model.
  void ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                      engine::GameObject* PlayerGO);

  engine::Ref<engine::GameObject> Player1GO, Player2GO;
  engine::Ref<engine::Text> Player1Name, Player1SurName, Player1Health, Player1Stamina, Player1Power, Player1Defence,
      Player1Speed, Player1TotalStrength, Player1Country, Player1Style;
  engine::Ref<engine::Text> Player2Name, Player2SurName, Player2Health, Player2Stamina, Player2Power, Player2Defence,
      Player2Speed, Player2TotalStrength, Player2Country, Player2Style;
  engine::Ref<engine::Image> Player1FlagImage, Player1WeightClassImage, Player1_WeightClassImage;
  engine::Ref<engine::Image> Player2FlagImage, Player2WeightClassImage, Player2_WeightClassImage;
  // Shown over an unowned fighter that a challenge road unlocks, with the road's sprite
  // (0 lightweight, 1 middleweight, 2 heavyweight, 3 rumble).
  engine::Ref<engine::GameObject> UnlockBorder_Challenge;
  std::array<std::shared_ptr<engine::Sprite>, 4> Unlock_Challange_Sprites;
  // Carries the boost display that redraws the career fighter's stats with its boosts.
  engine::Ref<engine::GameObject> RecalcBoosts;
  // The player's fighter shown (the boost display reads it) and the opponent.
  engine::Ref<FighterStats> Script_Prefab_Player1;
  engine::Ref<FighterStats> Script_Prefab_Player2;
  engine::Ref<engine::GameObject> PreviousPlayer1GO, PreviousPlayer2GO;

 private:
  // A scene instance of "Fighters/<name>", or null (logged).
  static engine::GameObject* Instance(const std::string& name);
  void PlayerByPreference();
  void OpponentByPreference();
  // The template named by the preference, always dressed from its save file.
  void SavedFighter(const char* preference);
  void CareerOpponent();
  void Versus(const std::string& mode);
  void Celebration(const std::string& mode);
  void ShowUnlockBorder(const FighterStats& record);
};

}  // namespace game
