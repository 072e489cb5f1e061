#include "game/common/RosterServices.h"

#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/Stores.h"

namespace game {

bool RosterServices::OwnsFighter(const std::string& name) {
  return Stores::Ready() && !name.empty() && Stores::Saves().Exists(Stores::Address(OwnershipFile, name));
}

std::int32_t RosterServices::PermanentBoost(const std::string& name) {
  return Stores::Prefs().GetInt("PermanentBoost" + name, 0);
}

float RosterServices::ChallengeStrength(const std::string& challenge) {
  return Stores::Prefs().GetFloat("ChallangeStrength_" + challenge, 0.0f);
}

RosterServices::FakeStats RosterServices::OnlineOpponentStats() {
  auto& prefs = Stores::Prefs();
  FakeStats stats;
  stats.Health = prefs.GetFloat("Fake_Health", 0.0f);
  stats.Stamina = prefs.GetFloat("Fake_Stamina", 0.0f);
  stats.Power = prefs.GetFloat("Fake_Power", 0.0f);
  stats.Defence = prefs.GetFloat("Fake_Defence", 0.0f);
  stats.Speed = prefs.GetFloat("Fake_Speed", 0.0f);
  return stats;
}

}  // namespace game
