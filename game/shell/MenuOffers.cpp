/*
 * Decides at each start whether to show one promotion panel, and pays the reward when its button
 * is pressed. Start and PreRegisterClicked share two preferences: a visit count, and a pressed
 * mark that ends further promotions.
 */
#include "game/shell/MenuOffers.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/common/Wallets.h"
#include "game/shell/FirstFightMenu.h"

namespace game {

namespace {

constexpr const char* kVisits = "_SpecialOfferPop";
constexpr const char* kClicked = "_PreRegisterClicked";

}  // namespace

void SpecialOffersSystem::RegisterMethods(engine::MethodTable& table) {
  table.Add("PreRegisterClicked", &SpecialOffersSystem::PreRegisterClicked);
}

void SpecialOffersSystem::Start() {
  if (FirstFightMenu::HoldPopups()) return;
  engine::PreferenceStore& prefs = Stores::Prefs();
  const bool clicked = prefs.GetInt(kClicked) == 1;
  // Until the button is pressed, the first visit shows a panel and stores 0, which the code below
  // raises to 1. Visits two and three store 2 and 3; visit four shows a panel and stores 0 again,
  // making visit eight the next.
  if (!prefs.HasKey(kVisits)) {
    if (!clicked) ShowPromotion();
    prefs.SetInt(kVisits, 0);
  }
  counter = prefs.GetInt(kVisits);
  if (clicked) return;
  if (counter <= 2) {
    ++counter;
  } else {
    ShowPromotion();
    counter = 0;
  }
  prefs.SetInt(kVisits, counter);
}

void SpecialOffersSystem::ShowPromotion() {
  if (panels.empty()) return;
  // One panel needs no draw (the game's random sequence stays as it was).
  const int index = panels.size() == 1 ? 0 : engine::Random::Range(0, static_cast<int>(panels.size()));
  if (engine::GameObject* backdrop = panelBG.Get()) backdrop->SetActive(true);
  if (engine::GameObject* panel = panels[static_cast<std::size_t>(index)].Get()) {
    panel->SetActive(true);
    Transcript::Current().Add("Promotion: " + panel->Name());
  }
}

void SpecialOffersSystem::PreRegisterClicked() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  if (prefs.GetInt(kClicked) == 0) {
    const std::int32_t gold = Wallets::Add("Gold", Gold);
    if (engine::Text* text = goldText.Get()) text->SetText(std::to_string(gold));
    Transcript::Current().Add("Promotion: +" + std::to_string(Gold) + " Gold");
  }
  // Written after the test above, so the first press pays and later presses find 1 and add
  // nothing.
  prefs.SetInt(kClicked, 1);
}

}  // namespace game
