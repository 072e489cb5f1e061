/*
 * Shows one fighter's card with its boosts and handles the permanent-boost button. ShowCard stores
 * the record that the other methods then work on, and RecalcStats redraws from it and passes the
 * total to StatsShown.
 */
#include "game/roster/FighterPreview.h"

#include "engine/ui/Text.h"
#include "game/common/FighterCard.h"
#include "game/common/RosterServices.h"
#include "game/roster/PermanentBoostPoint.h"

namespace game {

void FighterPreview::RecalcStats() {
  const FighterStats* record = Script_Prefab_Player1.Get();
  if (record == nullptr) return;
  const auto permanent = static_cast<float>(RosterServices::PermanentBoost(record->Name));
  // Kept in the member as well, so it holds the count used for the latest drawing.
  Load_All_Boosts = PermanentBoostPoint::AppliedBoosts(record->Name);
  const auto applied = static_cast<float>(Load_All_Boosts);
  FighterCard::ShowStats(
      {Player1Health, Player1Stamina, Player1Power, Player1Defence, Player1Speed, Player1TotalStrength}, *record,
      permanent, applied, "0");
  // A total of 800 with 5 permanent points and 10 applied boosts becomes 800 + 40 + 80 = 920.
  StatsShown(*record, FighterCard::Format(FighterCard::Boosted(FighterCard::Total(*record), permanent, applied), "0"));
}

void FighterPreview::PermanentBoost() {
  const FighterStats* record = Script_Prefab_Player1.Get();
  // With no fighter shown the name passed is empty. A refused press leaves the labels as they are.
  if (!PermanentBoostPoint::Press(record != nullptr ? record->Name : "", GlobalGoldGO.Get(), &GetGameObject(),
                                  BeepSoundGO.Get(), BannerGO.Get())) {
    return;
  }
  RecalcStats();
  BoostEffect();
}

FighterStats* FighterPreview::ShowCard(engine::GameObject* List_Player) {
  FighterStats* record = List_Player != nullptr ? List_Player->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) return nullptr;
  // Must precede RecalcStats, which reads the shown fighter from this member.
  Script_Prefab_Player1 = record;
  RecalcStats();
  FighterCard::ShowIdentity(
      {Player1Name, Player1SurName, Player1Country, Player1Style, Player1FlagImage, Player1WeightClassImage, {}},
      *record);
  return record;
}

}  // namespace game
