/*
 * Spends multiplayer ability points and sells them for a fixed price in Gold. A purchase moves
 * through the Gold check, the points wallet, the two displays and finally the Gold wallet.
 */
#include "game/economy/GlobalMultiplayerAttributes.h"

#include "engine/core/MethodTable.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/Wallets.h"

namespace game {

void GlobalMultiplayerAttributes::RegisterMethods(engine::MethodTable& table) {
  table.Add("CalcAbillityPoints", &GlobalMultiplayerAttributes::CalcAbillityPoints);
  table.Add("Fake_Buy_Points", &GlobalMultiplayerAttributes::Fake_Buy_Points);
}

void GlobalMultiplayerAttributes::CalcAbillityPoints(std::int32_t AbillityPoints_Cost) {
  SpendAndRender(AbillityPoints_Cost);
}

void GlobalMultiplayerAttributes::Fake_Buy_Points(std::int32_t Amount_That_You_Buy) {
  const std::int32_t gold = Wallets::Read("Gold");
  if (gold < PointsPrice) {
    // This is the refusal path, despite the method's name; nothing has been written yet.
    if (auto* sound = GetComponent<PlaySingleAudio>()) sound->SucessSound();
    return;
  }
  AddToWallet(Key, Amount_That_You_Buy);
  // AddToWallet changes just the preference; a cost of 0 redraws the text from it. FakeGO's
  // counter reads the same wallet, so it too must follow the addition.
  CalcAbillityPoints(0);
  if (engine::GameObject* fake = FakeGO.Get()) {
    if (auto* second = fake->GetComponent<GlobalMultiplayerAttributes>()) second->CalcAbillityPoints(0);
  }
  Wallets::Add("Gold", -static_cast<std::int64_t>(PointsPrice));
}

}  // namespace game
