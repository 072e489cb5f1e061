#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/ShownRecordScreen.h"
#include "game/roster/OwnedRosterScreen.h"

namespace engine {
class Image;
class MethodTable;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

class FighterStats;

// The fighter preview of the career picker: one fighter at a time from three class lists, with
// boosted stats, career stage, flag, class icons and a dressed model; every fighter shown becomes
// "Player1". Switched off in its scene until the owned roster (LoadCustomPlayers) has appended
// the player's fighter instances to the light list and switched it on; then it shows the first.
class CareerSelection : public engine::Component, public OwnedRosterScreen, public ShownRecordScreen {
 public:
  FighterStats* ShownFighterRecord() const override;
  static void RegisterMethods(engine::MethodTable& table);
  // The holder's scale per centimetre of height, and the model's per unit of screen aspect.
  static constexpr float HolderScalePerHeight = 0.16438356f;
  static constexpr float ModelScalePerAspect = 16.875f;

  void Start() override;
  // Appends the owned copy to the light list.
  void TakeOwnedFighter(engine::GameObject& copy) override;

  void Player1SwipeL();
  void Player1SwipeR();
  void SwipeL_WeightClass_player1();
  void SwipeR_WeightClass_player1();
  void Check_WeightClass_Left(std::int32_t weightClass);
  void Check_WeightClass_Right(std::int32_t weightClass);
  void CheckGameMode(const std::string& mode);
  void CreatePlayer1(engine::GameObject* fighter, engine::GameObject* holder);
  void ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model);

  engine::Ref<engine::GameObject> Player1GO;
  // The choices: the owned fighter instances, in roster order; the other two from the scene.
  std::vector<engine::Ref<engine::GameObject>> Light_Weight_list, Middle_Weight_list, Heavy_Weight_list;
  std::int32_t WeightClass_Counter = 0;
  std::int32_t Player1Counter = 0;
  engine::Ref<engine::Text> Player1Name, Player1SurName, Player1Health, Player1Stamina, Player1Power, Player1Defence,
      Player1Speed, Player1TotalStrength, Player1Country, Player1Style, CareerStage;
  engine::Ref<engine::Image> Player1FlagImage, Player1WeightClassImage, Player1_WeightClassImage;
  engine::Ref<FighterStats> Script_Prefab_Player1;
  engine::Ref<engine::GameObject> PreviousPlayer1GO;
  engine::Ref<engine::GameObject> RecalcBoosts;

 private:
  std::vector<engine::Ref<engine::GameObject>>* List(std::int32_t weightClass);
  void Move(std::int32_t weightClass, int step);
  void RefreshBoosts();
  engine::GameObject* shownTemplate_ = nullptr;
};

}  // namespace game
