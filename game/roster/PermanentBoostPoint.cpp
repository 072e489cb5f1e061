/*
 * Moves points from the wallet preference to a fighter's own preference and gives the button its
 * sound and banner feedback. Spend does the bookkeeping, and Press wraps it with the feedback,
 * treating a nameless fighter like an empty wallet. The one-fight boosts are separate: they are
 * read from the fighter's save file and are not touched by spending.
 */
#include "game/roster/PermanentBoostPoint.h"

#include "engine/core/GameObject.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/economy/GlobalPermanentBoost.h"

namespace game {

bool PermanentBoostPoint::Spend(const std::string& fighter, engine::GameObject* walletDisplay) {
  const std::int32_t wallet = Stores::Prefs().GetInt(GlobalPermanentBoost::Key, 0);
  if (wallet <= 0) {
    Transcript::Current().Add("Permanent boost refused: the wallet is empty");
    return false;
  }
  // The lowered wallet is stored before the counter is redrawn, so the display can pick up the new
  // value.
  Stores::Prefs().SetInt(GlobalPermanentBoost::Key, wallet - 1);
  if (auto* counter = walletDisplay != nullptr ? walletDisplay->GetComponent<GlobalPermanentBoost>() : nullptr) {
    counter->CalcPermanentBoosts(0);
  }
  const std::string key = "PermanentBoost" + fighter;
  const std::int32_t points = Stores::Prefs().GetInt(key, 0) + 1;
  Stores::Prefs().SetInt(key, points);
  Transcript::Current().Add("Permanent boost: " + fighter + " at " + std::to_string(points) + " %, " +
                            std::to_string(wallet - 1) + " left");
  return true;
}

bool PermanentBoostPoint::Press(const std::string& fighter, engine::GameObject* walletDisplay,
                                engine::GameObject* screen, engine::GameObject* beep, engine::GameObject* banner) {
  // The empty name is tested first, so no point leaves the wallet when there is no fighter to
  // receive it.
  if (fighter.empty() || !Spend(fighter, walletDisplay)) {
    if (auto* sound = beep != nullptr ? beep->GetComponent<PlaySingleAudio>() : nullptr) sound->SucessSound();
    if (banner != nullptr) banner->SetActive(true);
    return false;
  }
  if (auto* sound = screen != nullptr ? screen->GetComponent<PlaySingleAudio>() : nullptr) sound->SucessSound();
  return true;
}

std::int32_t PermanentBoostPoint::AppliedBoosts(const std::string& fighter) {
  // The name becomes part of a file address, so one that is not a valid save name reads as 0
  // without asking the store.
  if (!Stores::ValidSaveName(FighterSaveFile::FileOf(fighter))) return 0;
  return Stores::Saves().LoadInt(FighterSaveFile::Address(fighter, "Boosts")).ValueOr(0);
}

}  // namespace game
