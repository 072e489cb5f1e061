#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class MethodTable;
class Text;
}  // namespace engine

namespace game {

class FighterStats;

// One-fight boosts. On the wallet's counter text it shows and changes the wallet "Boosts"; on
// a fighter screen it moves boosts one at a time onto the fighter named by "Player1" (the tag
// "Boosts" of its save file, at most MaxApplied) and shows that fighter's stats with the
// applied and the permanent boosts.
class Boosts : public engine::Component {
 public:
  static constexpr const char* WalletKey = "Boosts";
  static constexpr std::int32_t MaxApplied = 10;
  // A press locks the button LockDelay after it, for LockSeconds; the flash shows FlashSeconds.
  static constexpr float LockDelay = 0.1f;
  static constexpr float LockSeconds = 1.0f;
  static constexpr float FlashSeconds = 1.0f;

  static void RegisterMethods(engine::MethodTable& table);

  // Shows the wallet, in plain digits.
  void Start() override;
  // Adds to the wallet (no check of funds), shows and stores the result; 0 redraws.
  void CalcBoost(std::int32_t addBoost);
  // The apply button.
  void Add_Boost_Points();
  // Redraws the shown fighter's stats: each stat s as s + s*B/100 + s*P/100 with B the applied
  // boosts and P the permanent boost; nothing is drawn while the fighter has no boosts tag.
  void CalcAndShow_Boosts();

  // "<Player1>.txt?tag=Boosts", or empty when "Player1" names no usable save file.
  static std::string AppliedAddress();
  // A stat as the screens show it with B applied and P permanent boosts.
  static float Boosted(float stat, std::int32_t applied, std::int32_t permanent);

  std::int32_t CurrentBoost = 0;
  engine::Ref<engine::GameObject> BoostBtnGO;
  engine::Ref<engine::GameObject> GetMoreBoostPanel;
  engine::Ref<engine::Text> Power_Text, Health_Text, Speed_Text, Stamina_Text, Defence_Text;
  engine::Ref<engine::Text> TotalStrength_Text, TotalStrength_Text2;
  engine::Ref<engine::GameObject> UI_SequenceGO, UnlockBorder_GO;
  engine::Ref<engine::GameObject> Boost_Flash_Light_GO;
  std::int32_t ExtraBoosts = 0;
  engine::Ref<FighterStats> Script_Prefab_Player1;
  engine::Ref<engine::GameObject> SelectionScript;
  engine::Ref<engine::GameObject> InfoBorder;
  bool locked = false;
  std::int32_t Load_All_Boosts = 0;

 private:
  void ShowWallet();
  // The record shown on the SelectionScript object, or none.
  FighterStats* ShownRecord() const;
  engine::Routine LockPresses();
  engine::Routine HideFlash();
};

}  // namespace game
