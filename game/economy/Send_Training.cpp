/*
 * Turns a button press into one call on the attribute training. Add_training_P compares
 * To_Add_Attribut with five exact, case-sensitive names and calls the matching method of
 * trainingScript.
 */
#include "game/economy/Send_Training.h"

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "game/economy/Abillity_Script.h"

namespace game {

void Send_Training::RegisterMethods(engine::MethodTable& table) {
  table.Add("Add_training_P", &Send_Training::Add_training_P);
}

void Send_Training::Add_training_P() {
  Abillity_Script* training = trainingScript.Get();
  if (training == nullptr) {
    engine::Log::WarningOnce("Send_Training.NoScript", "A training button has no attribute training to call");
    return;
  }
  if (To_Add_Attribut == "Health") {
    training->ADD_Abillity_Points_Health();
  } else if (To_Add_Attribut == "Power") {
    training->ADD_Abillity_Points_Power();
  } else if (To_Add_Attribut == "Stamina") {
    training->ADD_Abillity_Points_Stamina();
  } else if (To_Add_Attribut == "Speed") {
    training->ADD_Abillity_Points_Speed();
  } else if (To_Add_Attribut == "Defence") {
    // The stat is matched as "Defence" although the method is spelled Defense, so a button naming
    // "Defense" would match no branch.
    training->ADD_Abillity_Points_Defense();
  }
}

}  // namespace game
