/*
 * Starts wandering; a chase lasts past the next Update only if isWondering has been cleared.
 */
#include "game/fight_controls/BehaviourSetup.h"

namespace game {

void BehaviourSetup::Start() {
  isWondering = true;
}

void BehaviourSetup::Update() {
  InitialStartUp();
}

void BehaviourSetup::InitialStartUp() {
  if (isWondering) {
    isChasing = false;
  } else if (isChasing) {
    isWondering = false;
  }
}

}  // namespace game
