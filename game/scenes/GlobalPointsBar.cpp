/*
 * Builds the currency bar by walking the list that CurrencyBar::Displays() gives and matching each
 * name against a local table of captions and counters. The list decides which displays appear and
 * in what order, while the table only decides how each one is dressed. A name that the table lacks
 * still gets a display, without a counter.
 */
#include "game/scenes/GlobalPointsBar.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/common/PlaySingleAudio.h"
#include "game/economy/Boosts.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/GlobalAbillityPoints.h"
#include "game/economy/GlobalExpScript.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/economy/GlobalMultiplayerAttributes.h"
#include "game/economy/GlobalPermanentBoost.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

template <class Counter>
void Add(engine::GameObject& display) {
  display.AddComponent<Counter>();
}

// Counters that sound a refusal or a notice play it from their own object.
template <class Counter>
void AddWithSound(engine::GameObject& display) {
  display.AddComponent<Counter>();
  display.AddComponent<engine::AudioSource>();
  display.AddComponent<PlaySingleAudio>();
}

struct DisplayLook {
  const char* objectName;
  const char* caption;
  void (*addCounter)(engine::GameObject&);
};

// Each entry stores a plain function pointer to a template instance, so the counter's type is
// fixed at compile time while the choice is made by name at run time. A null pointer leaves the
// text without a counter.
const DisplayLook kLooks[] = {
    {"Gold", "GOLD", &Add<GlobalGoldScript>},
    {"Coins", "SILVER", &Add<GlobalExpScript>},
    {"AbillityPoints", "ABILITY POINTS", &Add<GlobalAbillityPoints>},
    {"MultiplayerAbillityPoints", "ONLINE POINTS", &AddWithSound<GlobalMultiplayerAttributes>},
    {"Boost", "BOOSTS", &AddWithSound<Boosts>},
    {"PermanentBoost", "PERMANENT BOOSTS", &Add<GlobalPermanentBoost>},
    {"XP", "XP", nullptr},
};

// Returns a pointer into the static table, so it stays valid for the whole run, or null for an
// unknown name, which the caller must check.
const DisplayLook* LookOf(const std::string& objectName) {
  for (const DisplayLook& look : kLooks) {
    if (objectName == look.objectName) return &look;
  }
  return nullptr;
}

}  // namespace

engine::GameObject* GlobalPointsBar::Build(engine::GameObject* parent) {
  engine::GameObject* bar = SceneUi::Panel(CurrencyBar::BarName, parent, {0, 320}, {1280, 60});
  const auto& displays = CurrencyBar::Displays();
  for (std::size_t i = 0; i < displays.size(); ++i) {
    // Displays stand 180 apart from the left: index 0 is at -540, index 3 at 0 and index 6 at 540,
    // so an eighth would be centred at 720, beyond the bar's half width of 640.
    const float x = -540.0f + 180.0f * static_cast<float>(i);
    const std::string name = displays[i].objectName;
    const DisplayLook* look = LookOf(name);
    // The " Caption" suffix leaves the bare name to the value text below, the object that carries
    // the counter.
    SceneUi::Label(name + " Caption", bar, {x, 16}, look != nullptr ? look->caption : name);
    engine::Text* text = SceneUi::Label(name, bar, {x, -12}, "");
    if (look != nullptr && look->addCounter != nullptr) look->addCounter(text->GetGameObject());
  }
  return bar;
}

}  // namespace game
