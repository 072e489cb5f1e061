#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

namespace game {

class FighterStats;
class HealthScript;
class InputScript;
class Moves;
class Tackle;

// Builds the player's move set at fight start: the special-button lists, the damage list, the
// ground codes and damages and the move pictures. Sits on the fight's controller object.
class Load_Moves : public engine::Component {
 public:
  using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

  // A roster fighter: super moves from the record's super slots.
  void Load_CustomFighter(FighterStats& record, engine::GameObject* player, engine::GameObject* opponent, bool aibool);
  // A custom fighter: moves from its fighting style.
  void Load_MY_Fighter(FighterStats& record, engine::GameObject* player, engine::GameObject* opponent, bool aibool);
  // Shuffles in place with the engine's seeded random source and returns the list.
  static ObjectList& Fisher_Yates_CardDeck_Shuffle(ObjectList& list);

  engine::Ref<engine::GameObject> CornerMiniGame_GO;
  ObjectList All_Moves;
  ObjectList All_Moves_Ground;
  std::vector<std::shared_ptr<engine::Sprite>> All_Move_Images;
  ObjectList MY_Punches;
  ObjectList My_Kicks;
  ObjectList My_AllMoves;
  ObjectList My_TakeDowns;
  ObjectList My_Submissions;
  ObjectList My_GroundPunches;
  ObjectList My_Clinch;
  engine::Ref<InputScript> Player1InputScript;
  engine::Ref<Tackle> Player1TackleScript;
  engine::Ref<HealthScript> player2HelathScript;
  engine::Ref<HealthScript> player1HealthScript;
  float DamageMultiplicator = 0.0f;

 private:
  enum class Kind { Roster, Custom };

  void BeginLoad(FighterStats& record, engine::GameObject* player, engine::GameObject* opponent, Kind kind);
  void AddIllegalMoves();
  void AddClinch(const FighterStats& record);
  void LoadGround(const FighterStats& record, engine::GameObject* style, Kind kind, bool aibool);
  void FillDamageList();
  void SpecialPasses(ObjectList& moves, std::vector<std::int32_t> InputScript::*ids,
                     std::vector<std::shared_ptr<engine::Sprite>> HealthScript::*images, bool aibool, bool shuffleFirst,
                     bool reshuffleSecond, float damageFactor);
  void TakeDownCodes(bool aibool);

  bool brawlingLoad_ = false;
};

}  // namespace game
