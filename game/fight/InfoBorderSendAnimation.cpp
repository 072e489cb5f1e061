/*
 * Makes two methods callable by name, each handing its stored button number to the matching click
 * method of the ability screen, and doing nothing while loadab is unset.
 */
#include "game/fight/InfoBorderSendAnimation.h"

#include "game/fight/AbilityLoadout.h"

namespace game {

void InfoBorderSendAnimation::RegisterMethods(engine::MethodTable& table) {
  table.Add("LoadAllAbilites", &InfoBorderSendAnimation::LoadAllAbilites);
  table.Add("LoadAllAbilites2", &InfoBorderSendAnimation::LoadAllAbilites2);
}

void InfoBorderSendAnimation::LoadAllAbilites() {
  if (LoadSpecialAbilities* screen = loadab.Get()) screen->ClickOnAbilittyP1(LoadButtonInt1);
}

void InfoBorderSendAnimation::LoadAllAbilites2() {
  if (LoadSpecialAbilities* screen = loadab.Get()) screen->ClickOnAbilittyP2(LoadButtonInt2);
}

}  // namespace game
