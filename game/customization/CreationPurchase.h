#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/customization/CosmeticCatalogue.h"

namespace game {

class PlaySingleAudio;
class SkinScript;

// How the creation screen's editors sell a skin or a hair: for Silver when the item has a Silver
// price, otherwise for Gold; the balance is written back directly and shown in the currency bar's
// "Coins" or "Gold" text.
class CreationPurchase {
 public:
  struct Price {
    const char* currency;  // the wallet preference, "Silver" or "Gold"
    std::int32_t amount;
  };
  // Nothing for an item with neither price.
  static std::optional<Price> PriceOf(const SkinScript& item);

  // Sells the item into the kind's ownership list. Refused (the denied sound, nothing changes)
  // when the item is owned already or the balance is short; an item without a price does nothing;
  // a refused grant takes nothing (logged). True when sold.
  static bool Buy(const SkinScript& item, CosmeticCatalogue::Kind kind, PlaySingleAudio* success,
                  PlaySingleAudio* denied);

  // Plays a screen's sound and puts it on the transcript.
  static void Play(PlaySingleAudio* sound);
};

}  // namespace game
