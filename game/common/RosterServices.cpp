/*
 * Answers questions about the roster from two stores: ownership is one tag per fighter in the save
 * files, while boosts, challenge offsets and the online opponent's stats are preferences that fall
 * back to zero. Nothing is cached, so a call sees what the stores hold at that moment. The two
 * factors depend on the stage alone.
 */
#include "game/common/RosterServices.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FighterStats.h"
#include "game/common/Stores.h"

namespace game {

bool RosterServices::OwnsFighter(const std::string& name) {
  // Readiness is tested first, so the save store is not asked before it is up.
  return Stores::Ready() && !name.empty() && Stores::Saves().Exists(Stores::Address(OwnershipFile, name));
}

bool RosterServices::AddOwned(const std::string& name) {
  if (!Stores::Ready() || name.empty()) return false;
  // An existing tag counts as success and is not written again.
  if (OwnsFighter(name)) return true;
  if (!Stores::Saves().Save(Stores::Address(OwnershipFile, name), name)) {
    engine::Log::Error("Fighter \"{0}\" could not be recorded as owned", name);
    return false;
  }
  return true;
}

bool RosterServices::InOwnedRoster(FighterStats& record) {
  record.Weight_Classes();
  return OwnsFighter(record.Name) && !record.Your_Customize_Fighter_Multiplayer &&
         record.WeightClassString != "Heavyweight";
}

std::int32_t RosterServices::PermanentBoost(const std::string& name) {
  return Stores::Prefs().GetInt("PermanentBoost" + name, 0);
}

float RosterServices::ChallengeStrength(const std::string& challenge) {
  return Stores::Prefs().GetFloat("ChallangeStrength_" + challenge, 0.0f);
}

float RosterServices::PlayOffFactor(std::int32_t stage) {
  // Stage 0 gives 1.051, like stage 1, and stage 5 gives 1.053, like stage 3.
  return 1.05f + 0.001f * static_cast<float>(std::clamp(stage, std::int32_t{1}, std::int32_t{3}));
}

float RosterServices::TournamentFactor(std::int32_t stage) {
  static constexpr float kFactors[] = {1.1f, 1.2f, 1.3f, 1.3f};
  // The clamp keeps the index inside the four entries: -1 reads the first, 7 the last.
  return kFactors[std::clamp(stage, std::int32_t{0}, std::int32_t{3})];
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
