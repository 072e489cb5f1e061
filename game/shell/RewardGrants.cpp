/*
 * One table drives the payments: the kind selects a row, and the row gives the wallet, amount,
 * counter and change mark that Pay works through. Names are looked up in the same table, so both
 * directions agree.
 */
#include "game/shell/RewardGrants.h"

#include <string>

#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/CooldownTimer.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/common/Wallets.h"

namespace game {

namespace {

struct Grant {
  RewardKind kind;
  const char* name;
  const char* wallet;  // null: the energy timer pays
  int amount;
  const char* counter;  // the counter object showing the wallet, or null
  bool changesData;
};

// A row without a wallet is paid through the energy timer, and one without a counter updates no
// text. Gold and Energy leave the change mark alone.
constexpr Grant kGrants[] = {
    {RewardKind::Training, "Training", "TrainingTickets", 1, nullptr, true},
    {RewardKind::Gold, "Gold", "Gold", 10, "Gold", false},
    {RewardKind::Energy, "Energy", nullptr, 1, nullptr, false},
    {RewardKind::Boost, "Boost", "Boosts", 5, "Boost", true},
};

const Grant& GrantOf(RewardKind kind) {
  for (const Grant& grant : kGrants) {
    if (grant.kind == kind) return grant;
  }
  // A value without a row is treated as Training; the four declared kinds each have one.
  return kGrants[0];
}

// The ticket training's object (its component lives with the economy).
constexpr const char* TrainingScriptsObject = "TrainingScripts";

}  // namespace

// The match is exact, including case, so "gold" finds nothing.
std::optional<RewardKind> RewardGrants::KindNamed(std::string_view name) {
  for (const Grant& grant : kGrants) {
    if (name == grant.name) return grant.kind;
  }
  return std::nullopt;
}

const char* RewardGrants::NameOf(RewardKind kind) {
  return GrantOf(kind).name;
}

void RewardGrants::Pay(RewardKind kind, engine::GameObject* boostAdPanel) {
  const Grant& grant = GrantOf(kind);
  if (grant.wallet == nullptr) {
    CooldownTimer::AddEnergy(grant.amount);
  } else {
    // The value Add returns goes straight to the counter, so the wallet is not read a second time.
    const std::int32_t balance = Wallets::Add(grant.wallet, grant.amount);
    if (grant.counter != nullptr) {
      if (engine::GameObject* counter = engine::GameObject::Find(grant.counter)) {
        if (auto* text = counter->GetComponent<engine::Text>()) {
          text->SetText(engine::NumberFormat::GroupThousands(balance));
        }
      }
    }
  }
  if (kind == RewardKind::Boost && boostAdPanel != nullptr) boostAdPanel->SetActive(true);
  // In the training scene the new ticket is spent at once on a ticket training.
  if (kind == RewardKind::Training && Stores::Prefs().GetInt(grant.wallet) > 0) {
    // This follows the payment, so the check above already counts the new ticket. Where the scene
    // has no such object, the ticket stays in the wallet.
    if (engine::GameObject* training = engine::GameObject::Find(TrainingScriptsObject)) {
      training->SendMessage("StartTraining");
    }
  }
  if (grant.changesData) Stores::Prefs().SetInt("_ChangedData", 1);
  // A Boost payment is noted as "Reward: Boost +5".
  Transcript::Current().Add(std::string("Reward: ") + grant.name + " +" + std::to_string(grant.amount));
}

}  // namespace game
