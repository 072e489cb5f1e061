/*
 * Builds the training screen, where ability points raise a fighter's stats and tickets start a
 * timed training run. `Build` puts the roster, the stat training (`Abillity_Script`) and the
 * ticket run (`TrainingPoints`) on one object, then fills their fields with the texts, bars and
 * buttons it creates. `StatPanel` wires the stat display, and `TicketTraining` wires the run's
 * panel, countdowns, flipbooks and advertisement. Clicks reach the components through Refs that
 * are checked on each press. The components have to exist before these helpers run, as the helpers
 * write straight into them.
 */
#include "game/scenes/TrainingScene.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PlaySingleAudio.h"
#include "game/economy/Abillity_Script.h"
#include "game/economy/GlobalAbillityPoints.h"
#include "game/economy/GlobalTrainingTickets.h"
#include "game/economy/Send_Training.h"
#include "game/economy/TrainingPoints.h"
#include "game/economy/UI_Timer.h"
#include "game/economy/UI_Training_Sequence.h"
#include "game/presentation/MyBannerAds.h"
#include "game/roster/LoadCustomPlayers.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/MenuScreen.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// Makes a pop-up that starts hidden and whose OK button hides it again, so the component given the
// returned object only has to show it.
GameObject* Hidden(const std::string& name, GameObject* parent, const std::string& text) {
  GameObject* panel = SceneUi::Popup(name, parent);
  SceneUi::Label("Text", panel, {0, 40}, text);
  SceneUi::CloseButton("Close", panel, {0, -100}, "OK");
  return panel;
}

// The ticket training's train button, panel, flipbooks and countdowns.
void TicketTraining(GameObject* screen, TrainingPoints& run) {
  GameObject* tickets = SceneUi::Panel("TrainingTickets", screen, {420, 230}, {200, 40});
  tickets->AddComponent<engine::Text>();
  tickets->AddComponent<GlobalTrainingTickets>();
  run.GlobalTraining_Tickets_GO = tickets;
  // Copied into the train and collect clicks below in place of the `run` reference, so a press can
  // find out whether the component is still there.
  Ref<TrainingPoints> runRef = &run;
  run.TrainButtonGO = &SceneUi::Button("Train", screen, {420, 170}, "TICKET TRAINING", [runRef] {
                         if (TrainingPoints* r = runRef.Get()) r->StartTraining();
                       })->GetGameObject();

  // The panel starts hidden, and the countdowns, flipbooks, results and two buttons placed under
  // it stay out of sight until it is shown.
  GameObject* border = SceneUi::Panel("Training Panel", screen, {0, 0}, {900, 560}, false);
  border->AddComponent<engine::Image>();
  run.Training_Border_GO = border;
  run.TrainingInProgress_Text = SceneUi::Label("In Progress", border, {0, 230}, "");
  // Ties a stat's name to the result text in `TrainingPoints` and to the flag in
  // `UI_Training_Sequence` that marks its flipbook. Keeping the three in one row stops a flipbook
  // from counting for one stat while its result lands under another.
  struct Stat {
    const char* name;
    Ref<engine::Text> TrainingPoints::*result;
    bool UI_Training_Sequence::*counts;
  };
  const Stat stats[] = {{"Power", &TrainingPoints::PowerText, &UI_Training_Sequence::PowerBool},
                        {"Health", &TrainingPoints::HealthText, &UI_Training_Sequence::HealthBool},
                        {"Stamina", &TrainingPoints::StaminaText, &UI_Training_Sequence::StaminaBool},
                        {"Speed", &TrainingPoints::SpeedText, &UI_Training_Sequence::SpeedBool},
                        {"Defence", &TrainingPoints::DefenceText, &UI_Training_Sequence::DefenceBool}};
  // Five columns 180 apart, from -360 to 360. The flipbooks are 140 wide, so the outer ones reach
  // 430 of the panel's 450 on either side.
  float x = -360;
  for (const Stat& stat : stats) {
    const std::string name = stat.name;
    GameObject* countdown = SceneUi::Panel(name + " Countdown", border, {x, 120}, {80, 40});
    countdown->AddComponent<engine::Text>();
    countdown->AddComponent<UI_Timer>();
    // Countdowns go into `ALL_Seq` and flipbooks into `Sequences` in the same pass, so an index
    // stands for the same stat in both, with Power at 0 and Defence at 4.
    run.ALL_Seq.push_back(countdown);
    // Starts hidden in its own right, unlike the countdown above it, so showing the panel does not
    // yet show the flipbook.
    GameObject* flipbook = SceneUi::Panel(name + " Lightning", border, {x, 20}, {140, 140}, false);
    flipbook->AddComponent<engine::Image>();
    flipbook->AddComponent<engine::AudioSource>();
    auto* sequence = flipbook->AddComponent<UI_Training_Sequence>();
    sequence->Used_Sprite_Bool = true;
    sequence->SequenceFolder = "Training/Lightning";
    sequence->LoopBool = true;
    sequence->Do_Not_Disable_It = true;
    // Sets one of the five stat flags, the one named by this row; the other four are left as the
    // component has them.
    sequence->*stat.counts = true;
    sequence->TrainingP_Script = &run;
    // Gives the flipbook the countdown of its own column.
    sequence->SeqX = countdown;
    sequence->LightningBoltSound = engine::AudioClip::WithLength("Lightning", 0.4f);
    run.Sequences.push_back(flipbook);
    run.*stat.result = SceneUi::Label(name + " Result", border, {x, -90}, "");
    x += 180;
  }
  run.CollectButtonGO = &SceneUi::Button("Collect", border, {-150, -220}, "COLLECT", [runRef] {
                           if (TrainingPoints* r = runRef.Get()) r->EndTraining();
                         })->GetGameObject();
  // Hidden separately from the panel, so opening the panel does not offer the collect button; the
  // watch button below is treated the same way.
  run.CollectButtonGO->SetActive(false);
  // The rewarded advertisement for another run: its grant adds a training ticket.
  auto* ads = GameObject::Create("Commercial_ADS")->AddComponent<MyBannerAds>();
  // Placed under the screen and not under the training panel, so it can be shown or closed without
  // regard to that panel.
  GameObject* wait = SceneUi::Popup("Loading Ad", screen);
  SceneUi::Label("Text", wait, {0, 60}, "LOADING THE VIDEO...");
  SceneUi::CloseButton("Close", wait, {0, -80}, "OK");
  ads->waitForAdtoLoadPanel = wait;
  engine::Ref<MyBannerAds> adsRef = ads;
  run.Watch_Btn = &SceneUi::Button("Watch", border, {150, -220}, "WATCH AD", [adsRef] {
                     if (MyBannerAds* a = adsRef.Get()) a->ShowRewardedAd_Training();
                   })->GetGameObject();
  run.Watch_Btn->SetActive(false);

  GameObject* effect = SceneUi::Panel("Train Effect", screen, {0, 0}, {600, 600}, false);
  effect->AddComponent<engine::Image>();
  run.trainSEQ = effect;
  run.EndSoundOfTrainingGO = MenuScreen::SoundObject("Results Sound");
  run.No_Tickets = Hidden("No Tickets", screen, "NO TRAINING TICKETS");
  run.Collect_Sound = engine::AudioClip::WithLength("Collect", 0.5f);
  run.AddPointsSound = engine::AudioClip::WithLength("Add Points", 0.5f);
}

}  // namespace

void TrainingScene::Register() {
  GameSetup::RegisterContent();
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

// Fills the text and image fields of whatever `Abillity_Script` it is given, under whatever panel.
// It makes display objects only: the arrows, train buttons and weight tabs are added by `Build`.
void TrainingScene::StatPanel(GameObject* panel, Abillity_Script& training) {
  struct Label {
    const char* name;
    Ref<engine::Text> Abillity_Script::*text;
    engine::Vector2 at;
  };
  // The first five texts form a column at -400 in steps of 35. The five stats follow at -250 in
  // steps of 60, and their heights have to agree with the `bars` table below and with the train
  // buttons in `Build`.
  const Label labels[] = {{"Name", &Abillity_Script::Player1Name, {-400, 250}},
                          {"SurName", &Abillity_Script::Player1SurName, {-400, 215}},
                          {"Country", &Abillity_Script::Player1Country, {-400, 180}},
                          {"Style", &Abillity_Script::Player1Style, {-400, 145}},
                          {"Total", &Abillity_Script::Player1TotalStrength, {-400, 110}},
                          {"Health", &Abillity_Script::Player1Health, {-250, 60}},
                          {"Power", &Abillity_Script::Player1Power, {-250, 0}},
                          {"Stamina", &Abillity_Script::Player1Stamina, {-250, -60}},
                          {"Speed", &Abillity_Script::Player1Speed, {-250, -120}},
                          {"Defence", &Abillity_Script::Player1Defence, {-250, -180}}};
  for (const Label& label : labels) training.*label.text = SceneUi::Label(label.name, panel, label.at, "");
  training.Player1FlagImage = SceneUi::Panel("Flag", panel, {-520, 250}, {60, 40})->AddComponent<engine::Image>();
  training.Player1WeightClassImage =
      SceneUi::Panel("Weight Class", panel, {-520, 200}, {60, 40})->AddComponent<engine::Image>();
  struct Bar {
    const char* name;
    Ref<engine::Image> Abillity_Script::*image;
    float y;
  };
  // Heights repeat those of the stat texts, so a bar lies level with its own number: Stamina has
  // -60 in both tables.
  const Bar bars[] = {{"Health Bar", &Abillity_Script::HealthBar_Image, 60},
                      {"Power Bar", &Abillity_Script::PowerBar_Image, 0},
                      {"Stamina Bar", &Abillity_Script::StaminaBar_Image, -60},
                      {"Speed Bar", &Abillity_Script::SpeedBar_Image, -120},
                      {"Defence Bar", &Abillity_Script::Defence_Image, -180}};
  for (const Bar& bar : bars) {
    training.*bar.image = SceneUi::Panel(bar.name, panel, {0, bar.y}, {400, 30})->AddComponent<engine::Image>();
  }
}

void TrainingScene::Build() {
  const MenuScreen::Frame frame = MenuScreen::Build(Name);
  GameObject* screen = frame.screen;

  GameObject* holder = GameObject::Create("Player1GO");
  holder->AddComponent<engine::Animator>();
  GameObject* scripts = GameObject::Create(TrainingPoints::ObjectName);
  scripts->GetTransform().SetPosition({0, -10, 0});
  scripts->AddComponent<LoadCustomPlayers>();
  auto* training = scripts->AddComponent<Abillity_Script>();
  auto* run = scripts->AddComponent<TrainingPoints>();
  scripts->AddComponent<engine::AudioSource>();
  scripts->AddComponent<PlaySingleAudio>();
  // The fields are set after the components are added, and before `StatPanel` and `TicketTraining`
  // add theirs.
  training->Player1GO = holder;
  StatPanel(screen, *training);
  // Looks for the ability points display by its component, not by name or position, so the bar's
  // order can change. If none of its children has the component the field stays as it was; if
  // several do, the last one wins.
  for (int i = 0; i < frame.bar->GetTransform().ChildCount(); ++i) {
    GameObject& display = frame.bar->GetTransform().GetChild(i)->GetGameObject();
    if (display.GetComponent<GlobalAbillityPoints>() != nullptr) training->Global_AbillityPointsGO = &display;
  }
  training->BeepSoundGO = MenuScreen::SoundObject("Beep");
  training->Add_AbillitySound_GO = MenuScreen::SoundObject("Add Ability");
  // Both notices hang under the canvas, whereas the ticket pop-ups are placed under the screen.
  training->MAX_AbillityPointsBorderGO = Hidden("Max Border", frame.canvas, "THIS STAT IS AT ITS MAXIMUM");
  training->Max_PermanentBorderGO = Hidden("Max Total Border", frame.canvas, "THIS FIGHTER IS AT ITS MAXIMUM");

  Ref<Abillity_Script> trainingRef = training;
  // The order has to follow the stat rows, as `y` starts at 60 and drops by 60 for each: the third
  // button, Stamina, comes to -60, level with its bar. The same string names the stat for
  // `Send_Training`.
  const char* trained[] = {"Health", "Power", "Stamina", "Speed", "Defence"};
  float y = 60;
  for (const char* stat : trained) {
    // Created without a click, because the listener calls a `Send_Training` that lives on the
    // button's own object and so can be added only once the button exists.
    engine::Button* button = SceneUi::Button(std::string("Train ") + stat, screen, {260, y}, "+");
    auto* send = button->GetGameObject().AddComponent<Send_Training>();
    send->trainingScript = training;
    send->To_Add_Attribut = stat;
    Ref<Send_Training> sendRef = send;
    button->OnClick().AddListener([sendRef] {
      if (Send_Training* s = sendRef.Get()) s->Add_training_P();
    });
    y -= 60;
  }
  SceneUi::Button("Left", screen, {-150, 250}, "<", [trainingRef] {
    if (Abillity_Script* t = trainingRef.Get()) t->Player1SwipeL();
  });
  SceneUi::Button("Right", screen, {150, 250}, ">", [trainingRef] {
    if (Abillity_Script* t = trainingRef.Get()) t->Player1SwipeR();
  });
  // The three weight tabs lie at -150, 0 and 150. The number is captured by value, so a click
  // passes its own 0, 1 or 2 to `ChangeWeightClass` and not the loop's final value.
  for (int tab = 0; tab < 3; ++tab) {
    engine::Button* button = SceneUi::Button("Tab " + std::to_string(tab), screen,
                                             {-150.0f + 150.0f * static_cast<float>(tab), 300}, "", [trainingRef, tab] {
                                               if (Abillity_Script* t = trainingRef.Get()) t->ChangeWeightClass(tab);
                                             });
    // `SceneUi::Button` already adds an image, which is the one found here; adding another is just
    // a fallback.
    engine::Image* image = button->GetGameObject().GetComponent<engine::Image>();
    if (image == nullptr) image = button->GetGameObject().AddComponent<engine::Image>();
    // Pushed in tab order, so an image's index equals the number its tab passes on.
    training->Weight_Clasees_image.push_back(image);
  }
  // Comes last, so the training panel and its pop-ups follow the stat texts and buttons among the
  // screen's children.
  TicketTraining(screen, *run);
}

}  // namespace game
