/*
 * Binds four handler names of the ticket store to methods: the swipes step the carousel by -1 or
 * 1, and Activate_Visual_Store is inherited through CurrencyCarousel.
 */
#include "game/economy/TicketScript.h"

#include "engine/core/MethodTable.h"

namespace game {

void TicketScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("Activate_Visual_Store", &TicketScript::Activate_Visual_Store);
  table.Add("SwipeLeftTickets", &TicketScript::SwipeLeftTickets);
  table.Add("SwipeRightTickets", &TicketScript::SwipeRightTickets);
  table.Add("BuyThisTicket", &TicketScript::BuyThisTicket);
}

}  // namespace game
