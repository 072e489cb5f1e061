#pragma once

#include <cstdint>
#include <vector>

#include "game/economy/CurrencyCarousel.h"

namespace engine {
class MethodTable;
}

namespace game {

// The store of training tickets for Silver (no ticket counter is redrawn): a carousel over the scene's offers.
class TicketScript : public CurrencyCarousel {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void SwipeLeftTickets() { Step(-1); }
  void SwipeRightTickets() { Step(1); }
  void BuyThisTicket() { BuyShown(); }

  std::vector<std::int32_t> Ticket_Prices;
  std::vector<std::int32_t> Tickets;
  engine::Ref<engine::GameObject> Tickets_GO;
  engine::Ref<engine::Text> Ticket_Count_Text;
  engine::Ref<engine::Text> Ticket_Price_Text;

 protected:
  Fields StoreFields() override { return {Ticket_Prices, Tickets, Tickets_GO, Ticket_Count_Text, Ticket_Price_Text}; }
  Paying PaidWith() const override { return Paying::Silver; }
  const char* BoughtWallet() const override { return "TrainingTickets"; }
};

}  // namespace game
