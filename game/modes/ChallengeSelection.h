#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/roster/OwnedRosterScreen.h"

namespace engine {
class Image;
class MethodTable;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

class FighterStats;

// The fighter picker in front of a challenge road, a tournament tree and the league: a carousel
// of the player's own fighters with their boosted stats and a dressed preview; every fighter
// shown becomes "Player1". Start records the fighter in the mode's entry file and, for a
// tournament, draws the seven opponents from the class's pool. On "Tournament_Tree" it only
// builds its list.
class ChallengeSelection : public engine::Component, public OwnedRosterScreen {
 public:
  // On already: it only reads the owned copies into YourFighters, then starts.
  bool SwitchedOnByRoster() const override { return false; }
  void OwnedRosterMade(const std::vector<engine::Ref<engine::GameObject>>& copies) override;
  static void RegisterMethods(engine::MethodTable& table);

  // Called by the owned roster once YourFighters is filled: builds the list of the current mode.
  void StartChallange();
  void CheckGameMode(const std::string& mode);
  void Player1SwipeL();
  void Player1SwipeR();
  void CreatePlayer1(engine::GameObject* fighter, engine::GameObject* holder);
  void ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model);
  // The start button: writes the entry (and a tournament's opponents); loads no scene.
  void Save_Player_When_Click_On_Start();
  // Shuffles in place on the engine's seeded random source and returns the list.
  static std::vector<engine::Ref<engine::GameObject>>& Fisher_Yates_CardDeck_Shuffle(
      std::vector<engine::Ref<engine::GameObject>>& list);

  engine::Ref<engine::GameObject> Player1GO;
  std::vector<engine::Ref<engine::GameObject>> All_Avaible_In_This_Category;
  // The player's owned fighter instances, in roster order.
  std::vector<engine::Ref<engine::GameObject>> YourFighters;
  engine::Ref<engine::Text> Player1Name, Player1SurName, Player1Health, Player1Stamina, Player1Power, Player1Defence,
      Player1Speed, Player1TotalStrength, Player1Country, Player1Style;
  engine::Ref<engine::Image> Player1FlagImage, Player1WeightClassImage;
  engine::Ref<FighterStats> Script_Prefab_Player1;
  std::int32_t Player1Counter = 0;
  engine::Ref<engine::GameObject> PreviousPlayer1GO;
  std::vector<engine::Ref<engine::GameObject>> TournamentFighters_LW, TournamentFighters_MW, TournamentFighters_HW,
      TournamentFighters_Rumble;

 private:
  void Step(int step);
  bool built_ = false;
};

}  // namespace game
