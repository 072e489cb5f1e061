#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

// What the six wallet counters share: showing a balance on the text of their own object and
// spending from the wallet. Each counter keeps its own field names; this base writes them.
class CurrencyCounter : public engine::Component {
 public:
  // Renders the wallet's balance (a missing key reads 0).
  void Start() override;

  // Adds delta to the wallet preference (a missing key reads 0) and returns what it wrote. The
  // wallet is a 32-bit preference: a result past its range stays at the bound.
  static std::int32_t AddToWallet(const std::string& key, std::int64_t delta);

 protected:
  // References to one counter's own fields, in the order every counter declares them.
  struct Fields {
    std::string& plain;
    std::int32_t& length;
    std::string& shown;
  };
  virtual Fields TextFields() = 0;
  // The preference this counter shows, or none when it reads no wallet (renders 0 - cost).
  virtual std::optional<std::string> WalletKey() const = 0;
  // How the transcript names the wallet when no key is chosen.
  virtual std::string WalletName() const = 0;

  // Subtracts cost from the wallet, with no floor, writes it back and renders it. A cost of
  // 0 only redraws.
  void SpendAndRender(std::int32_t cost);
  // Fills the three fields and the text of this object from the balance: the shown text has
  // "." between digit groups by length (NumberFormat::GroupThousands), a negative its sign.
  void Render(std::int64_t balance, const std::optional<std::string>& key);
};

}  // namespace game
