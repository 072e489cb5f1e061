/*
 * Awake copies the fixed list and shows one tip. The index last shown is read from a preference,
 * advanced by one, wrapped at the end and stored again, so successive loads walk through the list.
 */
#include "game/shell/RandomGameTips.h"

#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/Stores.h"

namespace game {

const std::vector<std::string>& RandomGameTips::Tips() {
  // The preference stores a position in this list, so inserting or reordering tips changes which
  // one a player sees next.
  static const std::vector<std::string> tips{
      "Don't Forget to Block!",
      "If the fight is too hard remember to use boost before entering the ring.",
      "Keep an eye on your stamina, don't get too tired or you will not be able to Punch.",
      "Mix the punches for better efficiency, don't be too predictable.",
      "Stack your super moves, use them all to cause critical hit on your opponents.",
      "Auto train your Fighter so he becomes more powerfull.",
      "Once you reach maximum power of your Fighter you can use Permanent Boost to make him even stronger.",
      "You can allways purchase Ability Points from the store.",
      "Stuck on a match? OverBoost your Fighter and beat up your opponent.",
      "If the career is too hard, play challenges and earn gold.",
      "You can use your silver for training tickets, to improve your Fighter.",
      "Check out the big amount of visuals in the Store.",
      "Stamina: Increase the regeneration and stamina pool.",
      "Power: It increase your damage.",
      "Health: It increase your Life and Life regeneration.",
      "Defence: It reduce the amount of damage that you recieve.",
      "Speed: It increase the speed of your Fighter and the damage.",
  };
  return tips;
}

void RandomGameTips::Awake() {
  // Replaces whatever TipList held before, and must come first because Random_Tips returns at once
  // on an empty list.
  TipList = Tips();
  Random_Tips();
}

void RandomGameTips::Random_Tips() {
  if (TipList.empty()) return;
  auto& prefs = Stores::Prefs();
  // With 17 tips a stored 4 shows index 5, while a stored 16 gives 17 and wraps to 0.
  std::int32_t next = prefs.GetInt("Tips") + 1;
  // A stored index below 0 (a damaged preference) starts the list again like one past its end.
  if (next < 0 || next >= static_cast<std::int32_t>(TipList.size())) next = 0;
  if (auto* text = GetComponent<engine::Text>()) text->SetText(TipList[static_cast<std::size_t>(next)]);
  // Stored even when the object has no Text, so the position still advances.
  prefs.SetInt("Tips", next);
}

}  // namespace game
