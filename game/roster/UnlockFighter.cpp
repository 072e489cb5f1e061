/*
 * Handles the purchase of the shown fighter: it finds the fighter through the selection scene,
 * compares its Price with the coin balance, and then either plays the refusal or stores the
 * reduced balance and records the ownership, with the visual and sound feedback in between.
 */
#include "game/roster/UnlockFighter.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/RosterServices.h"
#include "game/common/ShowObjects.h"
#include "game/common/Stores.h"
#include "game/common/UI_Sequence.h"
#include "game/common/Wallets.h"
#include "game/roster/SelectionScene.h"

namespace game {

void UnlockFighter::UnlockFighterFunc() {
  SelectionScene* selection = Selection_GO ? Selection_GO->GetComponent<SelectionScene>() : nullptr;
  FighterStats* shown = selection != nullptr ? selection->Script_Prefab_Player1.Get() : nullptr;
  // Checked before anything is spent, because the price and name come from the shown fighter and
  // the balance is written to the stores.
  if (shown == nullptr || !Stores::Ready()) {
    engine::Log::Warning("UnlockFighter: no fighter shown; nothing is bought");
    return;
  }
  auto& prefs = Stores::Prefs();
  const std::int32_t coins = Wallets::Read("Coins");
  // An exact balance is enough: 500 coins for a Price of 500 leave 0.
  if (coins < shown->Price) {
    if (auto* refusal = GetGameObject().GetComponent<PlaySingleAudio>()) refusal->SucessSound();
    return;
  }
  const std::int32_t left = coins - shown->Price;
  if (Coins_Text) Coins_Text->SetText(std::to_string(left));
  prefs.SetInt("Coins", left);
  if (SequenceGO) {
    if (auto* flash = SequenceGO->GetComponent<UI_Sequence>()) flash->BlizzardFunc();
  }
  Player_UnlockSound();
  RosterServices::AddOwned(shown->Name);
  if (auto* show = GetGameObject().GetComponent<ShowObjects>()) show->Show();
}

void UnlockFighter::Player_UnlockSound() {
  if (auto* source = GetGameObject().GetComponent<engine::AudioSource>()) {
    // Set on each call because the source plays whichever clip it currently holds.
    source->SetClip(Unlock_Sound);
    source->Play();
  }
}

}  // namespace game
