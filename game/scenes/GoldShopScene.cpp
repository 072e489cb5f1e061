/*
 * Builds the gold shop from a JSON file of offers: each of the four stores gets a component on its
 * own object, a panel with count, price and buttons, and a tab that brings the panel up. Offers
 * are read and checked first, then a shared template builds the common parts, and Build fills in
 * the fields whose names differ from store to store. Bad or missing data leaves a store without
 * offers instead of stopping the scene. Panels, stores and tab names are matched by index, so
 * their order must agree.
 */
#include "game/scenes/GoldShopScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Json.h"
#include "engine/ui/Text.h"
#include "game/common/PlaySingleAudio.h"
#include "game/economy/Abilities_Store.h"
#include "game/economy/AddGold.h"
#include "game/economy/Boost_Script_Store.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/CurrencyCarousel.h"
#include "game/economy/PermanentBoost.h"
#include "game/economy/TicketScript.h"
#include "game/scenes/MenuScreen.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/reset_GoldStore.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// Parallel lists: the price at an index belongs to the amount at the same index. ReadOffers
// ensures that there is an amount for every price.
struct Offers {
  std::vector<std::int32_t> prices, amounts;
};

// Reads one store's offers and answers with empty lists when the data can't be used. A missing key
// is accepted silently, whereas unreadable values and too few amounts are logged.
Offers ReadOffers(const engine::JsonValue& json, const char* key) {
  Offers offers;
  if (!json.contains(key)) return offers;
  try {
    offers.prices = json.at(key).value("prices", offers.prices);
    offers.amounts = json.at(key).value("amounts", offers.amounts);
  } catch (const std::exception& error) {
    engine::Log::Error("Scenes/GoldShop.json: \"{0}\": {1}", key, error.what());
    // Returns fresh lists, since the prices may already have been read when the amounts throw, and
    // prices without amounts must not get out.
    return {};
  }
  // Four prices with three amounts are refused whole, because the last price would have nothing to
  // sell. Three prices with four amounts pass, and the extra amount has no price to go with it.
  if (offers.amounts.size() < offers.prices.size()) {
    engine::Log::Error("Scenes/GoldShop.json: \"{0}\" has fewer amounts than prices; no offers", key);
    return {};
  }
  return offers;
}

// Both failures yield an empty object rather than a null value, so ReadOffers can look up its keys
// as usual and every store comes out empty.
engine::JsonValue LoadValues() {
  const auto text = engine::Resources::ReadText("Scenes/GoldShop.json");
  if (!text) {
    engine::Log::Error("Scenes/GoldShop.json missing: the gold shop has no offers");
    return engine::JsonValue::object();
  }
  auto parsed = engine::Json::ParseObject(*text);
  if (!parsed) {
    engine::Log::Error("Scenes/GoldShop.json: {0}", parsed.Error().message);
    return engine::JsonValue::object();
  }
  return parsed.Value();
}

// Filled by Carousel and reused for the next store, so Build must copy these pointers into the
// store and the panel list before it calls Carousel again.
struct Page {
  GameObject* panel;
  engine::Text* count;
  engine::Text* price;
};

// One carousel's panel and its store: count, price and the three buttons; the texts start on
// the first offer.
template <class Store>
Store* Carousel(GameObject* screen, const std::string& title, const Offers& offers, GameObject* beep, Page& page,
                void (Store::*left)(), void (Store::*right)(), void (Store::*buy)()) {
  // The store lives on an object apart from its panel, so hiding the panel does not switch the
  // store's own object off.
  auto* store = MenuScreen::SoundObject(title + " Store")->AddComponent<Store>();
  page.panel = SceneUi::Panel(title, screen, {0, -20}, {700, 300}, false);
  SceneUi::Label("Title", page.panel, {0, 110}, title);
  // Testing the prices alone is enough to make amounts[0] valid, as ReadOffers never returns fewer
  // amounts than prices. A first offer of 50 for 10 shows "X50" and "10"; with no offers both
  // texts stay blank.
  page.count = SceneUi::Label("Count", page.panel, {0, 40},
                              offers.prices.empty() ? "" : "X" + std::to_string(offers.amounts[0]));
  page.price =
      SceneUi::Label("Price", page.panel, {0, 0}, offers.prices.empty() ? "" : std::to_string(offers.prices[0]));
  store->BeepSoundGO = beep;
  store->Gold_GO = CurrencyBar::FindOnBar("Gold");
  store->Global_Silver = CurrencyBar::FindOnBar("Coins");
  // The buttons hold a Ref instead of a raw pointer, and each press asks it for the store again,
  // so a press after the store is gone does nothing.
  Ref<Store> ref = store;
  SceneUi::Button("Left", page.panel, {-260, 0}, "<", [ref, left] {
    // The method to call comes in as a member pointer because each store names its swipe and buy
    // methods differently.
    if (Store* s = ref.Get()) (s->*left)();
  });
  SceneUi::Button("Right", page.panel, {260, 0}, ">", [ref, right] {
    if (Store* s = ref.Get()) (s->*right)();
  });
  SceneUi::Button("Buy", page.panel, {0, -90}, "BUY", [ref, buy] {
    if (Store* s = ref.Get()) (s->*buy)();
  });
  return store;
}

}  // namespace

void GoldShopScene::Register() {
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void GoldShopScene::Build() {
  const engine::JsonValue values = LoadValues();
  const MenuScreen::Frame frame = MenuScreen::Build("Gold Shop");
  GameObject::Create("reset_GoldStore")->AddComponent<reset_GoldStore>();
  SceneUi::Label("Title", frame.screen, {0, 290}, "GOLD SHOP");
  GameObject* beep = MenuScreen::SoundObject("Beep");

  std::vector<GameObject*> panels;
  std::vector<CurrencyCarousel*> stores;
  Page page{};

  const Offers abilityOffers = ReadOffers(values, "abilityPoints");
  // The template arguments are deduced from the three member pointers, which therefore must all
  // belong to the same store class.
  auto* abilities =
      Carousel(frame.screen, "Ability Points", abilityOffers, beep, page, &Abilities_Store::SwipeLeftAbillityPointss,
               &Abilities_Store::SwipeRightAbillityPointss, &Abilities_Store::BuyThisAbillityPoints);
  abilities->AbillityPoints_Prices = abilityOffers.prices;
  abilities->AbillityPointss = abilityOffers.amounts;
  abilities->AbillityPointss_GO = page.panel;
  abilities->AbillityPoints_Count_Text = page.count;
  abilities->AbillityPoints_Price_Text = page.price;
  abilities->GlobalAbilitesGO = CurrencyBar::FindOnBar("AbillityPoints");
  panels.push_back(page.panel);
  stores.push_back(abilities);

  const Offers boostOffers = ReadOffers(values, "boosts");
  auto* boosts = Carousel(frame.screen, "Boosts", boostOffers, beep, page, &Boost_Script_Store::SwipeLeftBoosts,
                          &Boost_Script_Store::SwipeRightBoosts, &Boost_Script_Store::BuyThisBoost);
  boosts->Boost_Prices = boostOffers.prices;
  boosts->Boosts = boostOffers.amounts;
  boosts->Boosts_GO = page.panel;
  boosts->Boost_Count_Text = page.count;
  boosts->Boost_Price_Text = page.price;
  boosts->Global_BoostGO = CurrencyBar::FindOnBar("Boost");
  panels.push_back(page.panel);
  stores.push_back(boosts);

  // Tickets get no display of their own on the currency bar, unlike the other three stores; only
  // the gold and silver displays set by Carousel are wired.
  const Offers ticketOffers = ReadOffers(values, "tickets");
  auto* tickets = Carousel(frame.screen, "Training Tickets", ticketOffers, beep, page, &TicketScript::SwipeLeftTickets,
                           &TicketScript::SwipeRightTickets, &TicketScript::BuyThisTicket);
  tickets->Ticket_Prices = ticketOffers.prices;
  tickets->Tickets = ticketOffers.amounts;
  tickets->Tickets_GO = page.panel;
  tickets->Ticket_Count_Text = page.count;
  tickets->Ticket_Price_Text = page.price;
  panels.push_back(page.panel);
  stores.push_back(tickets);

  const Offers permanentOffers = ReadOffers(values, "permanentBoosts");
  auto* permanent =
      Carousel(frame.screen, "Permanent Boosts", permanentOffers, beep, page, &PermanentBoost::SwipeLeftPermanentBoosts,
               &PermanentBoost::SwipeRightPermanentBoosts, &PermanentBoost::BuyThisPermanentBoost);
  permanent->PermanentBoost_Prices = permanentOffers.prices;
  permanent->PermanentBoosts = permanentOffers.amounts;
  permanent->PermanentBoosts_GO = page.panel;
  permanent->PermanentBoost_Count_Text = page.count;
  permanent->PermanentBoost_Price_Text = page.price;
  permanent->GlobalPermanentBoostGO = CurrencyBar::FindOnBar("PermanentBoost");
  panels.push_back(page.panel);
  stores.push_back(permanent);

  // Tabs: one store's panel at a time, the first to begin with.
  panels.front()->SetActive(true);
  const char* tabs[] = {"Ability Points Tab", "Boosts Tab", "Tickets Tab", "Permanent Boosts Tab"};
  const char* labels[] = {"ABILITY POINTS", "BOOSTS", "TICKETS", "PERMANENT"};
  // Each tab's handler captures its own copy of this list, so it outlives Build and can tell which
  // panels still exist.
  std::vector<Ref<GameObject>> panelRefs(panels.begin(), panels.end());
  // The loop is bounded by the stores, so a fifth store needs a fifth entry in both tab arrays
  // too. The tabs stand 260 apart, at -390, -130, 130 and 390.
  for (std::size_t i = 0; i < stores.size(); ++i) {
    Ref<CurrencyCarousel> store = stores[i];
    SceneUi::Button(tabs[i], frame.screen, {-390.0f + 260.0f * static_cast<float>(i), 200}, labels[i],
                    [store, panelRefs] {
                      // Every panel is hidden first, the chosen one included, and only then does
                      // the store bring up its own, so the handler needn't know which tab was open
                      // before.
                      for (const auto& p : panelRefs) {
                        if (GameObject* go = p.Get()) go->SetActive(false);
                      }
                      if (CurrencyCarousel* c = store.Get()) c->Activate_Visual_Store();
                    });
  }

  // The test panel, in development builds only.
  if (engine::BuildInfo::IsDevelopmentBuild()) {
    // The object and its two buttons are created together inside the check, so other builds have
    // neither.
    auto* adder = GameObject::Create("AddGold")->AddComponent<AddGold>();
    Ref<AddGold> ref = adder;
    SceneUi::Button("Add Gold", frame.screen, {-500, -270}, "+1000 GOLD", [ref] {
      if (AddGold* a = ref.Get()) a->AddGoldFunc();
    });
    SceneUi::Button("Add Silver", frame.screen, {-260, -270}, "+1000 SILVER", [ref] {
      if (AddGold* a = ref.Get()) a->AddSilverFunc();
    });
  }
}

}  // namespace game
