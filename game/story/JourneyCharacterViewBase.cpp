#include "game/story/JourneyCharacterViewBase.h"

namespace game {

bool JourneyCharacterViewBase::Show(const JourneyCharacterRef* character) {
  if (character == nullptr) {
    current.reset();
  } else {
    current = *character;
  }
  return false;
}

}  // namespace game
