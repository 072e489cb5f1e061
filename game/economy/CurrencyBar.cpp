/*
 * Turns a wallet's preference key into the name of its object on the currency bar, finds that
 * object and writes a balance on it. Callers chain ObjectNameOf, then Find or FindOnBar, then
 * Write. The balance comes from the caller; no wallet is read here.
 */
#include "game/economy/CurrencyBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/common/TransformDeepChildExtension.h"

namespace game {

const std::vector<CurrencyBar::Display>& CurrencyBar::Displays() {
  static const std::vector<Display> displays = {
      {"Gold", "Gold"},
      {"Silver", "Coins"},
      {"AbillityPoints", "AbillityPoints"},
      {"MultiplayerAbillityPoints", "MultiplayerAbillityPoints"},
      {"Boosts", "Boost"},
      {"PermanentBoosts", "PermanentBoost"},
      {"Experience", "XP"},
  };
  return displays;
}

std::string CurrencyBar::ObjectNameOf(std::string_view wallet) {
  for (const Display& display : Displays()) {
    if (wallet == display.wallet) return display.objectName;
  }
  // A wallet without an entry, such as "TrainingTickets", ends here, so callers test for an empty
  // name.
  return {};
}

engine::GameObject* CurrencyBar::Find(std::string_view objectName) {
  return engine::GameObject::Find(objectName);
}

engine::GameObject* CurrencyBar::FindOnBar(std::string_view objectName) {
  engine::GameObject* bar = engine::GameObject::Find(BarName);
  if (bar == nullptr) return nullptr;
  engine::Transform* child = TransformDeepChildExtension::FindDeepChild(bar->GetTransform(), objectName);
  return child != nullptr ? &child->GetGameObject() : nullptr;
}

// Accepts a null display, so a failed lookup can be passed straight in. 12500 is written as
// "12.500" when grouped and "12500" when not.
bool CurrencyBar::Write(engine::GameObject* display, std::int64_t balance, bool grouped) {
  engine::Text* text = display != nullptr ? display->GetComponent<engine::Text>() : nullptr;
  if (text == nullptr) return false;
  text->SetText(grouped ? engine::NumberFormat::GroupThousands(balance) : std::to_string(balance));
  return true;
}

}  // namespace game
