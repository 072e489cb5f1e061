#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/FighterStats.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// What the club and multiplayer fighter screens share: the holder and the shown fighter, its
// labels with the permanent and applied boosts added, and the permanent-boost button.
class FighterPreview : public engine::Component {
 public:
  // Redraws the five stats and the total: s + s x P / 100 + s x B / 100, P the fighter's
  // permanent points, B its applied one-fight boosts.
  void RecalcStats();
  // Spends a permanent boost point on the shown fighter, or beeps and shows the banner.
  void PermanentBoost();

  engine::Ref<engine::GameObject> Player1GO;
  engine::Ref<FighterStats> Script_Prefab_Player1;
  engine::Ref<engine::GameObject> PreviousPlayer1GO;
  engine::Ref<engine::Image> Player1FlagImage, Player1WeightClassImage;
  engine::Ref<engine::Text> Player1Name, Player1SurName, Player1Health, Player1Stamina, Player1Power, Player1Defence,
      Player1Speed, Player1TotalStrength, Player1Country, Player1Style;
  std::int32_t Load_All_Boosts = 0;
  // The "PermanentBoosts" counter's display, the refusal beep and the optional offer banner.
  engine::Ref<engine::GameObject> GlobalGoldGO, BeepSoundGO, BannerGO;

 protected:
  // Makes the object's record the shown one and fills its labels; null without a record.
  FighterStats* ShowCard(engine::GameObject* List_Player);
  // After the stats were drawn, with the total as shown.
  virtual void StatsShown(const FighterStats& record, const std::string& total) {
    (void)record;
    (void)total;
  }
  // After a permanent boost point was spent.
  virtual void BoostEffect() {}
};

}  // namespace game
