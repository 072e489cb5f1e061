/*
 * Assembles the club screen and wires its one controlling component, Show_Club_Fighters. Register
 * sets up the game content before it registers the scene; Build then takes the common menu frame,
 * creates the widgets on it and stores them in the component's public fields. After that, control
 * runs from a button through a guarded reference into the component.
 */
#include "game/scenes/ClubScene.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PlaySingleAudio.h"
#include "game/economy/GlobalPermanentBoost.h"
#include "game/roster/LoadCustomPlayers.h"
#include "game/roster/Show_Club_Fighters.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/MenuScreen.h"
#include "game/scenes/SceneUi.h"

namespace game {

void ClubScene::Register() {
  GameSetup::RegisterContent();
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void ClubScene::Build() {
  const MenuScreen::Frame frame = MenuScreen::Build(Name);
  engine::GameObject* screen = frame.screen;
  engine::GameObject* holder = engine::GameObject::Create("Player1GO");
  holder->AddComponent<engine::Animator>();
  engine::GameObject* object = engine::GameObject::Create(ObjectName);
  object->GetTransform().SetPosition({0, -10, 0});
  object->AddComponent<LoadCustomPlayers>();
  object->AddComponent<engine::AudioSource>();
  object->AddComponent<PlaySingleAudio>()->SoundFile = engine::AudioClip::WithLength("Purchase", 0.3f);
  auto* club = object->AddComponent<Show_Club_Fighters>();
  club->Player1GO = holder;

  // Pairs a label's object name with the component field that receives it. The pointer to member
  // lets one loop fill ten separate fields, so a new label needs just a new row.
  struct Label {
    const char* name;
    engine::Ref<engine::Text> Show_Club_Fighters::*text;
  };
  const Label labels[] = {
      {"Name", &Show_Club_Fighters::Player1Name},       {"SurName", &Show_Club_Fighters::Player1SurName},
      {"Country", &Show_Club_Fighters::Player1Country}, {"Style", &Show_Club_Fighters::Player1Style},
      {"Health", &Show_Club_Fighters::Player1Health},   {"Power", &Show_Club_Fighters::Player1Power},
      {"Speed", &Show_Club_Fighters::Player1Speed},     {"Stamina", &Show_Club_Fighters::Player1Stamina},
      {"Defence", &Show_Club_Fighters::Player1Defence}, {"Total", &Show_Club_Fighters::Player1TotalStrength}};
  // Rows step down by 44 from y = 250: the second label sits at 206 and the tenth at 250 - 9 * 44
  // = -146.
  float y = 250;
  for (const Label& label : labels) {
    club->*label.text = SceneUi::Label(label.name, screen, {-400, y}, "");
    y -= 44;
  }
  club->Player1FlagImage = SceneUi::Panel("Flag", screen, {-520, 250}, {60, 40})->AddComponent<engine::Image>();
  club->Player1WeightClassImage =
      SceneUi::Panel("Weight Class", screen, {-520, 200}, {60, 40})->AddComponent<engine::Image>();
  // The boost display is recognised by its GlobalPermanentBoost component among the bar's direct
  // children, not by name or index. If several matched, the last would win; with none,
  // GlobalGoldGO is not assigned.
  for (int i = 0; i < frame.bar->GetTransform().ChildCount(); ++i) {
    engine::GameObject& display = frame.bar->GetTransform().GetChild(i)->GetGameObject();
    if (display.GetComponent<GlobalPermanentBoost>() != nullptr) club->GlobalGoldGO = &display;
  }
  club->BeepSoundGO = MenuScreen::SoundObject("Beep");
  engine::GameObject* banner = SceneUi::Popup("Get Permanent Boosts", frame.canvas);
  SceneUi::Label("Text", banner, {0, 40}, "NO PERMANENT BOOSTS LEFT");
  SceneUi::CloseButton("Close", banner, {0, -100}, "OK");
  club->BannerGO = banner;
  // Created inactive, so the 600 by 600 image does not cover the screen from the start.
  engine::GameObject* effect = SceneUi::Panel("Permanent Boost Effect", screen, {0, 0}, {600, 600}, false);
  effect->AddComponent<engine::Image>();
  club->PermBoostSEQ = effect;

  // The handlers outlive this function, so they copy a Ref and do nothing when it yields null.
  engine::Ref<Show_Club_Fighters> clubRef = club;
  SceneUi::Button("Left", screen, {-150, 250}, "<", [clubRef] {
    if (Show_Club_Fighters* c = clubRef.Get()) c->SwipeLeft();
  });
  SceneUi::Button("Right", screen, {150, 250}, ">", [clubRef] {
    if (Show_Club_Fighters* c = clubRef.Get()) c->SwipeRight();
  });
  SceneUi::Button("Permanent Boost", screen, {300, -200}, "PERMANENT BOOST", [clubRef] {
    if (Show_Club_Fighters* c = clubRef.Get()) c->PermanentBoost();
  });
}

}  // namespace game
