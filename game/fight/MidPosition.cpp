/*
 * Keeps a count from 0 to 2 of the tagged fighters in a trigger zone, raised and lowered by the
 * trigger events and restarted by ResetFunc, which hides the zone for a moment.
 */
#include "game/fight/MidPosition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void MidPosition::RegisterMethods(engine::MethodTable& table) {
  table.Add("ResetFunc", &MidPosition::ResetFunc);
  // ResetFunc schedules ShowAgain by this string, so both spellings must stay the same.
  table.Add("ShowAgain", &MidPosition::ShowAgain);
}

void MidPosition::OnTriggerEnter(engine::Collider& other) {
  if (other.GetGameObject().CompareTag(PlayerTag)) {
    Player1InsideBool = true;
    PlayersInTheRing += 1;
  } else if (other.GetGameObject().CompareTag(ComputerTag)) {
    PlayersInTheRing += 1;
  }
  // A repeated enter event cannot push the count past two; the floor in OnTriggerExit likewise
  // absorbs an exit that arrives after a reset.
  PlayersInTheRing = std::min(PlayersInTheRing, 2);
}

void MidPosition::OnTriggerExit(engine::Collider& other) {
  if (other.GetGameObject().CompareTag(PlayerTag)) {
    Player1InsideBool = false;
    PlayersInTheRing -= 1;
  } else if (other.GetGameObject().CompareTag(ComputerTag)) {
    PlayersInTheRing -= 1;
  }
  PlayersInTheRing = std::max(PlayersInTheRing, 0);
}

void MidPosition::ResetFunc() {
  // A routine would end with the hidden object; a delayed call outlives the hiding.
  GetGameObject().SetActive(false);
  PlayersInTheRing = 0;
  Invoke("ShowAgain", 0.35f);
}

void MidPosition::ShowAgain() {
  GetGameObject().SetActive(true);
}

}  // namespace game
